/*
 * Runs one drop through its phases, from waiting for a picture to Ended. The bounce needs both a
 * picture and a place on the map, so whichever of setIcon and addToMap comes second starts it.
 * From there tween callbacks lead through squash to rest, and pickUp, from the pointer or the
 * timer, moves the picture to the flight layer to fly and fade. While bouncing the drop itself is
 * tweened in map coordinates, while squash, pulse, flight and fade act on icon_. Normal ends and
 * failures meet in dispose, which tells the owner last.
 */
#include "game/view/loot/LootItemIcon.h"

#include <cmath>
#include <string>

#include "game/TavroReadyEvent.h"
#include "game/services/GameServices.h"
#include "game/services/ISoundService.h"
#include "game/util/GameLog.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/gui/BonusManager.h"
#include "game/view/loot/LootPulse.h"
#include "game/view/tooltip/BitmapNumberScrollingTextSprite.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

constexpr double kNumberSecs = 2;
constexpr double kNumberRise = 60;
constexpr double kPulseScale = 1.2;
constexpr double kMinDip = 20, kMaxDip = 30;
constexpr const char* kNumberAtlas = "type2";

}  // namespace

// meta_ is built from item_, which works because item_ is declared before it. The mouse stays off
// until there is a picture to hit. For an art icon, setIcon already runs inside this constructor,
// before the drop is on the map.
LootItemIcon::LootItemIcon(LootItem item, const LootScene& scene,
                           std::function<void(LootItemIcon&)> ended)
    : item_(std::move(item)), meta_(item_), scene_(scene), ended_(std::move(ended)) {
    container()->setMouseEnabled(false);
    loader_ = std::make_unique<LootAssetLoader>(item_);
    loader_->loadIcon([this](DisplayObjectPtr picture) { setIcon(std::move(picture)); });
}

// Tween and timer callbacks capture a plain this, so they must be stopped before the object goes.
LootItemIcon::~LootItemIcon() {
    stopAnimations();
    if (icon_) icon_->removeFromParent();
}

// Only these two names belong to the drop itself; tweens of scale, alpha or screen position must
// target icon_.
std::optional<double> LootItemIcon::tweenValue(std::string_view name) const {
    if (name == "isoX") return x();
    if (name == "isoZ") return z();
    return std::nullopt;
}

bool LootItemIcon::setTweenValue(std::string_view name, double value) {
    if (name == "isoX") {
        setX(value);
    } else if (name == "isoZ") {
        setZ(value);
    } else {
        return false;
    }
    return true;
}

void LootItemIcon::setIcon(DisplayObjectPtr picture) {
    if (!picture) {
        // Nothing to show: the drop ends as soon as it would appear.
        GameLog::printError("loot: the drop of ", item_.toString(), " has no picture");
        iconFailed_ = true;
        if (onMap_) end();
        return;
    }
    icon_ = std::make_shared<DisplayContainer>();
    // Puts the bottom centre of the picture at the origin of icon_, whatever its own registration
    // point. Bounds of x 5, y 0, width 40 and height 30 give the position (-25, -30). The squash
    // therefore flattens the picture towards the ground and not towards its middle.
    const Rect b = picture->getBounds(picture.get());
    picture->setPosition(-b.width / 2 - b.x, -b.height - b.y);
    icon_->addChild(picture);
    icon_->setButtonMode(true);
    icon_->setUseHandCursor(true);
    setSprites({icon_});
    container()->setMouseEnabled(true);
    TavroReadyEvent ready;
    dispatchEvent(ready);
    // Covers a picture that arrives after addToMap; otherwise addToMap starts the bounce.
    if (onMap_ && phase_ == Phase::Waiting) startBounce();
}

// Needs the drop to be owned by a shared_ptr already, because of shared_from_this. If the stage is
// gone nothing happens, and the drop stays in Waiting.
void LootItemIcon::addToMap() {
    auto stage = scene_.stage.lock();
    if (!stage || phase_ == Phase::Ended) return;
    onMap_ = true;
    if (iconFailed_) {
        end();
        return;
    }
    stage->addObject(shared_from_this(), iso::IsoStageConstants::LOOT_SCENE);
    if (icon_) startBounce();
}

