// Panning, picking and the cursors as the program connects them: the popup
// and dialog queues, the loading overlay, the area state and the HUD state.
#include "game/GameRootView.h"
#include "game/control/area/AreaController.h"
#include "game/control/cursor/CursorController.h"
#include "game/shell/ProgramParts.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/popup/PopupEvent.h"
#include "game/view/popup/PopupManager.h"

namespace dvk {

void ProgramParts::connectMapInput() {
    MapInputGates gates;
    gates.popupActive = [] { return PopupManager::instance().isActive(); };
    gates.currentPopupModal = [] {
        const PopupProperties* p = PopupManager::instance().currentPopupProperties();
        return !p || p->modal;
    };
    gates.dialogActive = [] { return DialogManager::instance().isActive(); };
    gates.loadingVisible = [this] {
        return rootView->areaLoadingScreen && rootView->areaLoadingScreen->visible();
    };
    // The area controller's state while it has one (placing, clearing);
    // the root's otherwise (before the first map, in a battle).
    gates.areaState = [this] {
        std::string s = area ? area->areaState() : std::string();
        return s.empty() ? rootView->areaState() : s;
    };
    homeMap.setGates(gates);
    CursorController::instance().popupActive = gates.popupActive;

    auto& popupManager = PopupManager::instance();
    listeners_ +=
        popupManager.listen(PopupEvent::OPEN, [this](Event&) { homeMap.applyEnablingRules(); });
    listeners_ +=
        popupManager.listen(PopupEvent::CLOSE, [this](Event&) { homeMap.applyEnablingRules(); });
    auto areaState = std::move(rootView->onAreaState);
    rootView->onAreaState = [this, areaState](const std::string& s) {
        if (areaState) areaState(s);
        if (area) area->setState(s);
        homeMap.applyEnablingRules();
    };
    auto hudState = std::move(rootView->onHudState);
    rootView->onHudState = [hudState](const std::string& s) {
        if (hudState) hudState(s);
        CursorController::instance().onHudStateChange(s);
    };
}

}  // namespace dvk
