/*
 * Stores a cell's entry and has the cell redraw itself, and makes sprites and click areas that
 * match another object's rectangle.
 */
#include "game/view/components/list/ListPanelItem.h"

#include "game/view/components/ui/BitmapClick.h"

namespace dvk {

void ListPanelItem::setData(Value data) {
    // Undefined becomes null, so layOut() has one empty case to handle.
    data_ = data.isUndefined() ? Value(nullptr) : std::move(data);
    layOut();
}

SpritePtr ListPanelItem::createBitmapSprite(const DisplayObject& bitmap, double alpha) {
    auto sprite = std::make_shared<Sprite>();
    auto& g = sprite->graphics();
    g.beginFill(0xFFFFFF, alpha);
    g.drawRect(bitmap.x(), bitmap.y(), bitmap.width(), bitmap.height());
    g.endFill();
    return sprite;
}

SpritePtr ListPanelItem::addBitmapClick(const DisplayObject& bitmap,
                                        std::function<void(MouseEvent&)> onClick) {
    // Qualified, because the method's own name hides the free function.
    return dvk::addBitmapClick(*this, bitmap, std::move(onClick));
}

}  // namespace dvk
