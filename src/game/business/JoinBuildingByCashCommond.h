/*
 * Fixes its whole request at construction from the building record and a slot index, which is
 * passed on unchanged. The building's server id must therefore be set before the command is
 * created. It adds no reply handling of its own.
 */
#pragma once
// "JoinBuildingByCash": staffs an office slot of a government building for
// points.

#include "game/business/AbstractAmfCommand.h"
#include "game/business/MapCommandHelpers.h"

namespace dvk {

class JoinBuildingByCashCommond : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "JoinBuildingByCash";
    JoinBuildingByCashCommond(const PlayerBuilding& b, int slotIndex)
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                        Value::object({{"itemid", b.itemid()},
                                                       {"dataid", b.dataid()},
                                                       {"npcindex", mapcmd::buildingType(b)},
                                                       {"jobindex", slotIndex}})) {}
};

}  // namespace dvk
