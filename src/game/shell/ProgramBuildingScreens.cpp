// The building screens as the program opens them: the action bar's
// production and recruiting, finish-now, upgrade and techs (the screens not built
// yet show the stand-in box that names them), the land covers' offer and the
// office staff screen of a government building's last steps.
#include "game/shell/ProgramParts.h"
#include "game/view/iso/map/BuildingViewLinks.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/MapObjectTexts.h"
#include "game/view/popup/BuildingUpGradePopup.h"
#include "game/view/popup/ExpansionPopup.h"
#include "game/view/popup/GovernmentStaffPopup.h"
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
    BuildingViewLinks::getInstance().showGovernmentStaff = [](GameIsoPlayerBuilding& view) {
        GovernmentStaffPopup::open(sharedAs<MapObjectRef>(view));
    };
}

}  // namespace dvk
