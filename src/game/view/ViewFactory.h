#pragma once
// The UI art library's lookups. A direct lookup finds a symbol in the
// program's class space and throws an error naming a missing one; the load
// service's route gives none for a missing name, and for every name while
// the loader keeps no cache. init() loads one extra library into the class
// space and says how it went; each call loads and tells on its own.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/loader/ITavroLoadService.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayObject.h"

namespace dvk {

class SymbolNotFoundError : public std::runtime_error {
public:
    explicit SymbolNotFoundError(const std::string& name)
        : std::runtime_error("no symbol named " + name) {}
};

class ViewFactory : public EventDispatcher {
public:
    static constexpr const char* VIEWFACTORY_INITED = "ViewFactory.VIEWFACTORY_INITED";
    static constexpr const char* VIEWFACTORY_FAILED = "ViewFactory.VIEWFACTORY_FAILED";
    static constexpr int LIBRARY_PRIORITY = 40000;

    // The program's one factory over its load service.
    static ViewFactory& instance();
    explicit ViewFactory(ITavroLoadService& loader) : loader_(loader) {}
    ~ViewFactory() override;

    // `done` (optional) hears how this one load went, after the event.
    void init(const std::string& url, std::function<void(bool loaded)> done = nullptr);
    ClassDefinition getViewClass(const std::string& name) const;
    DisplayObjectPtr getViewInstance(const std::string& name) const;

    // A new instance of the symbol; throws SymbolNotFoundError.
    static DisplayObjectPtr create(const std::string& name);

    // The item of the last library that finished loading.
    const LoadItemPtr& loader() const { return loaded_; }

    // Libraries asked for that have not told how they went yet.
    std::size_t pendingCount() const { return pending_.size(); }

private:
    struct Pending {
        LoadItemPtr item;
        ListenerGroup hooks;
    };
    void forget(const Pending* entry);

    ITavroLoadService& loader_;
    LoadItemPtr viewLoader_;
    LoadItemPtr loaded_;
    std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace dvk
