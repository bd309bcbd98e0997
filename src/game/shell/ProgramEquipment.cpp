// The equipment screen in the program: its dragged pieces float in the
// root's cursor layer and its close button is published in the HUD's
// registry for the tutorial.
#include "game/GameRootView.h"
#include "game/shell/ProgramParts.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/EquipmentPopup.h"
#include "game/view/popup/TrainingPopup.h"
#include "game/view/popup/UnlockPetPopup.h"

namespace dvk {

void ProgramParts::connectEquipment() {
    FormationScreenHost host;
    host.root = rootView.get();
    host.cursorLayer = rootView->cursorContainer.get();
    host.stageWidth = stage.stageWidth();
    host.publish = [this](const std::string& name, DisplayObjectPtr object) {
        if (hud) hud->pushChildMapWithName(name, std::move(object));
    };
    EquipmentPopup::setHost(host);
    TrainingPopup::setHost(host);
    UnlockPetPopup::setHost(host);
}

}  // namespace dvk