// With bounceSecs 0.6 the sideways move takes 0.3 s, while the rise and the fall take 0.15 s each.
// The drop peaks 50 above its start and lands 25 below it.
void LootItemIcon::startBounce() {
    phase_ = Phase::Bouncing;
    over_ = container()->listen(MouseEvent::ROLL_OVER, [this](Event& e) { pickUp(&e); });
    const double half = scene_.settings.bounceSecs / 2, quarter = scene_.settings.bounceSecs / 4;
    // The first draw picks the side and the second the distance, an order that matters to a fixed
    // random source. Draws of 0.7 and 0.5 with a width of 60 give -1 * 0.5 * 60 = -30.
    const double side = scene_.random() > 0.5 ? -1 : 1;
    const double offset = side * scene_.random() * scene_.settings.maxBounceWidth;
    const double z0 = z();
    // The three tweens share one target and overlap in time, so each turns overwriting off to
    // leave the others running.
    Tween::to(*this, half,
              TweenVars().to("isoX", x() + offset).ease(ease::sineInOut).overwrite(false));
    Tween::to(*this, quarter,
              TweenVars().to("isoZ", z0 + kBounceRise).ease(ease::sineOut).overwrite(false));
    Tween::to(*this, quarter,
              TweenVars()
                  .to("isoZ", z0 - kBounceFall)
                  .delay(quarter)
                  .ease(ease::sineIn)
                  .overwrite(false)
                  .onComplete([this] { squash(); }));
    services().sound().playSoundFX(GameSoundMap::LOOT_SPAWNED);
}

// Height goes to half and back, 0.2 s each way, before the drop comes to rest.
void LootItemIcon::squash() {
    phase_ = Phase::Squashing;
    Tween::to(
        icon_, kSquashSecs, TweenVars().to("scaleY", 0.5).ease(ease::linear).onComplete([this] {
            Tween::to(
                icon_, kSquashSecs,
                TweenVars().to("scaleY", 1).ease(ease::linear).onComplete([this] { rest(); }));
        }));
}

void LootItemIcon::rest() {
    phase_ = Phase::Resting;
    Event activate(ACTIVATE);
    dispatchEvent(activate);
    down_ = container()->listen(MouseEvent::MOUSE_DOWN, [this](Event& e) { pickUp(&e); });
    setAutoPickUpTime(kMinAutoPickUpMs);
}

// Waits below 500 ms are raised to 500, so 200 becomes 500 and 2000 stays. When the time is up,
// four half beats of 0.2 s add 0.8 s before the pick-up. The pointer listeners stay on during the
// pulse, so a player can still get there first.
void LootItemIcon::setAutoPickUpTime(double ms) {
    autoPickUp_ = Runtime::scheduler().timeout(std::max(ms, kMinAutoPickUpMs), [this] {
        if (pickedUp_) return;
        stopAnimations();
        phase_ = Phase::Pulsing;
        loot::pulse(icon_, kPulseScale, kPulseSecs, [this] { pickUp(); });
    });
}

// The drop and its icon are separate tween targets, so both have to be cleared, along with the
// pending timer.
void LootItemIcon::stopAnimations() {
    Tween::killTweensOf(static_cast<const Tweenable*>(this));
    if (icon_) Tween::killTweensOf(static_cast<const Tweenable*>(icon_.get()));
    autoPickUp_.dispose();
}

// Goes from map position to stage, to screen, to flight layer coordinates. Empty when either layer
// is gone.
std::optional<Point> LootItemIcon::screenPoint() {
    auto stage = scene_.stage.lock();
    auto layer = scene_.flightLayer.lock();
    if (!stage || !layer) return std::nullopt;
    iso::Pt3 p = position();
    return layer->globalToLocal(stage->localToGlobal(stage->isoToLocal(p)));
}

