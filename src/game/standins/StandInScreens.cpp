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

// Production, finish-now, upgrade and research have their screens; the
// action bar reaches these boxes for the rest only.
const char* StandInScreens::buildingScreenName(BuildingScreen s) {
    switch (s) {
        case BuildingScreen::Smelt:
            return "Smelting screen";
        case BuildingScreen::Training:
            return "Training screen";
        default:
            return "Building screen";
    }
}

void StandInScreens::openBuildingScreen(BuildingScreen screen) {
    open(buildingScreenName(screen), "action bar");
}

}  // namespace dvk
