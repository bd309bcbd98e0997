#pragma once
// The program's popup queue with the stand-in answer of the one screen it
// cannot show yet: the land-expansion offer opens a box naming it.

#include "game/standins/StandInScreens.h"
#include "game/view/popup/PopupService.h"

namespace dvk {

class StandInPopups : public PopupService {
public:
    static constexpr const char* EXPANSION_OFFER = "Land expansion offer";

    explicit StandInPopups(StandInScreens& screens) : screens_(screens) {}

    // The offer is never bought, so the callback does not run.
    void showExpansionOffer(int type, GridPoint point, std::function<void()> callback) override;

    // The reply-driven entries the program's screens answer (set in the shell).
    void closeGiftBag() override {
        if (onCloseGiftBag) onCloseGiftBag();
    }
    std::function<void()> onCloseGiftBag;

private:
    StandInScreens& screens_;
};

}  // namespace dvk
