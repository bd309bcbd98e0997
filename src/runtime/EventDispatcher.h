#pragma once
// A dispatcher of string-typed events. Listeners run by priority (higher
// first), then in the order they were added. A listener added during a
// dispatch first hears the next dispatch; one removed during a dispatch is
// not called again, even in that dispatch.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Event.h"

namespace dvk {

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher;

// Unhooks its listener on dispose() or destruction; harmless when the
// dispatcher is gone already.
class ListenerHandle {
public:
    ListenerHandle() = default;
    ~ListenerHandle() { dispose(); }
    ListenerHandle(ListenerHandle&& o) noexcept { *this = std::move(o); }
    ListenerHandle& operator=(ListenerHandle&& o) noexcept;
    ListenerHandle(const ListenerHandle&) = delete;
    ListenerHandle& operator=(const ListenerHandle&) = delete;
    void dispose();
    bool active() const;

private:
    friend class EventDispatcher;
    // `unhook` removes listener `id` from the registry it is given.
    using Unhook = void (*)(void* registry, ListenerId id);
    ListenerHandle(std::weak_ptr<void> reg, Unhook unhook, ListenerId id)
        : registry_(std::move(reg)), unhook_(unhook), id_(id) {}
    std::weak_ptr<void> registry_;
    Unhook unhook_ = nullptr;
    ListenerId id_ = 0;
};

// Holds several handles and unhooks them all at once.
class ListenerGroup {
public:
    void add(ListenerHandle h) { handles_.push_back(std::move(h)); }
    ListenerGroup& operator+=(ListenerHandle h) {
        add(std::move(h));
        return *this;
    }
    void dispose() { handles_.clear(); }
    std::size_t size() const { return handles_.size(); }

private:
    std::vector<ListenerHandle> handles_;
};

class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(std::string_view type, Listener listener, int priority = 0);
    void removeEventListener(ListenerId id);
    // Removes every listener of a type, or of every type.
    void removeEventListeners(std::string_view type);
    void removeAllListeners();
    bool hasEventListener(std::string_view type) const;
    std::size_t listenerCount(std::string_view type) const;

    // A listener that lives as long as the returned handle.
    [[nodiscard]] ListenerHandle listen(std::string_view type, Listener listener, int priority = 0);

    // Runs the listeners of this dispatcher; returns false when a listener
    // stopped the event.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    bool dispatch(std::string_view type, Value data = {});

protected:
    // Called after listeners of `type` were added or removed (never while
    // this dispatcher is being destroyed).
    virtual void listenersChanged(std::string_view /*type*/) {}
    // Runs only this dispatcher's listeners with `event.currentTarget` set to
    // this; display objects use it to bubble along their parents.
    void runListeners(Event& event);
    static void setTarget(Event& e, EventDispatcher* t) { e.target_ = t; }

private:
    struct Entry {
        ListenerId id;
        std::string type;
        int priority;
        Listener fn;
        bool alive = true;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;  // sorted by priority, stable
        ListenerId nextId = 1;
        EventDispatcher* owner = nullptr;  // cleared when the dispatcher goes
    };
    // Removes listener `id` of the state (a ListenerHandle's unhook).
    static void unhook(void* state, ListenerId id);
    std::shared_ptr<State> state_;
};

}  // namespace dvk
