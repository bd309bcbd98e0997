// The gamble screen and its exchange: the HUD's openers reach them through
// the screens port, and the draw's and exchange's replies redraw them
// through the popup port.

#include "game/shell/ProgramParts.h"
#include "game/view/popup/GambleExchangePopup.h"
#include "game/view/popup/GamblePopup.h"

namespace dvk {

void ProgramParts::connectGamble() {
    // A reply for a screen the run has not made has nothing to redraw: the
    // screen reads the player when it is first opened.
    popups.onUpdataGamble = [] {
        if (GamblePopup::made()) GamblePopup::instance()->updataGamble();
    };
    popups.onInitGambleExchange = [] {
        if (GambleExchangePopup::made()) GambleExchangePopup::instance()->initPetInfo();
    };
}

}  // namespace dvk
