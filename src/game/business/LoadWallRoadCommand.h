#pragma once
// "LoadWallRoad": the server ids of a new player's starting roads and walls,
// matched to the road and wall views by tile. The reply comes before the
// home is laid out, so it is also kept and applied again to the views that
// the layout adds (applyPending), which would otherwise keep no server id.

#include <vector>

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

class LoadWallRoadCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "LoadWallRoad";
    LoadWallRoadCommand() : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()) {}

    // Gives the views of the kept reply their ids; returns how many took one.
    static int applyPending(const std::vector<MapObjectRefPtr>& roads,
                            const std::vector<MapObjectRefPtr>& walls);
    static void clearPending();
    static const Value& pending();

protected:
    void onSuccess(const Value& data) override;

private:
    static int apply(const Value& reply, const std::vector<MapObjectRefPtr>& roads,
                     const std::vector<MapObjectRefPtr>& walls);
};

}  // namespace dvk
