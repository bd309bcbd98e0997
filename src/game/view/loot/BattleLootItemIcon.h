#pragma once
// One reward drop on the battle screen: its picture pops out where a
// defeated fighter stood at half size, bounces to full size, squashes and
// pulses; the pointer (from the pulse on) or the end of the pulse picks it
// up. A line with the quantity and the reward's name then rises, and the
// picture flies to the HUD bar of its kind, growing as it fades. A kind
// with no bar fades where it was picked up; a picture that cannot be made
// ends the drop at once.

#include <functional>
#include <memory>
#include <optional>

#include "game/model/loot/LootItem.h"
#include "game/view/loot/LootAssetLoader.h"
#include "game/view/loot/LootIconMetaInfo.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Geometry.h"

namespace dvk {

// What the drops of one battle share: the layer they show in, the HUD
// sprite the result text goes to, where each HUD bar is (stage points; none
// when the HUD has no such bar) and the random source.
struct BattleLootScene {
    std::weak_ptr<DisplayContainer> lootLayer;
    std::weak_ptr<DisplayContainer> hud;
    std::function<std::optional<Point>(LootTarget)> targetPoint;
    // Uniform in [0, 1).
    std::function<double()> random;
};

class BattleLootItemIcon : public EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CLOSE = "close";
    static constexpr double kStartScale = 0.5;
    static constexpr double kSquashScale = 0.25;
    static constexpr double kPulseScale = 1.5;
    static constexpr double kPulseSecs = 0.2;
    static constexpr double kFlySecs = 0.5;
    static constexpr double kCollectionFlySecs = 1;
    static constexpr double kFadeSecs = 0.5;
    static constexpr double kFadeScale = 2;

    enum class Phase { Waiting, Bouncing, Squashing, Pulsing, Flying, Fading, Ended };

    // `ended` runs once when the drop is done (faded, failed or disposed).
    BattleLootItemIcon(LootItem item, const BattleLootScene& scene,
                       std::function<void(BattleLootItemIcon&)> ended);
    ~BattleLootItemIcon() override;
    BattleLootItemIcon(const BattleLootItemIcon&) = delete;
    BattleLootItemIcon& operator=(const BattleLootItemIcon&) = delete;

    // The sprite that carries the drop; the battle world places it and adds
    // it to the loot layer, then calls shown().
    const std::shared_ptr<DisplayContainer>& container() const { return container_; }
    // The container is on screen: the bounce starts once it has its picture.
    void shown();
    // Picks the drop up; nothing once picked or ended. `cause` stops there.
    void pickUp(Event* cause = nullptr);
    void dispose();

    const LootItem& lootItem() const { return item_; }
    std::string type() const { return item_.type(); }
    const LootIconMetaInfo& metaInfo() const { return meta_; }
    const DisplayObjectPtr& icon() const { return icon_; }
    Phase phase() const { return phase_; }
    bool pickedUp() const { return pickedUp_; }
    bool flownToTarget() const { return flown_; }

private:
    void setIcon(DisplayObjectPtr picture);
    void startBounce();
    void squash();
    void rest();
    void showResultText();
    void fly(std::optional<Point> to);
    void fade();
    void stopAnimations();
    double random() const;

    LootItem item_;
    LootIconMetaInfo meta_;
    const BattleLootScene& scene_;
    std::function<void(BattleLootItemIcon&)> ended_;
    std::shared_ptr<DisplayContainer> container_ = std::make_shared<DisplayContainer>();
    std::unique_ptr<LootAssetLoader> loader_;
    DisplayObjectPtr icon_;
    Phase phase_ = Phase::Waiting;
    bool shown_ = false, pickedUp_ = false, flown_ = false, iconFailed_ = false;
    ListenerHandle over_, down_;
};

using BattleLootItemIconPtr = std::shared_ptr<BattleLootItemIcon>;

}  // namespace dvk
