#pragma once
// A column: children one below the other in display order, `spacing` apart;
// a child that is a component (a row, a column) gets its padding above and
// below. Across, the children are aligned in the width of the widest child
// seen. Adding or removing through the column lays it out, and so does a
// resize or change notification of any child; the plain container
// operations do not.

#include <map>
#include <string>

#include "game/view/components/IComponent.h"
#include "game/view/components/IDisposable.h"
#include "game/view/components/enum/HorizontalAlign.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class VBox : public DisplayContainer, public IComponent, public IDisposable {
public:
    explicit VBox(double spacing = 10, double padding = 0,
                  std::string horizontalAlign = HorizontalAlign::CENTER);
    ~VBox() override;

    // Listen to the child, raise the remembered width to its width, lay out.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // Stop listening; the remembered width only grows.
    DisplayObjectPtr removeChild(const DisplayObject* child);
    // Removes every child and lays out; the remembered width stays.
    void clear();
    // Removes every child, disposing those that can be.
    void dispose() override;

    void redraw() override;
    double padding() const override { return padding_; }

    double spacing() const { return spacing_; }
    const std::string& horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(std::string a);
    double maxWidth() const { return maxWidth_; }
    void setMaxWidth(double w);

private:
    double spacing_;
    double padding_;
    std::string horizontalAlign_;
    double maxWidth_ = 0;
    struct Watch {
        ListenerHandle resize, change;
    };
    std::map<const DisplayObject*, Watch> watched_;
    void watch(DisplayObject& child);
    void grow(const DisplayObject& child);
};

}  // namespace dvk
