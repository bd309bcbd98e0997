// The equipment screens in the program: the equipment screen's dragged
// pieces float in the root's cursor layer, the strengthening screen's rising
// texts too, and their buttons are published in the HUD's registry for the
// tutorial. The pets-and-equipment port answers with the strengthening
// screen.
#include "game/GameRootView.h"
#include "game/shell/ProgramParts.h"
#include "game/shell/ProgramPetEquipment.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/EquipmentPopup.h"
#include "game/view/popup/EquipmentStrengthenPopup.h"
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
    EquipmentStrengthenPopup::setHost(host);
    TrainingPopup::setHost(host);
    UnlockPetPopup::setHost(host);
}

// The unlocked-pet notice keeps both waiting lists: pets to announce and
// levels whose effect is due after a battle.
void ProgramPetEquipment::addLevelUpAfterBattle(std::int32_t level) {
    UnlockPetPopup::instance().needShowLevelUpList.push_back(level);
}

bool ProgramPetEquipment::showUnLockInfo(const std::string& petKindId) {
    return UnlockPetPopup::instance().showUnLockInfo(petKindId);
}

void ProgramPetEquipment::addNeedShow(const std::string& petKindId) {
    UnlockPetPopup::instance().needShowList.push_back(petKindId);
}

std::optional<std::string> ProgramPetEquipment::takeNeedShow() {
    // Nothing waits while the notice was never built.
    if (!UnlockPetPopup::hasInstance()) return std::nullopt;
    auto& list = UnlockPetPopup::instance().needShowList;
    if (list.empty()) return std::nullopt;
    std::string next = list.front();
    list.pop_front();
    return next;
}

void ProgramPetEquipment::strengthenChangeTab(const std::string& itemId) {
    EquipmentStrengthenPopup::instance().changeTab(itemId);
}

void ProgramPetEquipment::strengthenResult(bool success) {
    EquipmentStrengthenPopup::instance().isSuccess(success);
}

void ProgramPetEquipment::strengthenUpdateTime() {
    EquipmentStrengthenPopup::instance().updatetime();
}

void ProgramPetEquipment::showStrengthenPopup() {
    EquipmentStrengthenPopup::queue();
}

}  // namespace dvk
