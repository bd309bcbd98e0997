/*
 * Answers from whichever record is set; with both set the Product wins. With neither set, the
 * duration is 0 and the texts are empty.
 */
#include "game/model/player/BuildingProduct.h"

#include "game/model/PetUpgradeCost.h"
#include "game/model/Product.h"

namespace dvk {

std::int32_t BuildingProduct::secondToOutput() const {
    if (product) return product->second_to_output;
    if (upgradeCost) return upgradeCost->second_to_output;
    return 0;
}

std::string BuildingProduct::type() const {
    return product ? product->type() : std::string();
}

std::string BuildingProduct::mapItemId() const {
    return product ? product->map_item_id : std::string();
}

}  // namespace dvk
