#pragma once
// "building/Produce": starts a product. A pet product puts the new recruit
// on the map at once and lets the player place it.

#include <functional>

#include "game/business/AbstractAmfCommand.h"
#include "game/services/MapObjectRef.h"

namespace dvk {

struct Product;

class ProduceBuildingCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "building/Produce";
    ProduceBuildingCommand(const Product& product, MapObjectRefPtr buildingView,
                           std::function<void()> callback = {}, const std::string& upgradestr = "");

protected:
    void onSuccess(const Value& data) override;

private:
    const Product& product_;
    MapObjectRefPtr view_;
    std::function<void()> callback_;
};

}  // namespace dvk
