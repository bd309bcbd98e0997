/*
 * Runs a battle drop as a chain of tweens in which the end of one phase starts the next: bounce,
 * squash, pulse, pick-up, flight and fade. The chain starts only when the picture has loaded and
 * shown() has been called, in either order. Tween and loader callbacks hold a bare pointer to the
 * drop, so a phase left early must have its tweens killed. The chain ends in dispose(), which
 * reports to the owner through the ended callback; collection pieces instead wait at their target
 * until disposed from outside.
 */
#include "game/view/loot/BattleLootItemIcon.h"

#include <string>

#include "game/GameViewUtils.h"
#include "game/TavroReadyEvent.h"
#include "game/services/GameServices.h"
#include "game/services/ISoundService.h"
#include "game/util/GameLog.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/gui/BonusManager.h"
#include "game/view/loot/LootIconOption.h"
#include "game/view/loot/LootPulse.h"
#include "game/view/loot/LootScene.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

constexpr double kMinDip = 20, kMaxDip = 30;

}  // namespace

// The scene is kept by reference and must outlive the drop; the mouse stays off until rest().
BattleLootItemIcon::BattleLootItemIcon(LootItem item, const BattleLootScene& scene,
                                       std::function<void(BattleLootItemIcon&)> ended)
    : item_(std::move(item)), meta_(item_), scene_(scene), ended_(std::move(ended)) {
    container_->setMouseEnabled(false);
    loader_ = std::make_unique<LootAssetLoader>(item_);
    loader_->loadIcon([this](DisplayObjectPtr picture) { setIcon(std::move(picture)); });
}

// Sends no CLOSE and does not call ended; it kills the tweens, whose callbacks would otherwise
// reach a destroyed object.
BattleLootItemIcon::~BattleLootItemIcon() {
    stopAnimations();
    container_->removeFromParent();
}

double BattleLootItemIcon::random() const {
    return scene_.random ? scene_.random() : 0.5;
}

void BattleLootItemIcon::setIcon(DisplayObjectPtr picture) {
    if (!picture) {
        // Nothing to show: the drop ends as soon as it would appear.
        GameLog::printError("battle loot: the drop of ", item_.toString(), " has no picture");
        // Remembered so that a later shown() ends the drop.
        iconFailed_ = true;
        if (shown_) dispose();
        return;
    }
    icon_ = std::move(picture);
    const Rect b = icon_->getBounds(icon_.get());
    // Puts the bottom centre of the picture on the container's origin, so scaling keeps its foot
    // in place: bounds of 40 by 30 at (0, 0) give (-20, -30).
    icon_->setPosition(-b.width / 2 - b.x, -b.height - b.y);
    container_->addChild(icon_);
    container_->setScaleX(kStartScale);
    container_->setScaleY(kStartScale);
    container_->setButtonMode(true);
    container_->setUseHandCursor(true);
    TavroReadyEvent ready;
    dispatchEvent(ready);
    if (shown_ && phase_ == Phase::Waiting) startBounce();
}

void BattleLootItemIcon::shown() {
    if (phase_ == Phase::Ended || shown_) return;
    shown_ = true;
    if (iconFailed_) {
        dispose();
        return;
    }
    if (icon_) startBounce();
}

void BattleLootItemIcon::startBounce() {
    phase_ = Phase::Bouncing;
    const auto& o = LootIconOption::getInstance();
    const double half = o.LOOT_BOUNCE_DURATION_SECS / 2, quarter = o.LOOT_BOUNCE_DURATION_SECS / 4;
    // Half of a random width between the two limits. Another random factor scales it below, so
    // this is the farthest the drop can land to either side.
    const double reach =
        (o.LOOT_MIN_BOUNCE_WIDTH + random() * (o.LOOT_MAX_BOUNCE_WIDTH - o.LOOT_MIN_BOUNCE_WIDTH)) /
        2;
    const double height = (o.LOOT_MIN_BOUNCE_HEIGHT +
                           random() * (o.LOOT_MAX_BOUNCE_HEIGHT - o.LOOT_MIN_BOUNCE_HEIGHT)) /
                          2;
    const double side = random() > 0.5 ? -1 : 1;
    const double x = container_->x() + side * random() * reach;
    const double y0 = container_->y();
    // Several tweens run on the same container at once, hence overwrite(false): x and scale take
    // half the duration while y rises for one quarter and falls for the next.
    Tween::to(container_, half,
              TweenVars()
                  .to("x", x)
                  .to("scaleX", 1)
                  .to("scaleY", 1)
                  .ease(ease::sineInOut)
                  .overwrite(false));
    Tween::to(container_, quarter,
              TweenVars().to("y", y0 - height / 2).ease(ease::sineOut).overwrite(false));
    // Falls to a point below the start, not back to it: with y0 at 100 and height 20, y goes to 90
    // and then to 120.
    Tween::to(container_, quarter,
              TweenVars()
                  .to("y", y0 + height)
                  .delay(quarter)
                  .ease(ease::sineIn)
                  .overwrite(false)
                  .onComplete([this, x] {
                      // The bounce is over: full size at its end point.
                      Tween::killTweensOf(static_cast<const Tweenable*>(container_.get()));
                      // The x and scale tweens are due at the same moment as this one, so they are
                      // killed and their end values set by hand.
                      container_->setX(x);
                      container_->setScaleX(1);
                      container_->setScaleY(1);
                      squash();
                  }));
    services().sound().playSoundFX(GameSoundMap::LOOT_SPAWNED);
}

