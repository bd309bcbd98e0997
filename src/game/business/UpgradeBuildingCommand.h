#pragma once
// "building/Upgrade": raises the building's level at once; the reply's
// building record then overwrites the record's fields.

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

class UpgradeBuildingCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "building/Upgrade";
    explicit UpgradeBuildingCommand(MapObjectRefPtr buildingView);

protected:
    void onSuccess(const Value& data) override;

private:
    MapObjectRefPtr view_;
};

}  // namespace dvk
