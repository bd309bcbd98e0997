#pragma once
// A plate over a player's building with the status bubble its state called
// for when the plate was made: the product's coin or essence icon when it
// is ready, the sleep icon while it waits for an order, the speed-up icon
// while it produces, else no bubble. The plate never changes its bubble;
// the building view replaces the plate. At the smallest zoom the bubble
// stops and hides while the plate stays.

#include <memory>

#include "game/util/icons/BuildingStatusIcon.h"
#include "game/view/tooltip/AbstractHomeplateIcon.h"
#include "iso/IsoBuilding.h"

namespace dvk {

class AbstractBuildingHomeplateIcon : public AbstractHomeplateIcon {
public:
    static constexpr double kResourceIconWidth = 28;

    explicit AbstractBuildingHomeplateIcon(iso::IsoBuilding& building);

    void deactive() override;
    void active() override;
    void dispose() override;

    // The bubble for the building's state now, or none.
    static std::shared_ptr<BuildingStatusIcon> createIcon(const PlayerBuilding* record);

    const std::shared_ptr<BuildingStatusIcon>& statusIcon() const { return bubble_; }

private:
    std::shared_ptr<DisplayContainer> holder_;
    std::shared_ptr<BuildingStatusIcon> bubble_;
};

}  // namespace dvk
