#pragma once
// "building/Harvest": the avatar harvests a building; the reply says whether
// the harvest was perfect.

#include <functional>

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

class PlayerBuilding;

class HarvestBuildingCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "building/Harvest";
    using Callback = std::function<void(PlayerBuilding&, bool perfect)>;
    HarvestBuildingCommand(MapObjectRefPtr buildingView, Callback callback);

protected:
    void onSuccess(const Value& data) override;

private:
    MapObjectRefPtr view_;
    Callback callback_;
};

}  // namespace dvk
