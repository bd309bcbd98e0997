#pragma once
// Events with string types, as the game's components speak them
// ("GameTickEvent.TICK", "complete", ...). Subclasses carry their data.

#include <string>

#include "runtime/Value.h"

namespace dvk {

class EventDispatcher;

class Event {
public:
    explicit Event(std::string type, Value data = {}) : type_(std::move(type)), data_(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    const Value& data() const { return data_; }
    Value& data() { return data_; }

    // The dispatcher the event was sent from (the target).
    EventDispatcher* target() const { return target_; }
    // The dispatcher whose listeners are running now (differs while bubbling).
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Stops the event reaching further dispatchers (bubbling).
    void stopPropagation() { propagationStopped_ = true; }
    // Also stops the remaining listeners of the current dispatcher.
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
    bool propagationStopped() const { return propagationStopped_; }
    bool immediateStopped() const { return immediateStopped_; }

    template <class E>
    E* as() { return dynamic_cast<E*>(this); }
    template <class E>
    const E* as() const { return dynamic_cast<const E*>(this); }

private:
    friend class EventDispatcher;
    std::string type_;
    Value data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
};

}  // namespace dvk
