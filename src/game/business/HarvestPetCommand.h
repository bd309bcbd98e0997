#pragma once
// "Harvest": a pet recruited in a military building has been placed; the
// reply's server id goes onto the pet, which joins the player's pets.

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

class HarvestPetCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "Harvest";
    HarvestPetCommand(MapObjectRefPtr petView, MapObjectRefPtr buildingView);

protected:
    void onSuccess(const Value& data) override;

private:
    MapObjectRefPtr pet_;
};

}  // namespace dvk
