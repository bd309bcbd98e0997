/*
 * Keeps a stack of scopes linked through outer_, with innermost as its top, and stores type-erased
 * instances with the function that destroys each. Entries and live marks are separate lists:
 * ending an entry does not itself change its mark.
 */
#include "game/util/InstanceScope.h"

namespace dvk {

namespace {
InstanceScope* innermost = nullptr;
}  // namespace

InstanceScope::InstanceScope() : outer_(innermost) {
    innermost = this;
}

InstanceScope::InstanceScope(ProcessTag) : process_(true) {}

InstanceScope::~InstanceScope() {
    // Runs before the scope is unlinked, so an instance that a destructor requests from the
    // innermost scope can still land here and be ended.
    clear();
    if (!process_ && innermost == this) innermost = outer_;
}

InstanceScope& InstanceScope::active() {
    if (innermost) return *innermost;
    static InstanceScope process{ProcessTag{}};
    return process;
}

void* InstanceScope::find(std::type_index type) const {
    for (const Entry& e : entries_)
        if (e.type == type) return e.instance;
    return nullptr;
}

void InstanceScope::put(std::type_index type, void* instance, void (*destroy)(void*)) {
    erase(type);
    entries_.push_back(Entry{type, instance, destroy});
}

void InstanceScope::erase(std::type_index type) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->type != type) continue;
        Entry e = *it;
        // The entry leaves the list before its destroy function runs, so a destructor that calls
        // back cannot find the dying instance and may change the list without upsetting this loop.
        entries_.erase(it);
        e.destroy(e.instance);
        return;
    }
}

bool InstanceScope::isLive(std::type_index type) const {
    for (const auto& t : live_)
        if (t == type) return true;
    return false;
}

void InstanceScope::setLive(std::type_index type, bool live) {
    for (auto it = live_.begin(); it != live_.end(); ++it) {
        if (*it != type) continue;
        if (!live) live_.erase(it);
        return;
    }
    if (live) live_.push_back(type);
}

void InstanceScope::clear() {
    while (!entries_.empty()) {
        Entry e = entries_.back();
        entries_.pop_back();
        e.destroy(e.instance);
    }
}

}  // namespace dvk
