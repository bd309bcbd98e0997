// The campaign's parts: the region maps in the root's PVE map layer with the
// HUD's buttons and registry, the overview, and the pre-battle box with the
// battle entry; the campaign entries of the screens port reach them.

#include "game/shell/ProgramCampaign.h"

#include "game/GameRootView.h"
#include "game/model/PveWorldMap.h"
#include "game/model/player/GameObjectManager.h"
#include "game/shell/ProgramParts.h"
#include "game/util/GameLog.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/battle/StartBattle.h"
#include "game/view/popup/pvemap/PVEWorldMapPopup.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"

namespace dvk {

// The box is looked up afresh on each call of this port. When instance() gives null the call is
// dropped, not kept for later, so the caller gets no sign that nothing was shown.
void CampaignPreBattle::showInfo(const BattleWorldOption& option) {
    if (auto box = StartBattle::instance()) box->showInfo(option);
}

void CampaignPreBattle::queue() {
    if (auto box = StartBattle::instance()) box->queue();
}

void CampaignPreBattle::startFight() {
    if (auto box = StartBattle::instance()) box->startFight();
}

// Fills two hosts with callbacks that hold this and look up hud and game only when they run. The
// game checks turn a battle start or a return home into a no-op once the destructor has reset
// game.
void ProgramParts::connectCampaign(double width, double height) {
    PveMapHost host;
    host.layer = rootView->pveMapContainer;
    host.stage = &stage;
    host.stageWidth = width;
    host.stageHeight = height;
    host.setHudState = [this](const std::string& s) { hud->setState(s); };
    host.prevButton = [this] { return hud->prevBtn(); };
    host.nextButton = [this] { return hud->nextBtn(); };
    host.registerNamed = [this](const std::string& name, const DisplayObjectPtr& object) {
        hud->pushChildMapWithName(name, object);
    };
    // Passes no third argument, where the battle result box's direct start passes true.
    host.startPve = [this](const std::string& mapId, bool replay) {
        if (game) game->world().startPve(mapId, replay);
    };
    host.goHome = [this] {
        if (game) game->world().enterMapWorld(WorldSwitcher::AREA_HOME, GUI::DEFAULT);
    };
    PveMapPopupManager::getInstance().attach(std::move(host));

    StartBattleHost box;
    box.enterBattleWorld = [this](const BattleWorldOption& option) {
        if (game) game->world().enterBattleWorld(option);
    };
    // The battle result box asks the same HUD check, so both boxes agree on whether a battle may
    // start.
    box.battleAllowed = [this] { return hud->istimeout(); };
    StartBattle::attach(std::move(box));
}

void ProgramScreens::openWorldMap() {
    if (auto overview = PVEWorldMapPopup::instance()) PopupManager::instance().addPopup(overview);
}

// Tries the overview's entry first, so the region opens just as if the player had clicked it, and
// falls back to the region's record. False means that neither knows the id; true after a click
// says only that the click was passed on.
bool ProgramScreens::openPveRegion(std::int32_t worldMapId) {
    auto overview = PVEWorldMapPopup::instance();
    // A null overview gives a null entry, so both cases go on to the lookup below.
    if (WorldMapUI* entry = overview ? overview->getWordMap(worldMapId) : nullptr) {
        entry->onClick();
        return true;
    }
    const PveWorldMap* region = GameObjectManager::getInstance().getPveWorldMapById(worldMapId);
    if (!region) return false;
    // Without its overview entry the region still opens by its name.
    PveMapPopupManager::getInstance().showSpecPopup(region->name);
    return true;
}

bool ProgramScreens::pveMapPageShown() const {
    return PveMapPopupManager::getInstance().currentlyPopup() != nullptr;
}

void ProgramScreens::pvePrevRegion() {
    // With no region page up there is nothing to turn, and the press is ignored.
    if (PVEMapPopup* map = PveMapPopupManager::getInstance().currentlyPopup()) map->onPrev();
}

void ProgramScreens::pveNextRegion() {
    if (PVEMapPopup* map = PveMapPopupManager::getInstance().currentlyPopup()) map->onNext();
}

void ProgramScreens::hidePveMapPages() {
    PveMapPopupManager::getInstance().hidePopups();
}

void ProgramScreens::pveRegionMapWon() {
    // A won map calls next(), not the onNext() that the HUD's button reaches.
    if (PVEMapPopup* map = PveMapPopupManager::getInstance().currentlyPopup()) map->next();
}

void ProgramScreens::refreshPveRegionButtons() {
    if (PVEMapPopup* map = PveMapPopupManager::getInstance().currentlyPopup())
        map->refreshButtons();
}

}  // namespace dvk
