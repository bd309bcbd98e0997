#pragma once
// Something with a priority that listeners can watch; larger is more urgent.

#include "runtime/EventDispatcher.h"

namespace dvk::ds {

class IPrioritizable : public EventDispatcher {
public:
    virtual int priority() const = 0;
    virtual void setPriority(int value) = 0;
};

}  // namespace dvk::ds
