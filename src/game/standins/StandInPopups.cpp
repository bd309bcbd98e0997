#include "game/standins/StandInPopups.h"

#include <string>

namespace dvk {

void StandInPopups::showExpansionOffer(int type, GridPoint point, std::function<void()>) {
    screens_.open(EXPANSION_OFFER, "type " + std::to_string(type) + " at " +
                                       std::to_string(point.x) + "," + std::to_string(point.y));
}

}  // namespace dvk
