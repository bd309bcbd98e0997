#pragma once
// One entry of the formation editor's pet list: an owned pet on the list's
// face, marked "onzhenfa" while it stands in the shown formation (entries
// compared whole), and the start of a drag onto the editor's grid.

#include <memory>

#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/battle/PetDrag.h"
#include "runtime/display/TextField.h"

namespace dvk {

class PlayerPet;
class zhenfaPopup;

class petBattleIconPanel : public ListPanelItem {
public:
    static constexpr const char* ART = "dvk.gameUI.heroIconPanelBitmap";
    static constexpr double kPictureSize = 70;
    static constexpr double kWidth = 85, kHeight = 95;

    explicit petBattleIconPanel(zhenfaPopup& editor);
    ~petBattleIconPanel() override;

    void dispose() override;
    const std::shared_ptr<PlayerPet>& pet() const { return pet_; }
    const std::shared_ptr<TextField>& mark() const { return mark_; }
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const SpritePtr& hitArea() const { return hit_; }
    bool dragging() const { return drag_.active(); }

    // The pet an entry of the list names, or none.
    static std::shared_ptr<PlayerPet> petOf(const Value& entry);

protected:
    void layOut() override;

private:
    void clear();
    void onPress();
    void onRelease(const std::shared_ptr<Bitmap>& snapshot, MouseEvent& e);

    zhenfaPopup& editor_;
    std::shared_ptr<PlayerPet> pet_;
    DisplayObjectPtr background_;
    SpritePtr hit_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<TextField> mark_;
    PetDrag drag_;
    ListenerHandle press_;
};

}  // namespace dvk
