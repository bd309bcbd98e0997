#pragma once
// The health bar over a fighter: a 100-frame bar (the player's or the
// enemy's art) showing frame max(1, floor(current / maximum x 100)), the
// pet's corps icon at its left end and a row of crit-skill icons above it.

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class HBox;
struct Pet;

class HealthProgressBar : public DisplayContainer {
public:
    static constexpr const char* PLAYER_ART = "dvk.gameUI.PlayerHeathBar";
    static constexpr const char* ENEMY_ART = "dvk.gameUI.EnemyHeathBar";

    explicit HealthProgressBar(const Pet* pet, bool playerArt = true);

    void setProgress(double current, double maximum);
    void addSkillIcon(const DisplayObjectPtr& icon);
    void removeSkillIcon(const DisplayObject* icon);
    void upDate(const Pet*) {}

    // The bar's frame now; 0 without bar art.
    int frame() const { return bar_ ? bar_->currentFrame() : 0; }
    static int frameFor(double current, double maximum);
    const std::shared_ptr<HBox>& icons() const { return icons_; }

private:
    ClipPtr bar_;
    std::shared_ptr<HBox> icons_;
};

}  // namespace dvk
