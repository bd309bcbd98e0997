// The quests and the tutorial engine: what the tutorial's steps open and
// lock: its NPC speech, the campaign map (through the HUD's controller),
// the equipment screen, a campaign battle at once, a scripted battle, the
// soldier notice and the HUD buttons.
#include "game/control/gui/GuiController.h"
#include "game/shell/ProgramParts.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/NpcDialogPopup.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/UnlockSoliderPopup.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// Skips null elements, so lockHud can pass on whatever the HUD's getters return without testing
// each one.
void setMouse(const DisplayObjectPtr& element, bool on) {
    if (element) element->setMouseEnabled(on);
}

}  // namespace

void ProgramParts::connectQuests() {
    // The callbacks capture this object and read the game and HUD pointers when they run, not now.
    // They can therefore be set before either exists, and those that need one do nothing while it
    // is null.
    UserHelpHost& host = tutorial.host();
    host.showDialog = [this](const std::string& panel, const std::string& speech) {
        // One speech box serves all steps: the first speech creates it, later ones only rename it
        // and add their content.
        if (!npcDialog) npcDialog = Dialog::create<NpcDialogPopup>();
        npcDialog->setName(panel);
        npcDialog->addContent(speech);
        DialogManager::getInstance().adddialog(npcDialog, true);
    };
    host.removeDialog = [this] {
        // The box outlives its showing, so a non-null pointer does not mean it is on screen; the
        // manager is asked first.
        if (npcDialog && DialogManager::getInstance().holds(npcDialog.get()))
            DialogManager::getInstance().removeDialog(npcDialog);
    };
    host.openPveMap = [](std::int32_t island) {
        // Zero and negative numbers mean that no island is named: 3 is passed as 3, 0 as an empty
        // optional.
        GuiController::getInstance().openPveMap(island > 0 ? std::optional<std::int32_t>(island)
                                                           : std::nullopt);
    };
    host.openEquipment = [](const std::string& selection) {
        if (!selection.empty())
            log::info("tutorial: the equipment screen cannot select " + selection + " yet");
        // The prefix reaches the free function; plain services would be this class's member. The
        // screen opens whether or not a selection was given.
        dvk::services().screens().openEquipment();
    };
    host.openRewardSolider = [] {
        try {
            PopupManager::instance().addPopup(Popup::create<UnlockSoliderPopup>());
        } catch (const PopupArtError& e) {
            // Without its notice the step would wait for a close that never comes.
            log::error(std::string("tutorial: the soldier notice cannot show: ") + e.what());
            if (dvk::services().help().inHelpingForNewUser()) dvk::services().help().doNextStep();
        }
    };
    host.startPve = [this](const std::string& mapId) {
        if (game) game->world().startPve(mapId, false, true);
    };
    host.enterBattleWorld = [this](const BattleWorldOption& option) {
        if (game) game->world().enterBattleWorld(option);
    };
    host.lockHud = [this](bool locked, bool equipmentOnly) {
        if (!hud) return;
        const bool on = !locked;
        setMouse(hud->equipmentButton(), on);
        // With equipmentOnly the other buttons keep their state, and so does the HUD as a whole:
        // (true, true) turns off the equipment button alone.
        if (equipmentOnly) return;
        for (const DisplayObjectPtr& e :
             {hud->pveButton(), hud->bagButton(), hud->strengthenButton(), hud->buildButton(),
              hud->zfButton(), hud->returnHomeButton(), hud->showUIMC(), hud->hideUIMC(),
              hud->mainUILeft()})
            setMouse(e, on);
        // The left panel's children have a flag of their own, so it is switched along with the
        // panel's.
        if (auto left = std::dynamic_pointer_cast<DisplayContainer>(hud->mainUILeft()))
            left->setMouseChildren(on);
        // Only a full unlock touches the HUD's own flags; a lock leaves them as they are.
        if (!locked) {
            hud->setMouseEnabled(true);
            hud->setMouseChildren(true);
        }
    };
}

}  // namespace dvk
