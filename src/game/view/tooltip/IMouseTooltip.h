#pragma once
// A box that follows the pointer while shown.

namespace dvk {

class IMouseTooltip {
public:
    virtual ~IMouseTooltip() = default;
    virtual void show(bool flag = true) = 0;
    virtual void hide() = 0;
};

}  // namespace dvk
