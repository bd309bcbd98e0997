#include "game/view/popup/battle/BattleRewardBox.h"

#include "game/services/GameServices.h"
#include "runtime/Log.h"

namespace dvk {

// Until the result box is drawn, a box names it so the end of a battle is
// never silent.
void queueBattleRewardBox() {
    log::info("Battle result box (not built yet)");
    services().messages().showMessage("Battle result box", nullptr);
}

}  // namespace dvk
