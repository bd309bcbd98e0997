#pragma once
// The burst over a building that has just been upgraded: one effect for the
// whole run, put on the overlay layer of the building's stage (again after a
// map load emptied it), at the building's ground spot, running its 23
// frames in one second and then put away. A new show restarts it over the
// new building. It does not react to zoom.

#include <memory>

#include "game/util/Singleton.h"
#include "iso/IsoBuilding.h"
#include "runtime/display/Clip.h"
#include "runtime/iso/IsoSprite.h"
#include "runtime/tween/Tweenable.h"

namespace dvk {

class BuildingUpgradeEffect : public iso::IsoSprite, public Tweenable {
public:
    static constexpr const char* ART = "dvk.effect.BuildingUpgrade";
    static constexpr int kLastFrame = 23;
    static constexpr double kSeconds = 1;

    // The run's one effect, built on first use.
    static BuildingUpgradeEffect& instance();

    BuildingUpgradeEffect();
    ~BuildingUpgradeEffect() override;

    void show(iso::IsoBuilding& building);
    // Invisible, back on frame 1.
    void hide();

    const ClipPtr& clip() const { return clip_; }
    iso::IsoBuilding* building() const { return building_.lock().get(); }

    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;

private:
    void build();

    ClipPtr clip_;
    std::shared_ptr<DisplayContainer> content_;
    std::weak_ptr<iso::IsoBuilding> building_;
    bool built_ = false;
    double frame_ = 1;
};

}  // namespace dvk
