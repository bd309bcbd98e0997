#pragma once
// A row: children side by side in display order, `spacing` apart (negative
// spacing overlaps them), to the right or, without the expand flag, to the
// left of the origin; across, aligned in the height of the tallest child
// seen. Adding or removing through the row lays it out; the plain container
// operations do not. Its padding is for the column it stands in.

#include <string>

#include "game/view/components/IComponent.h"
#include "game/view/components/IDisposable.h"
#include "game/view/components/enum/VerticalAlign.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class HBox : public DisplayContainer, public IComponent, public IDisposable {
public:
    explicit HBox(double spacing = 10, double padding = 0,
                  std::string verticalAlign = VerticalAlign::MIDDLE, bool expandLeft = true);

    // Raise the remembered height to the child's, then lay out.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // The remembered height becomes the row's own after the removal.
    DisplayObjectPtr removeChild(const DisplayObject* child);
    // Removes every child and lays out; the remembered height stays.
    void clear();

    void redraw() override;
    double padding() const override { return padding_; }
    void dispose() override {}

    double spacing() const { return spacing_; }
    void setSpacing(double s);
    const std::string& verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(std::string a);
    double maxHeight() const { return maxHeight_; }

private:
    double spacing_;
    double padding_;
    std::string verticalAlign_;
    bool expandLeft_;
    double maxHeight_ = 0;
    void grow(const DisplayObject& child);
};

}  // namespace dvk
