#pragma once
// What holds display resources, listeners or loaders and lets them go.

namespace dvk::iso {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

}  // namespace dvk::iso
