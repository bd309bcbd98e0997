/*
 * Keeps one island's clip in step with the player's progress. refresh compares the ids and passes
 * the result to setStatus, which starts the arrow's wait for a current island and changes the clip
 * only when the status is new. The swap goes through the map, which puts the new clip in the old
 * one's place, and the click listener then moves over to it.
 */
#include "game/view/popup/pvemap/IslandUI.h"

#include <cstdlib>

#include "game/model/Island.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/util/GameLog.h"
#include "game/view/popup/pvemap/PVEMapPopup.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

// Without a player or a campaign status this is 0, so islands with a positive id count as locked.
std::int32_t nowIslandId() {
    Player* p = GameObjectManager::getInstance().activePlayer();
    return p && p->pveBattleStatus ? p->pveBattleStatus->nowislandid : 0;
}

}  // namespace

IslandUI::IslandUI(const Island& island, ClipPtr placeholder, PVEMapPopup& map)
    : island_(island), mc_(std::move(placeholder)), map_(map) {
    // May swap mc_, so the name is registered only afterwards. A locked island leaves setStatus
    // before its listener is set, which is why the constructor sets one as well.
    refresh();
    listenForClick();
    map_.registerNamed("pve_island:" + island_.id, mc_);
}

IslandUI::~IslandUI() = default;

std::size_t IslandUI::pendingArrowTimers() const {
    std::size_t n = 0;
    for (const auto& t : arrowTimers_)
        if (t.pending()) ++n;
    return n;
}

void IslandUI::refresh() {
    const std::int64_t now = nowIslandId();
    // Compared as numbers, since as text "10" would come before "9".
    const std::int64_t id = std::strtoll(island_.id.c_str(), nullptr, 10);
    setStatus(id > now ? LOCKED : id == now ? CURRENT : PASSED);
}

std::string IslandUI::lookFor(const std::string& shownClass, int status) {
    const char* suffix = status == CURRENT ? "_Enable" : "_Passed";
    if (shownClass.find("Boss") != std::string::npos)
        return shownClass.substr(0, shownClass.find('_')) + suffix;
    return status == CURRENT ? "IslandEnable" : "IslandPassed";
}

void IslandUI::setStatus(int s) {
    if (s == CURRENT) {
        // Every assignment waits anew; the arrow goes onto the clip shown
        // when the wait ends.
        std::erase_if(arrowTimers_, [](const TimerHandle& t) { return !t.pending(); });
        arrowTimers_.push_back(
            Runtime::scheduler().timeout(ARROW_DELAY_MS, [this] { map_.showArrow(mc_, *this); }));
    }
    if (s == status_) return;
    status_ = s;
    if (s == LOCKED || !mc_) return;
    const std::string cls = lookFor(mc_->symbolName(), s);
    ClipPtr look = SymbolRegistry::global().createClip(cls);
    if (!look) {
        GameLog::printError("pve map: island ", island_.id, " has no look ", cls,
                            "; its clip stays");
        return;
    }
    look->stop();
    look->setPosition(mc_->x(), mc_->y());
    map_.replaceIslandClip(mc_, look, island_);
    mc_ = look;
    listenForClick();
}

void IslandUI::listenForClick() {
    // Lets go of the replaced clip before listening on the new one.
    click_.dispose();
    if (!mc_) return;
    mc_->setButtonMode(status_ != LOCKED && status_ != UNSET);
    mc_->setMouseChildren(false);
    click_ = mc_->listen(MouseEvent::CLICK, [this](Event&) { onClick(); });
}

void IslandUI::onClick() {
    // Locked islands carry the listener too, so the status is tested at the click.
    if (status_ == LOCKED || status_ == UNSET) return;
    map_.startBattleImedetiley(island_);
}

}  // namespace dvk
