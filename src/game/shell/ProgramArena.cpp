// The arena screen in the program: its challenges start the arena fight
// through the world switcher (the arena reply first, then the scene).
#include "game/Game.h"
#include "game/WorldSwitcher.h"
#include "game/shell/ProgramParts.h"
#include "game/view/popup/battle/ArenaPopup.h"

namespace dvk {

void ProgramParts::connectArena() {
    ArenaPopup::setStartFight(
        [this](const std::string& opponent, const std::vector<Value>& troops, bool uprank) {
            game->world().startPvpBattle(opponent, troops, uprank);
        });
}

}  // namespace dvk