// Can come during the bounce, squash, rest or pulse, since the roll-over listener is set when the
// bounce starts. The guard makes a second call harmless, for example when a press follows the
// roll-over.
void LootItemIcon::pickUp(Event* cause) {
    if (pickedUp_ || phase_ == Phase::Ended || !icon_) return;
    stopAnimations();
    over_.dispose();
    down_.dispose();
    // Sent while the mouse is still enabled, so listeners above the drop learn that the pointer
    // has left it.
    MouseEvent out(MouseEvent::MOUSE_OUT, Point{});
    container()->bubbleEvent(out);
    if (cause) cause->stopPropagation();
    container()->setMouseEnabled(false);
    container()->setMouseChildren(false);
    services().sound().playSoundFX(type() == LootItem::COIN_TYPE ? GameSoundMap::LOOT_PICKUP_COIN
                                                                 : GameSoundMap::LOOT_PICKUP);
    // Taken before the drop leaves the stage, as the flight starts from where it was seen.
    std::optional<Point> from = screenPoint();
    if (auto stage = scene_.stage.lock()) stage->removeObject(this, false);
    pickedUp_ = true;
    auto layer = scene_.flightLayer.lock();
    // Without a stage or flight layer the drop ends here: no number, no bonus report and no
    // COMPLETE, only CLOSE.
    if (!from || !layer) {
        end();
        return;
    }
    auto number = std::make_shared<BitmapNumberScrollingTextSprite>();
    number->addBitmapTextString("+" + std::to_string(item_.quantity()), kNumberAtlas);
    number->setPosition(from->x, from->y);
    layer->addChild(number);
    number->showAndDestroy(kNumberSecs, 0, -kNumberRise);

    // Left empty for a kind with no bar, which makes fly fade the picture on the spot.
    std::optional<Point> to;
    if (meta_.flyToTarget() != LootTarget::None) {
        std::optional<Point> target =
            scene_.targetPoint ? scene_.targetPoint(meta_.flyToTarget()) : std::nullopt;
        to = layer->globalToLocal(target ? *target : kDefaultLootTarget);
    }
    fly(*from, to);
    // True for a pick-up by the pointer, false for the automatic one, which passes no event.
    if (type() != LootItem::COLLECTION_TYPE) BonusManager::reportPickUp(cause != nullptr);
    // Sent as the flight begins, not when the picture reaches its target.
    Event complete(COMPLETE);
    dispatchEvent(complete);
}

// Relies on pickUp having checked the flight layer, which it still holds during this call.
void LootItemIcon::fly(Point from, std::optional<Point> to) {
    auto layer = scene_.flightLayer.lock();
    icon_->removeFromParent();
    icon_->setPosition(from.x, from.y);
    layer->addChild(icon_);
    if (!to) {
        fade();
        return;
    }
    phase_ = Phase::Flying;
    const double secs = type() == LootItem::COLLECTION_TYPE ? scene_.settings.collectionFlySecs
                                                            : scene_.settings.flySecs;
    // Screen y grows downwards, so the picture first sinks by 20 to 30 and then heads for the bar.
    // A draw of 0.5 gives 20 + 0.5 * 10 = 25. With flySecs 0.8, each vertical half takes 0.4 s
    // while x moves over the full 0.8 s.
    const double dip = kMinDip + scene_.random() * (kMaxDip - kMinDip);
    Tween::to(icon_, secs, TweenVars().to("x", to->x).ease(ease::sineInOut).overwrite(false));
    Tween::to(icon_, secs / 2,
              TweenVars().to("y", from.y + dip).ease(ease::sineOut).overwrite(false));
    Tween::to(icon_, secs / 2,
              TweenVars()
                  .to("y", to->y)
                  .delay(secs / 2)
                  .ease(ease::sineIn)
                  .overwrite(false)
                  .onComplete([this] {
                      flown_ = true;
                      // Collection pieces stay at their target until the map goes.
                      if (type() != LootItem::COLLECTION_TYPE) fade();
                  }));
}

// A pick-up can cut a squash or pulse short and leave the scale off 1, so the scale is brought
// back while the picture fades.
void LootItemIcon::fade() {
    phase_ = Phase::Fading;
    Tween::to(
        icon_, scene_.settings.fadeSecs,
        TweenVars().to("alpha", 0).to("scaleX", 1).to("scaleY", 1).onComplete([this] { end(); }));
}

void LootItemIcon::end() {
    if (phase_ == Phase::Ended) return;
    dispose();
}

void LootItemIcon::dispose() {
    if (phase_ == Phase::Ended) return;
    // Set before anything is dispatched, so a listener that calls dispose or pickUp again returns
    // at once.
    phase_ = Phase::Ended;
    stopAnimations();
    over_.dispose();
    down_.dispose();
    if (loader_) loader_->cancel();
    // A drop already picked up has left the stage, so the parent check skips a second removal.
    if (auto stage = scene_.stage.lock(); stage && parentScene()) stage->removeObject(this, false);
    if (icon_) icon_->removeFromParent();
    meta_.dispose();
    Event close(CLOSE);
    dispatchEvent(close);
    // Last: the owner may let go of this drop here.
    if (auto ended = std::move(ended_)) ended(*this);
}

}  // namespace dvk