void BattleLootItemIcon::squash() {
    phase_ = Phase::Squashing;
    const double quarter = LootIconOption::getInstance().LOOT_BOUNCE_DURATION_SECS / 4;
    Tween::to(container_, quarter,
              TweenVars().to("scaleY", kSquashScale).ease(ease::linear).onComplete([this, quarter] {
                  Tween::to(container_, quarter,
                            TweenVars().to("scaleY", 1).ease(ease::linear).onComplete([this] {
                                rest();
                            }));
              }));
}

void BattleLootItemIcon::rest() {
    Event activate(ACTIVATE);
    dispatchEvent(activate);
    container_->setMouseEnabled(true);
    // Passing over the drop is enough to pick it up. The handlers hand on their event, which tells
    // pickUp() that the pointer was the cause; the end of the pulse passes none.
    down_ = container_->listen(MouseEvent::MOUSE_DOWN, [this](Event& e) { pickUp(&e); });
    over_ = container_->listen(MouseEvent::ROLL_OVER, [this](Event& e) { pickUp(&e); });
    stopAnimations();
    phase_ = Phase::Pulsing;
    loot::pulse(container_, kPulseScale, kPulseSecs, [this] { pickUp(); });
}

void BattleLootItemIcon::stopAnimations() {
    Tween::killTweensOf(static_cast<const Tweenable*>(container_.get()));
}

void BattleLootItemIcon::pickUp(Event* cause) {
    if (pickedUp_ || phase_ == Phase::Ended || !icon_) return;
    const bool byPointer = cause != nullptr;
    stopAnimations();
    over_.dispose();
    down_.dispose();
    MouseEvent out(MouseEvent::MOUSE_OUT, Point{});
    // Tells listeners that the pointer has left, since the container stops taking the mouse while
    // the pointer may still be over it.
    container_->bubbleEvent(out);
    if (cause) cause->stopPropagation();
    container_->setMouseEnabled(false);
    container_->setMouseChildren(false);
    showResultText();
    services().sound().playSoundFX(GameSoundMap::LOOT_PICKUP);
    pickedUp_ = true;

    std::optional<Point> to;
    if (meta_.flyToTarget() != LootTarget::None) {
        std::optional<Point> target =
            scene_.targetPoint ? scene_.targetPoint(meta_.flyToTarget()) : std::nullopt;
        // A bar the HUD cannot locate falls back to the default stage point; only LootTarget::None
        // leaves `to` empty and makes fly() fade on the spot.
        const Point global = target ? *target : kDefaultLootTarget;
        auto parent = container_->parent();
        to = parent ? parent->globalToLocal(global) : global;
    }
    const bool collection = type() == LootItem::COLLECTION_TYPE;
    fly(to);
    if (!collection) BonusManager::reportPickUp(byPointer);
    // Sent as the flight or fade begins, not when it ends.
    Event complete(COMPLETE);
    dispatchEvent(complete);
}

void BattleLootItemIcon::showResultText() {
    auto hud = scene_.hud.lock();
    if (!hud) return;
    const auto& o = LootIconOption::getInstance();
    auto text = std::make_shared<BaseScrollingTextSprite>();
    text->addLine(" + " + std::to_string(item_.quantity()) + meta_.itemTextStr(),
                  GameViewUtils::SCROLL_TEXT_SIZE, meta_.itemTextColor());
    auto parent = container_->parent();
    const Point at{container_->x(), container_->y()};
    // The text lives in the HUD, not in the container, so the drop's flight and fade leave it
    // alone; its position is converted by way of stage coordinates.
    const Point p = hud->globalToLocal(parent ? parent->localToGlobal(at) : at);
    text->setPosition(p.x, p.y);
    hud->addChild(text);
    text->showAndDestroy(o.LOOT_RESULT_SHOW_TIME_SECS / 2, 0,
                         2 * o.LOOT_RESULT_SHOW_SCROLL_DISTANCE);
}

void BattleLootItemIcon::fly(std::optional<Point> to) {
    if (!to) {
        fade();
        return;
    }
    phase_ = Phase::Flying;
    const double secs = type() == LootItem::COLLECTION_TYPE ? kCollectionFlySecs : kFlySecs;
    // How far the picture sinks in the first half of the flight: a random value of 0.5 gives 25.
    const double dip = kMinDip + random() * (kMaxDip - kMinDip);
    Tween::to(container_, secs, TweenVars().to("x", to->x).ease(ease::circOut).overwrite(false));
    Tween::to(container_, secs / 2,
              TweenVars().to("y", container_->y() + dip).ease(ease::sineOut).overwrite(false));
    Tween::to(container_, secs / 2,
              TweenVars()
                  .to("y", to->y)
                  .delay(secs / 2)
                  .ease(ease::sineIn)
                  .overwrite(false)
                  .onComplete([this] {
                      flown_ = true;
                      // Collection pieces stay at their bar until the battle ends.
                      if (type() != LootItem::COLLECTION_TYPE) fade();
                  }));
}

void BattleLootItemIcon::fade() {
    phase_ = Phase::Fading;
    Tween::to(container_, kFadeSecs,
              TweenVars()
                  .to("scaleX", kFadeScale)
                  .to("scaleY", kFadeScale)
                  .to("alpha", 0)
                  .onComplete([this] { dispose(); }));
}

void BattleLootItemIcon::dispose() {
    if (phase_ == Phase::Ended) return;
    // Set before CLOSE goes out, so a listener that calls dispose() again returns at once.
    phase_ = Phase::Ended;
    stopAnimations();
    over_.dispose();
    down_.dispose();
    if (loader_) loader_->cancel();
    Event close(CLOSE);
    dispatchEvent(close);
    container_->removeFromParent();
    if (icon_) icon_->removeFromParent();
    meta_.dispose();
    // Last: the owner may let go of this drop here.
    if (auto ended = std::move(ended_)) ended(*this);
}

}  // namespace dvk
