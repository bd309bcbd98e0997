// The battle scene of the program: it shows in the root's battle layer, puts
// its energy bar, skip button and numbers on the HUD layer and its captions
// on the cursor layer, and plays its music through the program's sound.
#include "game/GameRootView.h"
#include "game/business/command/others/StartGameBackgroundMusicCommand.h"
#include "game/business/command/others/StartGameBattleBackgroundMusicCommand.h"
#include "game/shell/ProgramParts.h"
#include "game/view/battle/BattleWorld.h"
#include "game/view/battle/FighterLibraries.h"
#include "game/view/popup/battle/ArenaPopup.h"

namespace dvk {

void ProgramParts::connectBattle(double, double) {
    fighterLibraries = std::make_unique<FighterLibraries>();
    BattleWorldHost host;
    host.stage = &stage;
    host.battleLayer = rootView->battleContainer.get();
    host.hud = rootView->hudContainer.get();
    host.cursorLayer = rootView->cursorContainer.get();
    host.libraries = fighterLibraries.get();
    host.fighterArt = [this](const std::string& kind) { return fighterLibraries->clipsOf(kind); };
    host.sound = &sound;
    host.arenaPhoto = [](const std::string& gameuid) { return ArenaPopup::photoOf(gameuid); };
    auto battleMusic = std::make_shared<StartGameBattleBackgroundMusicCommand>(sound);
    host.startBattleMusic = [battleMusic] { battleMusic->execute(); };
    host.startHomeMusic = [this] { StartGameBackgroundMusicCommand(sound).execute(); };
    battleWorld = std::make_unique<BattleWorld>(std::move(host));
    rootView->setBattleWorldView(battleWorld->view());
}

}  // namespace dvk
