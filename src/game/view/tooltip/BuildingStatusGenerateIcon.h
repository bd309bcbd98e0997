#pragma once
// The status plate the building view puts over a building.

#include "game/view/tooltip/AbstractBuildingHomeplateIcon.h"

namespace dvk {

class BuildingStatusGenerateIcon : public AbstractBuildingHomeplateIcon {
public:
    explicit BuildingStatusGenerateIcon(iso::IsoBuilding& building)
        : AbstractBuildingHomeplateIcon(building) {}
};

}  // namespace dvk
