// The formation screens in the program: the editor floats its dragged pets
// in the root's cursor layer, publishes its parts in the HUD's registry for
// the tutorial; the pre-battle formation popup does the same, and both
// answer the formations port.
#include "game/Game.h"
#include "game/GameRootView.h"
#include "game/shell/ProgramParts.h"
#include "game/util/Singleton.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/battle/FormationEditorPort.h"
#include "game/view/popup/battle/StartBattlePopupInfoPopup.h"
#include "game/view/popup/battle/zhenfaPopup.h"

namespace dvk {

namespace {

struct ProgramFormationPort : Singleton<ProgramFormationPort> {
    static constexpr const char* kClassName = "dvk::ProgramFormationPort";
    explicit ProgramFormationPort(Guard g) : Singleton(g) {}
    FormationEditorPort port;
};

}  // namespace

void ProgramParts::connectFormations() {
    FormationScreenHost host;
    host.root = rootView.get();
    host.cursorLayer = rootView->cursorContainer.get();
    host.stageWidth = stage.stageWidth();
    host.publish = [this](const std::string& name, DisplayObjectPtr object) {
        if (hud) hud->pushChildMapWithName(name, std::move(object));
    };
    zhenfaPopup::setHost(host);
    host.enterBattleWorld = [this](const BattleWorldOption& option) {
        if (game) game->world().enterBattleWorld(option);
    };
    StartBattlePopupInfoPopup::setHost(host);
    services.setFormations(&ProgramFormationPort::createInstance().port);
}

}  // namespace dvk
