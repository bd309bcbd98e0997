#include "game/view/popup/battle/FormationEditorPort.h"

#include "game/view/popup/PopupManager.h"
#include "game/view/popup/battle/zhenfaPopup.h"

namespace dvk {

void FormationEditorPort::openFormationEditor() {
    auto editor = zhenfaPopup::sharedInstance();
    editor->changeZhenFa();
    PopupManager::instance().addPopup(editor);
}

}  // namespace dvk
