/*
 * Runs level-up clips on one shared display object and hands out the level's reward. Each play
 * adds a clip with its own frame listener, and onFrame drops that entry once its last frame is
 * reached. Playing and granting are independent: when the art can't be created, the reward is
 * still granted. The shared instance is owned by a static pointer, so leaving its container
 * doesn't destroy it and it can be played again.
 */
#include "game/view/popup/LevelUpPopup.h"

#include <exception>
#include <functional>
#include <sstream>

#include "game/model/Level.h"
#include "game/model/player/ModelLookups.h"
#include "game/quest/QuestRewardGrant.h"
#include "game/view/ViewFactory.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayEvents.h"

namespace dvk {

namespace {

// Kept outside the object, so the centre can be set before the effect is first created.
std::function<Point()>& centreSlot() {
    static std::function<Point()> centre;
    return centre;
}

}  // namespace

const std::shared_ptr<LevelUpPopup>& LevelUpPopup::instance() {
    static const std::shared_ptr<LevelUpPopup> effect = std::make_shared<LevelUpPopup>();
    return effect;
}

void LevelUpPopup::setCentre(std::function<Point()> centre) {
    centreSlot() = std::move(centre);
}

LevelUpPopup::LevelUpPopup() {
    setMouseEnabled(false);
    setMouseChildren(false);
    // The centre is asked for on every entry to the stage, so a later entry picks up a changed
    // position. With no centre set the position is left alone.
    added_ = listen(display_event::ADDED_TO_STAGE, [this](Event&) {
        if (centreSlot()) {
            const Point c = centreSlot()();
            setPosition(c.x, c.y);
        }
    });
}

LevelUpPopup::~LevelUpPopup() = default;

std::shared_ptr<LevelUpPopup> LevelUpPopup::getLevel(std::int32_t level) {
    const auto& effect = instance();
    effect->play();
    dealLevelUpReward(level);
    return effect;
}

std::shared_ptr<LevelUpPopup> LevelUpPopup::playEffect() {
    const auto& effect = instance();
    effect->play();
    return effect;
}

void LevelUpPopup::play() {
    ClipPtr clip;
    try {
        clip = std::dynamic_pointer_cast<Clip>(ViewFactory::create(ART));
    } catch (const std::exception& e) {
        log::error(std::string("LevelUpPopup: ") + e.what());
    }
    if (!clip) return;
    auto entry = std::make_unique<Playing>();
    entry->clip = clip;
    // The listener keeps a plain pointer and uses it only to find the entry; a shared pointer held
    // by the clip's own listener would keep the clip alive in a cycle.
    const Clip* raw = clip.get();
    entry->frame = clip->listen(display_event::ENTER_FRAME, [this, raw](Event&) { onFrame(raw); });
    addChild(clip);
    clip->gotoAndPlay(1);
    clips_.push_back(std::move(entry));
}

void LevelUpPopup::onFrame(const Clip* clip) {
    for (auto it = clips_.begin(); it != clips_.end(); ++it) {
        if ((*it)->clip.get() != clip) continue;
        if (clip->currentFrame() < clip->totalFrames()) return;
        (*it)->clip->gotoAndStop(clip->totalFrames());
        removeChild(clip);
        // The listener runs inside this call: keep the entry until it returns.
        auto done = std::move(*it);
        clips_.erase(it);
        // Overlapping effects share the container, so it is left only when the last of them ends.
        if (clips_.empty())
            if (DisplayContainer* parent = this->parent()) parent->removeChild(this);
        done->frame.dispose();
        return;
    }
}

// Splits the reward at commas, then each entry at its colon: "12:3,15:1" grants 3 of item 12 and 1
// of item 15. Empty entries are skipped, and an entry without a colon is passed on with count 0.
void LevelUpPopup::dealLevelUpReward(std::int32_t level) {
    const Level* row = lookups::level(level);
    if (!row) {
        log::error("level-up: no Level row " + std::to_string(level) + "; no reward granted");
        return;
    }
    std::stringstream entries(row->reward);
    for (std::string entry; std::getline(entries, entry, ',');) {
        if (entry.empty()) continue;
        const auto colon = entry.find(':');
        const std::string id = entry.substr(0, colon);
        const int count = colon == std::string::npos ? 0 : std::atoi(entry.c_str() + colon + 1);
        // grantItemReward logs and skips an item that is missing or raises nothing.
        grantItemReward(std::atoi(id.c_str()), count);
    }
}

}  // namespace dvk
