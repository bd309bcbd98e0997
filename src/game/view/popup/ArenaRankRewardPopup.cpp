/*
 * Shows a player's arena rank with the matching reward bracket, and credits the reward that came
 * with the server data. queue checks the data and creates the popup; init must find rank and
 * bracket before finishConstruction fills the art. The displayed reward comes from the bracket
 * table, whereas the credited one comes from reward_res. A click anywhere on the stage closes the
 * popup while it is active.
 */
#include "game/view/popup/ArenaRankRewardPopup.h"

#include <algorithm>
#include <sstream>

#include "game/model/PvpReward.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/icons/GameRewardRecords.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

// Empty text gives no parts and a trailing separator adds none: "a,b," gives two parts, while
// "a,,b" gives three with an empty one in the middle.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(part);
    return parts;
}

// The count (third field) of a "type:id:count" entry, or "".
std::string countOf(const std::vector<std::string>& entries, std::size_t i) {
    if (i >= entries.size()) return {};
    const auto fields = split(entries[i], ':');
    return fields.size() >= 3 ? fields[2] : std::string();
}

}  // namespace

// Takes the first bracket, in id order, whose rank limit reaches the given rank. With limits 1, 10
// and 100, rank 7 gets the 10 bracket and rank 500 falls back to the last one. This relies on
// limits rising with id. Returns nullptr only when there are no brackets.
const PvpReward* ArenaRankRewardPopup::bracketOf(std::int32_t rank) {
    std::vector<const PvpReward*> rows;
    for (const auto& entry : GameObjectManager::getInstance().pvpRewardMap())
        rows.push_back(entry.second);
    std::sort(rows.begin(), rows.end(),
              [](const PvpReward* a, const PvpReward* b) { return a->id < b->id; });
    for (const PvpReward* r : rows)
        if (r->rank >= rank) return r;
    return rows.empty() ? nullptr : rows.back();
}

std::shared_ptr<ArenaRankRewardPopup> ArenaRankRewardPopup::queue(const Value& userArenaReward) {
    const Value& data = userArenaReward["data"];
    // Data without a gameuid or with a status other than 0 shows no popup and credits nothing
    // here.
    if (!data.isObject() || !data.has("gameuid") || data["status"].toInt32() != 0) return nullptr;
    try {
        auto notice = Popup::create<ArenaRankRewardPopup>(userArenaReward);
        PopupManager::instance().addPopup(notice);
        return notice;
    } catch (const PopupArtError& e) {
        // Without its art the reward still reaches the player.
        GameLog::printError("arena rank notice: ", e.what());
        GameUtils::addReward(userArenaReward["reward_res"]);
        return nullptr;
    }
}

ArenaRankRewardPopup::ArenaRankRewardPopup(const Value& userArenaReward)
    : GeneralPopup(0, 0, ART), reward_(userArenaReward) {}

void ArenaRankRewardPopup::init() {
    rank_ = reward_["data"]["rank"].toInt32();
    bracket_ = bracketOf(rank_);
}

void ArenaRankRewardPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    artChild<TextField>("t1")->setText(AppConfig::text.getText("top1", rank_));
    // For "a:1:50,b:2:3" the two count fields read 50 and 3. A missing bracket or an empty reward
    // gives no entries, so both counts are blank and no icon is made.
    const std::vector<std::string> entries = bracket_ && !bracket_->reward.empty()
                                                 ? split(bracket_->reward, ',')
                                                 : std::vector<std::string>{};
    if (!bracket_) GameLog::printError("arena rank notice: no reward brackets for rank ", rank_);
    if (!entries.empty()) {
        // Only the first entry gets an icon; the second appears as a count alone.
        auto icons = IconFactory::getGeneralRewardIcon(entries[0], ICON_SIDE, ICON_SIDE,
                                                       gameRewardRecords());
        if (!icons.empty()) {
            icon_ = icons.front();
            if (auto holder = _currentlyMC->getChild<DisplayContainer>("iconContainer"))
                holder->addChild(icon_);
        }
    }
    artChild<TextField>("t2")->setText(countOf(entries, 0));
    // A bracket of one reward leaves the second count empty.
    artChild<TextField>("t3")->setText(countOf(entries, 1));
    // Crediting comes last, so an exception earlier in this method leaves the reward uncredited,
    // and the catch in queue can credit it without doubling it.
    GameUtils::addReward(reward_["reward_res"]);
}

// Returns an empty string both for a missing field and for a blank one.
std::string ArenaRankRewardPopup::text(const char* child) const {
    auto field = _currentlyMC ? _currentlyMC->getChild<TextField>(child) : nullptr;
    return field ? field->text() : std::string();
}

void ArenaRankRewardPopup::activate() {
    GeneralPopup::activate();
    Stage* stage = this->stage();
    if (!stage) return;
    // The listener holds the popup weakly, so it does not keep it alive. The lock inside then
    // holds it until onClickClose returns.
    std::weak_ptr<DisplayObject> self = ptr();
    stageClick_ = stage->listen(MouseEvent::CLICK, [this, self](Event&) {
        if (auto keep = self.lock()) {
            // Dropped before closing, so a further click cannot close the popup twice.
            stageClick_.dispose();
            onClickClose();
        }
    });
}

void ArenaRankRewardPopup::deactivate() {
    // The stage outlives the popup's turn on screen, so the listener has to go here as well as in
    // dispose.
    stageClick_.dispose();
    GeneralPopup::deactivate();
}

void ArenaRankRewardPopup::dispose() {
    stageClick_.dispose();
    GeneralPopup::dispose();
}

}  // namespace dvk
