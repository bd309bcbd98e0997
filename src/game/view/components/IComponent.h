#pragma once
// A view that can lay itself out again and has a padding, which a column
// gives it above and below.

namespace dvk {

class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void redraw() = 0;
    virtual double padding() const = 0;
};

}  // namespace dvk
