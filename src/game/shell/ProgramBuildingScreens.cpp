// The building screens as the program opens them: the action bar's
// production and recruiting, finish-now, upgrade and techs (the screens not built
// yet show the stand-in box that names them), and the land covers' offer.
#include "game/shell/ProgramParts.h"
#include "game/view/popup/BuildingUpGradePopup.h"
#include "game/view/popup/ExpansionPopup.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/popup/TechPopup.h"
#include "game/view/popup/WorkInProgressPopup.h"
#include "game/view/tooltip/BuildingClickTips.h"

namespace dvk {

void ProgramParts::openBuildingScreen(BuildingScreen screen, const MapObjectRefPtr& building) {
    switch (screen) {
        case BuildingScreen::Produce:
            ProducePopup::open(building);
            return;
        case BuildingScreen::Finish:
            WorkInProgressPopup::open(building);
            return;
        case BuildingScreen::Upgrade:
            BuildingUpGradePopup::open(building);
            return;
        case BuildingScreen::Tech:
            TechPopup::open();
            return;
        default:
            screens.openBuildingScreen(screen);
            return;
    }
}

void ProgramParts::connectBuildingScreens() {
    popups.setExpansionOffer([](int type, GridPoint point, std::function<void()> bought) {
        ExpansionPopup::open(type, point, std::move(bought));
    });
}

}  // namespace dvk
