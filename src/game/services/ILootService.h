#pragma once
// Loot drops on the home map: the icon that bounces out of an entity and
// flies to the HUD.
// Default (no loot layer yet): every drop is taken and none is shown.

#include <cstdint>
#include <string>

#include "game/services/IIsoMapEntity.h"

namespace dvk {

// What a drop carries, as the model asks for it.
struct LootDrop {
    std::int32_t quantity = 0;
    std::string itemId;
    std::string collectionItemId;
};

class ILootService {
public:
    virtual ~ILootService() = default;
    // Whether a drop of this kind can be shown; one that cannot is logged by
    // the service and never scheduled (the caller's pay-out goes on).
    virtual bool canDrop(const LootDrop& /*drop*/) { return true; }
    // Makes the icon of the drop at an isometric position (that of its
    // source entity when it was raised) and adds it to the loot layer.
    virtual void showLootIcon(const LootDrop& /*drop*/, double /*x*/, double /*y*/, double /*z*/) {}
};

}  // namespace dvk
