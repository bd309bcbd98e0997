// The battle result box reaches the HUD (its PVE time check, arena button
// and registry of named elements) and the campaign's direct start.

#include "game/shell/ProgramParts.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/battle/BattleResultLinks.h"

namespace dvk {

void ProgramParts::connectBattleResult() {
    BattleResultLinks links;
    links.battleAllowed = [this] { return hud->istimeout(); };
    links.askArena = [this] { hud->onPvpBtnClick(); };
    links.registerNamed = [this](const std::string& name, const DisplayObjectPtr& object) {
        hud->pushChildMapWithName(name, object);
    };
    // The tutorial's arrows come with its step engine; until then the
    // chest and the close button are found through the registry alone.
    links.startPveAtOnce = [this](const std::string& mapId, bool replay) {
        game->world().startPve(mapId, replay, true);
    };
    setBattleResultLinks(std::move(links));
}

}  // namespace dvk
