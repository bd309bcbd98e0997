#pragma once
// A cell of the strengthening screen's grid: one owned piece on the frame
// bitmap, with the wearing pet's name under it. A click selects the piece
// on the screen; an empty cell shows the frame only and does not react.

#include <memory>

#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"
#include "runtime/display/TextField.h"

namespace dvk {

class EquipmentStrengthenPanel : public ListPanelItem {
public:
    static constexpr const char* ART = "dvk.gameUI.EquipmentPanelBigBitmap";
    static constexpr double kSize = 70;

    EquipmentStrengthenPanel();
    ~EquipmentStrengthenPanel() override;
    void dispose() override;

    const std::shared_ptr<Image>& picture() const { return picture_; }
    const SpritePtr& clickArea() const { return click_; }
    const std::shared_ptr<TextField>& wearerName() const { return wearer_; }

protected:
    void layOut() override;

private:
    void clear();
    void onClick();

    DisplayObjectPtr background_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<TextField> wearer_;
    SpritePtr click_;
    ListenerHandle clicks_;
    // The tutorial moves on once per cell that shows its piece.
    bool tutorialStepTaken_ = false;
};

}  // namespace dvk
