/*
 * Builds its whole request from the building record at construction, so the building must already
 * have its server id by then; an id assigned later would not reach the server. It adds no reply
 * handling.
 */
#pragma once
// "building/SpeedUp": finishes a production at once for points.

#include "game/business/AbstractAmfCommand.h"
#include "game/business/MapCommandHelpers.h"

namespace dvk {

class HarvestByCashCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "building/SpeedUp";
    explicit HarvestByCashCommand(const PlayerBuilding& b)
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                        Value::object({{"itemid", b.itemid()},
                                                       {"dataid", b.dataid()},
                                                       {"itemtype", mapcmd::buildingType(b)}})) {}
};

}  // namespace dvk
