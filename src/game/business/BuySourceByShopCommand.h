#pragma once
// "UseEnergyProp": an energy item bought in the shop ("buy", by shop row) or
// used from the bag ("use", by item id).

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class BuySourceByShopCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "UseEnergyProp";
    explicit BuySourceByShopCommand(const std::string& id, const std::string& act = "buy")
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE),
                                        Value::object({{"itemid", id}, {"act", act}})) {}
};

}  // namespace dvk
