// The tutorial's pointers in the program: the tooltip and dialog layers,
// the HUD's registry and settings bar, the home stage and map, the game's
// cover, the HUD buttons a masked pointer unlocks, the campaign map's island
// arrow and the tutorial's own art library.
#include "game/Game.h"
#include "game/GameRootView.h"
#include "game/shell/ProgramParts.h"
#include "game/view/ViewFactory.h"
#include "game/view/gui/GUI.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameMap.h"
#include "game/view/popup/pvemap/PVEMapPopup.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "iso/IsoMapEntity.h"

namespace dvk {

void ProgramParts::connectTutorialPointers() {
    HelpPointerHost& host = tutorial.pointerHost();
    host.tooltipLayer = [this]() -> DisplayContainer* { return rootView->tooltipContainer.get(); };
    host.dialogLayer = [this]() -> DisplayContainer* { return rootView->dialogContainer.get(); };
    host.registryElement = [this](const std::string& name) {
        return hud ? hud->getChildWithName(name) : nullptr;
    };
    host.toggleSettings = [this] {
        if (hud) hud->onSettingsClick();
    };
    host.isoStage = [this]() -> iso::IsoStage* { return game ? game->isoStage() : nullptr; };
    host.firstMapObject = [this](const std::string& kind,
                                 const std::string& itemId) -> const IIsoMapEntity* {
        GameMap* map = game ? game->map() : nullptr;
        if (!map) return nullptr;
        const GameMap::EntityList found = kind == "building" ? map->getBuildingByItemId(itemId)
                                          : kind == "prop"   ? map->getPropByItemId(itemId)
                                                             : map->getGarbageByItemId(itemId);
        return found.empty() ? nullptr : found.front().get();
    };
    host.showCover = [this] {
        if (game) game->showMask();
    };
    host.hideCover = [this] {
        if (game) game->hideMask();
    };
    host.unlockButton = [this](const std::string& name) {
        if (!hud) return;
        if (DisplayObjectPtr button = hud->getChildWithName(name)) button->setMouseEnabled(true);
    };
    host.hidePveArrow = [] {
        if (PVEMapPopup* map = PveMapPopupManager::getInstance().currentlyPopup())
            map->hideArrowState();
    };
    host.loadArtLibrary = [](const std::string& url) { ViewFactory::instance().init(url); };
}

}  // namespace dvk
