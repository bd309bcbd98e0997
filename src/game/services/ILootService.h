#pragma once
// Loot drops on the home map: the icon that bounces out of an entity and
// flies to the HUD.
// Default (no loot layer yet): no icon is shown.

#include <cstdint>
#include <string>

#include "game/services/IIsoMapEntity.h"

namespace dvk {

struct LootItem {
    std::int32_t quantity = 0;
    std::string itemId;
    std::string collectionItemId;
};

class ILootService {
public:
    virtual ~ILootService() = default;
    // Makes the icon of the drop at an isometric position (that of its
    // source entity when it was raised) and adds it to the loot layer.
    virtual void showLootIcon(const LootItem& /*item*/, double /*x*/, double /*y*/, double /*z*/) {}
};

}  // namespace dvk
