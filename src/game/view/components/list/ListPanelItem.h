#pragma once
// The base of every scroll-list cell: setting the data stores it and lays
// the cell out (layOut, which cells override to draw themselves). Cells
// announce a choice with a GameListEvent sent from themselves.

#include <functional>
#include <memory>

#include "game/view/components/list/IScrollListPanelItem.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

class ListPanelItem : public DisplayContainer, public IScrollListPanelItem {
public:
    const Value& data() const override { return data_; }
    void setData(Value data) override;
    void dispose() override {}

protected:
    virtual void layOut() {}
    // A new, unattached sprite filled white at `alpha` over the object's
    // rectangle (its position and size).
    static SpritePtr createBitmapSprite(const DisplayObject& bitmap, double alpha = 0);
    // Adds a transparent sprite over the object as a child; each click on it
    // calls `onClick` once with the mouse event.
    SpritePtr addBitmapClick(const DisplayObject& bitmap, std::function<void(MouseEvent&)> onClick);

    Value data_;
};

}  // namespace dvk
