#pragma once
// "building/Buy" of an object placed on the map, which gives the purchase
// back when the server refuses it or answers without a server id.

#include <functional>

#include "game/business/BuyBuildingCommand.h"

namespace dvk {

class PlacedPurchaseCommand : public BuyBuildingCommand {
public:
    PlacedPurchaseCommand(const std::string& shopRowId, const std::string& kind,
                          MapObjectRefPtr view, std::function<void()> giveBack)
        : BuyBuildingCommand(shopRowId, kind, view),
          view_(std::move(view)),
          giveBack_(std::move(giveBack)) {}

protected:
    void onSuccess(const Value& data) override;
    void onFailure(const Value& info) override;

private:
    void refuse();

    MapObjectRefPtr view_;
    std::function<void()> giveBack_;
};

}  // namespace dvk
