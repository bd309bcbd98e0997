/*
 * Runs a queue of helped map objects, replaying one at a time under a single walking head. Adding
 * to an idle walk starts the front object; its report through deleOneIhelpObject erases it and
 * calls goOn, which glides the head to the next entry, and replayFirst then starts that one.
 * working_ spans the whole walk, while replaying_ is set just from a doHelp call to its report, so
 * the two differ during a glide.
 */
#include "game/control/help/HelpController.h"

#include <algorithm>

#include "game/control/help/HelpUserTip.h"
#include "game/model/IHelp.h"
#include "game/view/iso/GameIsoStage.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Log.h"
#include "runtime/tween/Tween.h"

namespace dvk {

HelpController::HelpController(Guard g) : Singleton(g) {}

HelpController::~HelpController() {
    // The glide's callback captures this, so it must not run once the controller is gone.
    if (move_) move_->kill();
    // The stage may have ended before the run's instances; the head goes
    // with its scene then.
    if (!tipStageAlive_.expired()) removeTip();
}

// The expiry test comes first because entity dangles once a shared object is freed. An entity that
// no shared pointer owned when it was queued has nothing to expire, so disposed() alone decides
// for it.
bool HelpController::Entry::gone() const {
    if (shared && held.expired()) return true;
    return entity->disposed();
}

std::vector<IHelp*> HelpController::ihelpObjects() const {
    std::vector<IHelp*> out;
    for (const Entry& e : objects_) out.push_back(e.object);
    return out;
}

// A lookup that was set wins over the stage. An entry without an id, or a stage that is no
// GameIsoStage, finds nothing.
IHelp* HelpController::findObject(const Value& entry, iso::IsoStage* stage) const {
    const std::string id = helpEntryDataid(entry);
    if (id.empty()) return nullptr;
    if (lookup_) return lookup_(id);
    auto* game = dynamic_cast<GameIsoStage*>(stage);
    return game ? helpObjectsOn(game->gameMap())(id) : nullptr;
}

void HelpController::addOneIhelpObject(IHelp& object, const Value& helper) {
    auto* entity = dynamic_cast<iso::IsoMapEntity*>(&object);
    if (!entity) {
        log::error(
            "HelpController: a helped object that is no map object; its help is not "
            "replayed");
        return;
    }
    std::weak_ptr<iso::IsoDisplayObject> held = entity->weak_from_this();
    objects_.push_back(Entry{&object, entity, held, !held.expired()});
    if (working_) return;
    working_ = true;
    iso::IsoStage* stage = entity->isoStage();
    tip_ = std::make_shared<HelpUserTip>(helper.isNullish() ? object.getHelpUser() : helper, stage);
    if (stage) {
        tipStage_ = stage;
        tipStageAlive_ = stage->weak_from_this();
        stage->addObject(tip_, iso::IsoStageConstants::OVERLAY_SCENE);
        stage->overlaySceneDirty = true;
    }
    tip_->moveTo(entity->x(), entity->y(), entity->height());
    // Set before doHelp, since an object with nothing to replay reports from inside the call; with
    // the flag still false that report would erase the entry without moving the walk on.
    replaying_ = true;
    object.doHelp();
}

void HelpController::deleOneIhelpObject(IHelp& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const Entry& e) { return e.object == &object; });
    if (it == objects_.end()) return;
    // Worked out before the erase, which invalidates the iterator. An object that reports while
    // the head is still gliding towards it is not current, so no second glide starts.
    const bool current = it == objects_.begin() && replaying_;
    objects_.erase(it);
    if (!current) return;
    replaying_ = false;
    goOn();
}

void HelpController::goOn() {
    while (!objects_.empty() && objects_.front().gone()) {
        log::info("HelpController: a helped object left the map; the walk goes on");
        objects_.pop_front();
    }
    if (objects_.empty()) {
        removeTip();
        working_ = false;
        return;
    }
    const iso::IsoMapEntity& next = *objects_.front().entity;
    if (!tip_) {
        replayFirst();
        return;
    }
    move_ = Tween::to(
        std::static_pointer_cast<Tweenable>(tip_), MOVE_SECONDS,
        TweenVars().to("x", next.x()).to("y", next.y()).to("z", next.height()).onComplete([this] {
            // Released before the replay: doHelp may report at once and make goOn store a new
            // glide in move_, which a later reset would drop.
            move_.reset();
            replayFirst();
        }));
}

void HelpController::replayFirst() {
    if (objects_.empty()) return;
    // Checked again because the object may have left the map during the glide.
    if (objects_.front().gone()) {
        goOn();
        return;
    }
    replaying_ = true;
    objects_.front().object->doHelp();
}

// With the queue empty, a late report from an object finds no entry and is ignored.
void HelpController::stop() {
    if (move_) move_->kill();
    move_.reset();
    objects_.clear();
    replaying_ = false;
    working_ = false;
    removeTip();
}

void HelpController::removeTip() {
    if (!tip_) return;
    // Taken out of the member first, so a repeated call returns early.
    std::shared_ptr<HelpUserTip> tip = std::move(tip_);
    if (tipStage_ && !tipStageAlive_.expired()) {
        tipStage_->removeObject(tip.get(), false);
        tipStage_->overlaySceneDirty = true;
    }
    tip->dispose();
    tipStage_ = nullptr;
    tipStageAlive_.reset();
}

}  // namespace dvk
