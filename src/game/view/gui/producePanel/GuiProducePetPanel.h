#pragma once
// A pet cell of a military building's recruit screen: its background, the
// pet of its recruit product and, when the player owns that pet, the owned
// badge. Its first layouts make the screen's automatic first selection (the
// first pet not yet owned, or the first pet); a click selects its pet.

#include <memory>

#include "game/view/components/shared/Image.h"
#include "game/view/gui/producePanel/GuiProducePanelBase.h"

namespace dvk {

struct Pet;

class GuiProducePetPanel : public GuiProducePanelBase {
public:
    static constexpr const char* ART = "dvk.gameUI.ProducePanelPetBitmap";
    static constexpr double kWidth = 110, kHeight = 110;

    GuiProducePetPanel();
    ~GuiProducePetPanel() override;
    void dispose() override;

    void onClick();
    const Pet* pet() const { return pet_; }
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const std::shared_ptr<Image>& ownedBadge() const { return badge_; }

protected:
    void layOut() override;

private:
    void clear();

    const Pet* pet_ = nullptr;
    std::shared_ptr<Image> picture_, badge_;
    SpritePtr clickArea_;
    ListenerHandle click_;
};

}  // namespace dvk
