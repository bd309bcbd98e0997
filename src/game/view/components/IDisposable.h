#pragma once
// A view that lets go of its listeners, timers and children when its screen
// ends; it may still be referenced afterwards but no longer reacts.

namespace dvk {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

}  // namespace dvk
