#pragma once
// A cell of the training ground's pet list: one owned pet over the cell's
// background; a click highlights it, selects the pet and shows the panel
// its training state asks for (durations when idle, the status when
// training, neither for any other state). A cell without a pet is inert.

#include <memory>

#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"

namespace dvk {

class PlayerPet;

class TrainingPanel : public ListPanelItem {
public:
    static constexpr const char* ART = "dvk.gameUI.TrainingPanel";
    static constexpr double kSize = 84;

    TrainingPanel();
    ~TrainingPanel() override;
    void dispose() override;
    void click();
    std::shared_ptr<PlayerPet> pet() const;
    const SpritePtr& body() const { return body_; }

protected:
    void layOut() override;

private:
    void clear();

    SpritePtr body_;
    std::shared_ptr<Image> picture_;
    ListenerHandle click_;
};

}  // namespace dvk
