#pragma once
// One map object follows a drag across the home map: each grid step is
// tested against the map and shown with the footprint cover; an owned
// object is placed by releasing it on an allowed spot, a new one from the
// shop with the yes/no tip. The placement ends in PLACED or CANCELED.
//
// Cancel puts an owned object back (or, when it never stood on the map,
// takes it off its tiles) and destroys a new one before CANCELED goes out,
// so that nothing touches the object after its outcome was handled.

#include <memory>
#include <vector>

#include "game/control/area/AbstractMapObjectPlacementController.h"
#include "game/control/area/AreaControllerPorts.h"
#include "game/control/area/MapObjectPlacementEvent.h"

namespace dvk {

namespace iso {
class IsoMapEntity;
}

class PlacingMapObjectController : public AbstractMapObjectPlacementController {
public:
    using EntityPtr = std::shared_ptr<iso::IsoMapEntity>;

    PlacingMapObjectController(GameIsoStage& stage, Stage& displayStage, PlacementPorts ports = {});
    ~PlacingMapObjectController() override;

    // A drag of the placed object is in progress (the camera holds still).
    static bool isMoving() { return moving_; }

    // Takes the object and the target building from the SELECTED event.
    void enter(Event* trigger) override;
    void place();
    void cancel();
    // Yes on the tip (new objects only).
    void confirm();
    // Drops the object from the stage without destroying it.
    void cancelBuy();
    // Turns the object clockwise to the next direction its record allows.
    void rotate();
    void clearHouseDefendedArray();

    const EntityPtr& mapObject() const { return object_; }
    void setMapObject(EntityPtr object) { object_ = std::move(object); }
    const EntityPtr& targetBuilding() const { return building_; }
    bool okToPlace() const { return ok_; }
    GridPoint oldPosition() const { return old_; }
    // Owned: a server id above 0; a pet always counts as owned.
    bool owned() const;

    void onRollOverHudButton() override;

protected:
    void dispose() override;
    void onMouseDown(MouseEvent& e) override;
    void onMouseUp(MouseEvent& e) override;
    void onMouseMove(MouseEvent* e) override;
    // An opening popup leaves the placement running.
    void onClickCancelButton() override {}

private:
    void step(const MouseEvent* e, GridPoint cell);
    bool pressOnObject(const MouseEvent& e) const;
    void toLayer(const char* layer);
    void hideTips();
    void hideCover();
    void sendOutcome(const char* type);
    void reskinRoadsOrWalls();

    PlacementPorts ports_;
    EntityPtr object_, building_;
    std::string homeLayer_;
    bool ok_ = false;
    GridPoint old_{-1, -1};
    std::vector<EntityPtr> houseDefended_;
    bool outcomeSent_ = false;
    static bool moving_;
};

}  // namespace dvk
