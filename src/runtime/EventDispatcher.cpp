/*
 * Keeps listeners in a shared state that a dispatch can outlive its dispatcher with. Handles refer
 * to that state weakly, so they never prolong it. A dispatch runs over a snapshot of shared
 * entries, while removal marks an entry dead before taking it off the list; the mark is what a
 * running dispatch sees. Additions and removals end in listenersChanged, once the list is up to
 * date.
 */
#include "runtime/EventDispatcher.h"

#include <algorithm>

namespace dvk {

ListenerHandle& ListenerHandle::operator=(ListenerHandle&& o) noexcept {
    if (this != &o) {
        // The listener held so far is unhooked first; otherwise it would stay registered with no
        // handle to remove it.
        dispose();
        registry_ = std::move(o.registry_);
        unhook_ = o.unhook_;
        id_ = o.id_;
        o.unhook_ = nullptr;
    }
    return *this;
}

void ListenerHandle::dispose() {
    if (unhook_) {
        // The lock holds the state for the length of the unhook, and yields nothing once the state
        // is gone.
        if (auto registry = registry_.lock()) unhook_(registry.get(), id_);
    }
    unhook_ = nullptr;
    registry_.reset();
}

bool ListenerHandle::active() const { return unhook_ && !registry_.expired(); }

EventDispatcher::EventDispatcher() : state_(std::make_shared<State>()) {
    state_->owner = this;
}

EventDispatcher::~EventDispatcher() {
    // A running dispatch may still hold the state. Clearing the owner stops later unhooks from
    // calling into a destroyed object, and the dead marks make the dispatch skip the listeners it
    // has not reached.
    state_->owner = nullptr;
    for (auto& e : state_->entries) e->alive = false;
}

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener, int priority) {
    auto entry = std::make_shared<Entry>(Entry{state_->nextId++, std::string(type), priority, std::move(listener)});
    auto& v = state_->entries;
    // After every entry of the same or higher priority: stable by insertion.
    auto pos = std::find_if(v.begin(), v.end(), [&](const auto& e) { return e->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 5 goes in at index 1 and a new 0 at the end.
    v.insert(pos, entry);
    listenersChanged(type);
    return entry->id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    unhook(state_.get(), id);
}

void EventDispatcher::unhook(void* state, ListenerId id) {
    auto* s = static_cast<State*>(state);
    auto& v = s->entries;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if ((*it)->id == id) {
            // held while it is told, so that its type needs no copy
            std::shared_ptr<Entry> gone = std::move(*it);
            gone->alive = false;
            v.erase(it);
            if (s->owner) s->owner->listenersChanged(gone->type);
            return;
        }
    }
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    auto& v = state_->entries;
    for (auto& e : v)
        if (e->type == type) e->alive = false;
    std::erase_if(v, [](const auto& e) { return !e->alive; });
    listenersChanged(type);
}

void EventDispatcher::removeAllListeners() {
    // Gathered before the list is cleared, so that the hook runs once for each type and finds the
    // old listeners gone.
    std::vector<std::string> types;
    for (auto& e : state_->entries) {
        e->alive = false;
        if (std::find(types.begin(), types.end(), e->type) == types.end()) types.push_back(e->type);
    }
    state_->entries.clear();
    for (const auto& t : types) listenersChanged(t);
}

bool EventDispatcher::hasEventListener(std::string_view type) const { return listenerCount(type) > 0; }

std::size_t EventDispatcher::listenerCount(std::string_view type) const {
    return std::count_if(state_->entries.begin(), state_->entries.end(),
                         [&](const auto& e) { return e->type == type; });
}

ListenerHandle EventDispatcher::listen(std::string_view type, Listener listener, int priority) {
    ListenerId id = addEventListener(type, std::move(listener), priority);
    return ListenerHandle(state_, &EventDispatcher::unhook, id);
}

void EventDispatcher::runListeners(Event& event) {
    // The listeners of the type as the dispatch begins; most events have a
    // few, kept in place without a list of their own.
    constexpr std::size_t kInPlace = 8;
    std::shared_ptr<Entry> inPlace[kInPlace];
    std::vector<std::shared_ptr<Entry>> more;
    std::size_t count = 0;
    const std::string& type = event.type();
    // Entries are shared, not referred to by position, because a listener may add or remove others
    // and so shift the list.
    for (const auto& e : state_->entries) {
        if (e->type != type) continue;
        if (count < kInPlace)
            inPlace[count] = e;
        else
            more.push_back(e);
        ++count;
    }
    event.currentTarget_ = this;
    if (count == 0) return;
    // Keep the state alive: a listener may destroy this dispatcher.
    auto keep = state_;
    // The loop uses locals and the event but no member, since this object may be gone after any
    // listener returns.
    for (std::size_t i = 0; i < count; ++i) {
        const auto& e = i < kInPlace ? inPlace[i] : more[i - kInPlace];
        if (!e->alive) continue;
        e->fn(event);
        // Plain stopPropagation does not end the loop: the other listeners here still run, and
        // only the result of dispatchEvent changes.
        if (event.immediateStopped()) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // A target set beforehand through setTarget is kept.
    if (!event.target_) event.target_ = this;
    runListeners(event);
    return !event.propagationStopped();
}

bool EventDispatcher::dispatch(std::string_view type, Value data) {
    // The event lives only for this call, so a listener must not keep a pointer to it.
    Event e{std::string(type), std::move(data)};
    return dispatchEvent(e);
}

}  // namespace dvk
