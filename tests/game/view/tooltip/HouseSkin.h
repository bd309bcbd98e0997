#pragma once
// Pictures of overlays over a house: the generated house skin put on a
// plain building entity, its anchor on the entity's spot and its box as
// high as the skin's anchor.

#include <string>

#include "iso/IsoBuilding.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::testing {

inline bool wearHouseSkin(iso::IsoBuilding& house) {
    auto& symbols = SymbolRegistry::global();
    if (!symbols.has("House_1_SW"))
        symbols.load(std::string(DVK_ART_DIR) + "/building/House_1_SW.anim");
    auto skin = std::dynamic_pointer_cast<DisplayContainer>(symbols.create("House_1_SW"));
    auto anchor = skin ? skin->getChildByName("grid") : nullptr;
    if (!anchor) return false;
    skin->setPosition(-anchor->x(), -anchor->y());
    house.setSprites({skin});
    house.setSize(64, 64, anchor->y());
    return true;
}

}  // namespace dvk::testing
