#include "game/view/ViewFactory.h"

#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"
#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

ViewFactory& ViewFactory::instance() {
    // The factory follows the program's load service: a program started
    // after another one in the same process gets a factory over its own
    // service, not over the first one's, which is gone.
    static std::unique_ptr<ViewFactory> factory;
    static const ITavroLoadService* over = nullptr;
    TavroLoadService& loader = TavroLoadService::getInstance();
    if (!factory || over != &loader) {
        factory = std::make_unique<ViewFactory>(loader);
        over = &loader;
    }
    return *factory;
}

ViewFactory::~ViewFactory() {
    pending_.clear();
}

void ViewFactory::init(const std::string& url, std::function<void(bool)> done) {
    std::string cleaned = url;
    if (auto cr = cleaned.find('\r'); cr != std::string::npos) cleaned.erase(cr, 1);
    auto item = std::make_shared<TavroLoadSwf>(cleaned, LIBRARY_PRIORITY);
    item->setUseCache(false);
    viewLoader_ = item;
    // Every load is held until it has told how it went, also when another
    // init follows before it is done.
    auto entry = std::make_unique<Pending>();
    Pending* raw = entry.get();
    entry->item = item;
    entry->hooks += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this, raw, done](Event&) {
        LoadItemPtr finished = raw->item;
        dispatchEvent(Event(VIEWFACTORY_INITED));
        loaded_ = finished;
        forget(raw);
        if (done) done(true);
    });
    entry->hooks +=
        item->listen(TavroLoadErrorEvent::LOAD_ERROR, [this, raw, cleaned, done](Event&) {
            LoadItemPtr failed = raw->item;
            log::error("ViewFactory: the library " + cleaned + " did not load");
            dispatchEvent(Event(VIEWFACTORY_FAILED));
            forget(raw);
            if (done) done(false);
        });
    pending_.push_back(std::move(entry));
    loader_.load(item);
}

void ViewFactory::forget(const Pending* entry) {
    std::erase_if(pending_, [entry](const auto& p) { return p.get() == entry; });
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
