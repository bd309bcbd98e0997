#pragma once
// "building/Buy": a building or prop bought in the shop and placed. The
// reply's server id goes onto the view's record and into the map's lookups.
// A reply without an id, or a failure, leaves the object without one: its
// deferred moves are dropped and the next load resyncs the player.

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

class BuyBuildingCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "building/Buy";
    BuyBuildingCommand(const std::string& shopRowId, const std::string& kind, MapObjectRefPtr view);

protected:
    void onSuccess(const Value& data) override;
    void onFailure(const Value& info) override;

private:
    MapObjectRefPtr view_;
};

}  // namespace dvk
