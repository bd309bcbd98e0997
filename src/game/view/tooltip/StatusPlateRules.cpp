/*
 * Picks the status plate for a building from its record, the map mode and the answer bubble, and
 * gives each plate its word. It keeps no state, so equal input gives an equal answer.
 */
#include "game/view/tooltip/StatusPlateRules.h"

#include "game/model/Building.h"
#include "game/model/player/PlayerBuilding.h"

namespace dvk {

const char* statusPlateKindWord(StatusPlateKind kind) {
    switch (kind) {
        case StatusPlateKind::Harvest:
            return "harvest";
        case StatusPlateKind::WaittingProducing:
            return "waittingProducing";
        default:
            return "";
    }
}

StatusPlateKind statusPlateKindFor(const PlayerBuilding* record, const std::string& mapMode,
                                   bool answerBubbleShown) {
    if (!record || answerBubbleShown || mapMode != "HOME") return StatusPlateKind::None;
    const Building* kind = record->building();
    if (!kind) return StatusPlateKind::None;
    const std::string& type = kind->type();
    // The farm is known by its item id, so it gets both plates whatever its type says. A house
    // gets one only when harvestable; waiting for production, it gets None.
    const bool farm = record->itemid() == PlayerBuilding::FARM_ITEM_ID;
    const std::string& state = record->state();
    if (state == PlayerBuilding::HARVESTABLE &&
        (farm || type == Building::GOVERNMENT || type == Building::HOUSE ||
         type == Building::INDUSTRY))
        return StatusPlateKind::Harvest;
    if (state == PlayerBuilding::WAITTING_PRODUCING && (farm || type == Building::INDUSTRY))
        return StatusPlateKind::WaittingProducing;
    return StatusPlateKind::None;
}

}  // namespace dvk
