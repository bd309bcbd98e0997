#pragma once
// The level-up effect: one object for the run that plays the art's
// level-up clip in the middle of the stage and grants the level's reward
// on the client (no command: the server grants its own). Each call adds a
// clip of its own; a clip leaves when it has played its last frame, and the
// effect leaves its container when no clip is left.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class LevelUpPopup : public DisplayContainer {
public:
    static constexpr const char* ART = "LevelUpEffect";

    static const std::shared_ptr<LevelUpPopup>& instance();
    // Starts the effect of the level and grants its reward; the caller adds
    // the effect to the top-most layer at index 0.
    static std::shared_ptr<LevelUpPopup> getLevel(std::int32_t level);
    // The animation alone, for a level whose reward is granted elsewhere.
    static std::shared_ptr<LevelUpPopup> playEffect();
    // Grants the level's reward: each "item:count" entry of its `Level` row
    // raises the player field its item's type names (an ore slot's ore); an
    // entry naming no item, or an item without a type, is skipped (logged).
    static void dealLevelUpReward(std::int32_t level);
    // Where the effect centres itself (the stage centre in the root's units).
    static void setCentre(std::function<Point()> centre);

    LevelUpPopup();
    ~LevelUpPopup() override;
    std::size_t playing() const { return clips_.size(); }

private:
    struct Playing {
        ClipPtr clip;
        ListenerHandle frame;
    };
    void play();
    void onFrame(const Clip* clip);

    std::vector<std::unique_ptr<Playing>> clips_;
    ListenerHandle added_;
};

}  // namespace dvk
