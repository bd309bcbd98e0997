#pragma once
// "pet/Move": a pet placed or moved on the map; pets are named by kind.

#include "game/business/AbstractAmfCommand.h"
#include "game/model/player/AbstractGamePlayerAssectObject.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

class MovePetCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "pet/Move";
    explicit MovePetCommand(MapObjectRefPtr petView)
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                        Value::object({{"itemid", petView->record().itemid()},
                                                       {"iso_x", petView->gridX()},
                                                       {"iso_y", petView->gridY()},
                                                       {"itemtype", "pet"}})) {}
};

}  // namespace dvk
