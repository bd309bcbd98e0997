#include "game/view/ViewFactory.h"

#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"
#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

ViewFactory& ViewFactory::instance() {
    static ViewFactory factory(TavroLoadService::getInstance());
    return factory;
}

ViewFactory::~ViewFactory() {
    listeners_.dispose();
}

void ViewFactory::init(const std::string& url) {
    std::string cleaned = url;
    if (auto cr = cleaned.find('\r'); cr != std::string::npos) cleaned.erase(cr, 1);
    auto item = std::make_shared<TavroLoadSwf>(cleaned, LIBRARY_PRIORITY);
    item->setUseCache(false);
    viewLoader_ = item;
    std::weak_ptr<ITavroLoadItem> weak = item;
    listeners_ += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this, weak](Event&) {
        dispatchEvent(Event(VIEWFACTORY_INITED));
        if (auto done = weak.lock()) loaded_ = done;
    });
    listeners_ += item->listen(TavroLoadErrorEvent::LOAD_ERROR, [this, cleaned](Event&) {
        log::error("ViewFactory: the library " + cleaned + " did not load");
        dispatchEvent(Event(VIEWFACTORY_FAILED));
    });
    loader_.load(item);
}

ClassDefinition ViewFactory::getViewClass(const std::string& name) const {
    return loader_.getClassDefinition(name);
}

DisplayObjectPtr ViewFactory::getViewInstance(const std::string& name) const {
    ClassDefinition def = getViewClass(name);
    return def ? def() : nullptr;
}

DisplayObjectPtr ViewFactory::create(const std::string& name) {
    DisplayObjectPtr made =
        SymbolRegistry::global().has(name) ? SymbolRegistry::global().create(name) : nullptr;
    if (!made) throw SymbolNotFoundError(name);
    return made;
}

}  // namespace dvk
