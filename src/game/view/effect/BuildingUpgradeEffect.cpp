/*
 * Plays a one-second burst over a building by tweening a frame number and setting the clip to it.
 * show builds the sprite on first use, resets it, places it in the overlay scene and starts the
 * tween, which calls setTweenValue as it runs and hide at its end. The instance is shared, so a
 * new show cuts the previous one short.
 */
#include "game/view/effect/BuildingUpgradeEffect.h"

#include <cmath>

#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/iso/IsoScene.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

// Holds the run's effect in the run's scope.
class UpgradeEffectHolder : public Singleton<UpgradeEffectHolder> {
public:
    static constexpr const char* kClassName = "dvk::BuildingUpgradeEffect";
    explicit UpgradeEffectHolder(Guard g)
        : Singleton(g), effect(std::make_shared<BuildingUpgradeEffect>()) {}
    std::shared_ptr<BuildingUpgradeEffect> effect;
};

}  // namespace

BuildingUpgradeEffect& BuildingUpgradeEffect::instance() {
    return *UpgradeEffectHolder::getInstance().effect;
}

BuildingUpgradeEffect::BuildingUpgradeEffect() : content_(std::make_shared<DisplayContainer>()) {}

BuildingUpgradeEffect::~BuildingUpgradeEffect() {
    Tween::killTweensOf(this);
}

void BuildingUpgradeEffect::build() {
    // Set before the art lookup, so missing art is logged once; an empty clip then takes its place
    // and the later steps run unchanged.
    built_ = true;
    clip_ = SymbolRegistry::global().has(ART) ? SymbolRegistry::global().createClip(ART) : nullptr;
    if (!clip_) {
        log::error(std::string("upgrade effect: no art named ") + ART + "; nothing is shown");
        clip_ = std::make_shared<Clip>();
    }
    clip_->stop();
    // Centres the clip on the origin: a clip of 120 by 80 sits at -60, -40.
    clip_->setPosition(-clip_->width() / 2, -clip_->height() / 2);
    content_->addChild(clip_);
    content_->setMouseEnabled(false);
    content_->setMouseChildren(false);
    setSprites({content_});
    container()->setVisible(false);
}

void BuildingUpgradeEffect::show(iso::IsoBuilding& building) {
    if (!built_) build();
    // Stops a running tween, so its completion can't hide the new burst, and puts frame_ back to
    // 1, where the next tween starts.
    hide();
    building_ = std::static_pointer_cast<iso::IsoBuilding>(building.shared_from_this());
    auto* stage = building.isoStage();
    if (stage && parentScene() != stage->overlayScene().get())
        stage->addObject(shared_from_this(), iso::IsoStageConstants::OVERLAY_SCENE);
    moveTo(building.x(), building.y(), building.z());
    if (stage) stage->overlaySceneDirty = true;
    container()->setVisible(true);
    TweenVars vars;
    vars.to("frame", kLastFrame).ease(ease::linear).onComplete([this] { hide(); });
    Tween::to(static_cast<Tweenable&>(*this), kSeconds, std::move(vars));
}

void BuildingUpgradeEffect::hide() {
    Tween::killTweensOf(this);
    container()->setVisible(false);
    frame_ = 1;
    if (clip_) clip_->gotoAndStop(1);
}

std::optional<double> BuildingUpgradeEffect::tweenValue(std::string_view name) const {
    if (name == "frame") return frame_;
    return std::nullopt;
}

bool BuildingUpgradeEffect::setTweenValue(std::string_view name, double value) {
    if (name != "frame") return false;
    frame_ = value;
    // The tween gives fractions while the clip needs whole frames: halfway through, the value is 1
    // + 22 x 0.5 = 12, and 11.6 also shows frame 12.
    if (clip_) clip_->gotoAndStop(static_cast<int>(std::lround(value)));
    return true;
}

}  // namespace dvk
