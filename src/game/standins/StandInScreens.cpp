#include "game/standins/StandInScreens.h"

#include "game/services/GameServices.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "runtime/Log.h"

namespace dvk {

// Only the calls that open a screen show a box; the ones that prepare or
// refresh one are logged.
void StandInScreens::called(const char* screen, const std::string& call, bool shows) {
    calls_.push_back(std::string(screen) + ": " + call);
    log::info(std::string(screen) + " (not built yet): " + call);
    if (shows) services().messages().showMessage(screen, nullptr);
}

void StandInScreens::open(const char* screen, const std::string& call) {
    called(screen, call, true);
}

const char* StandInScreens::buildingScreenName(BuildingScreen s) {
    switch (s) {
        case BuildingScreen::Produce:
            return "Production screen";
        case BuildingScreen::Smelt:
            return "Smelting screen";
        case BuildingScreen::Tech:
            return "Research screen";
        case BuildingScreen::Training:
            return "Training screen";
        case BuildingScreen::Finish:
            return "Finish-now screen";
        case BuildingScreen::Upgrade:
            return "Upgrade screen";
    }
    return "Building screen";
}

void StandInScreens::openBuildingScreen(BuildingScreen screen) {
    open(buildingScreenName(screen), "action bar");
}

void StandInScreens::strengthenChangeTab(const std::string& itemId) {
    called(STRENGTHEN, "changeTab " + itemId, false);
}

void StandInScreens::strengthenResult(bool success) {
    called(STRENGTHEN, std::string("result ") + (success ? "success" : "failure"), false);
}

void StandInScreens::strengthenUpdateTime() {
    called(STRENGTHEN, "updatetime", false);
}

void StandInScreens::showStrengthenPopup() {
    called(STRENGTHEN, "show", true);
}

}  // namespace dvk
