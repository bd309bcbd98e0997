#pragma once
// "user/ExtendMap": opens the 8 x 8 land block at an origin. The props and
// garbage standing in the block take the server ids of the reply.

#include <functional>
#include <vector>

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"
#include "iso/GridPoint.h"

namespace dvk {

class ExpansionMapCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "user/ExtendMap";
    static constexpr int EXPASION_GRID_WIDTH = 8;
    static constexpr int EXPASION_GRID_HEIGHT = 8;
    ExpansionMapCommand(GridPoint origin, std::function<void()> callback);

protected:
    void onSuccess(const Value& data) override;

private:
    GridPoint origin_;
    std::function<void()> callback_;
    std::vector<MapObjectRefPtr> props_;
    std::vector<MapObjectRefPtr> garbages_;
    bool sawRoad_ = false;
};

}  // namespace dvk
