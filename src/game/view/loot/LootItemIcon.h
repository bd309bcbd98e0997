#pragma once
// One loot drop on the home map: its picture pops out of the source,
// bounces and squashes on the loot layer, waits to be picked up (by the
// pointer rolling over it, a press, or by itself after a pulse), then plays
// its sound, shows "+quantity" rising and flies to the HUD bar of its kind,
// where it fades. A kind with no bar fades where it was picked up.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/model/loot/LootItem.h"
#include "game/view/loot/LootAssetLoader.h"
#include "game/view/loot/LootIconMetaInfo.h"
#include "game/view/loot/LootScene.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"
#include "runtime/iso/IsoSprite.h"
#include "runtime/tween/Tweenable.h"

namespace dvk {

class LootItemIcon : public iso::IsoSprite, public EventDispatcher, public Tweenable {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CLOSE = "close";
    static constexpr double kBounceRise = 50;
    static constexpr double kBounceFall = 25;
    static constexpr double kSquashSecs = 0.2;
    static constexpr double kPulseSecs = 0.2;
    static constexpr double kMinAutoPickUpMs = 500;

    enum class Phase { Waiting, Bouncing, Squashing, Resting, Pulsing, Flying, Fading, Ended };

    // `ended` runs once when the drop is done (faded, failed or disposed).
    LootItemIcon(LootItem item, const LootScene& scene, std::function<void(LootItemIcon&)> ended);
    ~LootItemIcon() override;

    // Puts the drop on the loot layer; the bounce starts once it has its
    // picture.
    void addToMap();
    void setAutoPickUpTime(double ms);
    // Picks the drop up; nothing once picked. `cause` stops there.
    void pickUp(Event* cause = nullptr);
    // Stops everything and takes the picture off every layer.
    void dispose();

    const LootItem& lootItem() const { return item_; }
    const std::string type() const { return item_.type(); }
    const LootIconMetaInfo& metaInfo() const { return meta_; }
    const std::shared_ptr<DisplayContainer>& icon() const { return icon_; }
    Phase phase() const { return phase_; }
    bool pickedUp() const { return pickedUp_; }
    bool flownToTarget() const { return flown_; }

    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;

private:
    void setIcon(DisplayObjectPtr picture);
    void startBounce();
    void squash();
    void rest();
    void fly(Point from, std::optional<Point> to);
    void fade();
    void end();
    void stopAnimations();
    std::optional<Point> screenPoint();

    LootItem item_;
    LootIconMetaInfo meta_;
    const LootScene& scene_;
    std::function<void(LootItemIcon&)> ended_;
    std::unique_ptr<LootAssetLoader> loader_;
    std::shared_ptr<DisplayContainer> icon_;
    Phase phase_ = Phase::Waiting;
    bool onMap_ = false, pickedUp_ = false, flown_ = false, iconFailed_ = false;
    TimerHandle autoPickUp_;
    ListenerHandle over_, down_;
};

using LootItemIconPtr = std::shared_ptr<LootItemIcon>;

}  // namespace dvk
