/*
 * Opens the formation screens from shared popup instances; each is put into the wanted state
 * before it is queued, since a shared instance can still hold the state of its last use.
 */
#include "game/view/popup/battle/FormationEditorPort.h"

#include "game/view/popup/PopupManager.h"
#include "game/view/popup/PopupPriorities.h"
#include "game/view/popup/battle/StartBattlePopupInfoPopup.h"
#include "game/view/popup/battle/zhenfaPopup.h"

namespace dvk {

void FormationEditorPort::openFormationEditor() {
    auto editor = zhenfaPopup::sharedInstance();
    editor->changeZhenFa();
    PopupManager::instance().addPopup(editor);
}

void FormationEditorPort::openDefaultFormation() {
    auto popup = StartBattlePopupInfoPopup::sharedInstance();
    popup->changeMode(2);
    PopupManager::instance().addPopup(popup, true, {}, PopupPriorities::IMMEDIATE);
}

}  // namespace dvk
