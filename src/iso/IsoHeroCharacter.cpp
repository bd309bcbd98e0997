/*
 * Sets up the avatar's speed, scale and animation, then queues a library for each basic action.
 * Names are built from the cache key, the action and the direction, so changing one of these
 * changes which library and symbol are asked for. The clip action's events drive the rest: updates
 * reapply the scale, and the end of a work pass returns the figure to idle.
 */
#include "iso/IsoHeroCharacter.h"

#include <cmath>

#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameConfigEnum.h"
#include "iso/IsoCharacterActions.h"
#include "iso/IsoMovableEntityEvent.h"
#include "iso/IsoMovieClipAction.h"
#include "runtime/Log.h"

namespace dvk::iso {

namespace {
// A setting that must be a positive number; the fallback (logged) otherwise.
double positiveSetting(const char* key, double fallback) {
    const double v = AppConfig::game.getNumberValue(key);
    // Rejects NaN and infinity as well as zero and negative numbers.
    if (std::isfinite(v) && v > 0) return v;
    log::error(std::string("IsoHeroCharacter: the setting ") + key +
               " is not a positive number; using " + std::to_string(fallback));
    return fallback;
}
}  // namespace

IsoHeroCharacter::IsoHeroCharacter() {
    speed_ = positiveSetting(GameConfigEnum::PLAYER_WALK_SPEED, DEFAULT_SPEED);
    scale_ = positiveSetting(GameConfigEnum::HERO_SCALE, 1);
    auto action = std::make_shared<IsoMovieClipAction>(this);
    // A plain pointer for direct calls; the shared pointer given to setAnimation does the owning.
    clipAction_ = action.get();
    setAnimation(action);
    hooks_ += action->listen(IsoActionEvent::UPDATE, [this](Event&) { scaleSymbol(); });
    hooks_ += action->listen(IsoActionEvent::END, [this](Event&) {
        // One pass of work, then idle again.
        if (this->action() == IsoCharacterActions::HARVEST) setAction(IsoCharacterActions::IDLE);
    });
    const Player* player = services().area().targetPlayer();
    // Without a player, the female figure is used.
    init(player && player->sex == 1 ? MALE_HERONAME : FEMALE_HERONAME);
}

IsoHeroCharacter::~IsoHeroCharacter() = default;

void IsoHeroCharacter::init(const std::string& name) {
    setCacheKey(name);
    // For "Avatar" this queues Avatar_Idle, Avatar_Walk and Avatar_Work, the same names that
    // animationSwf builds later.
    for (const char* a : IsoCharacterActions::BASIC_ACTIONS) {
        const std::string url = IsoMovieClipAction::getAnimationUrl(name + "_" + a);
        log::info("Loading action url = " + url);
        clipAction_->addToLoadQueue(url);
    }
    clipAction_->load();
}

std::string IsoHeroCharacter::animationSwf() const {
    return cacheKey() + "_" + action();
}

std::string IsoHeroCharacter::animationSymbolName() const {
    return cacheKey() + "_" + action() + "_" + virtualDirection();
}

std::string IsoHeroCharacter::animationUrl() const {
    return IsoMovieClipAction::getAnimationUrl(animationSwf());
}

void IsoHeroCharacter::scaleSymbol() {
    if (clipAction_) clipAction_->setSymbolScale(scale_);
}

void IsoHeroCharacter::onAnimationReady() {
    IsoCharacter::onAnimationReady();
    scaleSymbol();
}

void IsoHeroCharacter::dispose() {
    // The hooks go and the pointer is cleared before the base disposes, so a late scaleSymbol call
    // finds null and does nothing.
    hooks_.dispose();
    clipAction_ = nullptr;
    IsoCharacter::dispose();
}

}  // namespace dvk::iso
