#pragma once
// A cell of the equipment screen's gear grid: one unworn piece on the frame
// bitmap. Pressing it shows the piece and starts the drag that puts it on
// the selected pet; every cell, empty ones too, takes the drop of a piece
// dragged out of a slot, which takes that piece off.

#include <memory>

#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/battle/PetDrag.h"

namespace dvk {

class EquipmentPanel : public ListPanelItem {
public:
    static constexpr const char* ART = "dvk.gameUI.EquipmentPanelBigBitmap";
    static constexpr double kSize = 70;

    EquipmentPanel();
    ~EquipmentPanel() override;
    void dispose() override;

    // The drag image of the grid drag under way, or null.
    static std::shared_ptr<Bitmap> cloneIcon();
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const SpritePtr& body() const { return body_; }
    bool dragging() const { return drag_.active(); }

protected:
    void layOut() override;

private:
    void clear();
    void onPress();
    void onStageRelease(MouseEvent& e);
    void onDrop(MouseEvent& e);

    SpritePtr body_;
    std::shared_ptr<Image> picture_;
    PetDrag drag_;
    ListenerHandle press_, drop_;
};

}  // namespace dvk
