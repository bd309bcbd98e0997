#pragma once
// The status plate of one building view, as the view drives it:
//   show(kind)   after each state change, when the action bar hides and when
//                a move ends (the kind from statusPlateKindFor); a plate of
//                the same kind stays, another kind replaces it, None removes it;
//   hide()       when the state changes, a move starts, the action bar
//                selects the building, it is harvested or removed;
//   deactive()/active()  while the building is made invisible and back;
//   setAlpha(a)  with the view's own alpha (0.5 while queued for work).
// The plate stands on the building's stage's overlay layer and follows the
// building by itself.

#include <memory>

#include "game/view/tooltip/BuildingStatusGenerateIcon.h"
#include "game/view/tooltip/StatusPlateRules.h"

namespace dvk {

class BuildingStatusPlate {
public:
    explicit BuildingStatusPlate(iso::IsoBuilding& building) : building_(building) {}
    ~BuildingStatusPlate() { hide(); }
    BuildingStatusPlate(const BuildingStatusPlate&) = delete;
    BuildingStatusPlate& operator=(const BuildingStatusPlate&) = delete;

    void show(StatusPlateKind kind);
    void hide();
    void deactive();
    void active();
    void setAlpha(double alpha);

    // The plate shown, or null.
    const std::shared_ptr<BuildingStatusGenerateIcon>& plate() const { return plate_; }
    StatusPlateKind kind() const { return kind_; }

private:
    void putOnStage();

    iso::IsoBuilding& building_;
    std::shared_ptr<BuildingStatusGenerateIcon> plate_;
    StatusPlateKind kind_ = StatusPlateKind::None;
    double alpha_ = 1;
};

}  // namespace dvk
