/*
 * Builds a function that finds a helped object by server id, trying buildings before garbage.
 */
#include "game/control/help/HelpObjectLookup.h"

#include "game/model/IHelp.h"
#include "game/view/iso/map/GameMap.h"
#include "iso/IsoMapEntity.h"

namespace dvk {

HelpObjectLookup helpObjectsOn(const GameMap& map) {
    // Holds the map by reference, so it must not outlive the map.
    return [&map](const std::string& dataid) -> IHelp* {
        if (auto* b = dynamic_cast<IHelp*>(map.getBuildingById(dataid).get())) return b;
        return dynamic_cast<IHelp*>(map.getGarbageById(dataid).get());
    };
}

}  // namespace dvk
