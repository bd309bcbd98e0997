#pragma once
// The pointer plumbing of a placement: while it runs, the other buildings
// and props and the static-hover and overlay layers leave the pointer alone;
// it hears pointer moves on the home stage and presses on the display stage.
// Subclasses supply what a move, a click and the cancel button do.

#include "game/control/area/ControllerBase.h"
#include "iso/GridPoint.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class GameIsoStage;
class GameMap;
class MouseEvent;
class Stage;

class AbstractMapObjectPlacementController : public ControllerBase {
public:
    AbstractMapObjectPlacementController(GameIsoStage& stage, Stage& displayStage);
    ~AbstractMapObjectPlacementController() override;

    void enter(Event* trigger) override;

    // The pointer is over a HUD button: presses and moves are not heard.
    virtual void onRollOverHudButton();
    virtual void onRollOutHudButton();
    bool placementEnabled() const { return placementEnabled_; }

    // The tile under a pointer event.
    GridPoint gridUnder(const MouseEvent& e) const;

    // Whether any placement keeps the map's objects from the pointer now.
    static bool objectsMuted() { return muted_ > 0; }

protected:
    // Ends the listening and gives the pointer back; safe to run again.
    void dispose() override;

    virtual void onMouseDown(MouseEvent& e);
    virtual void onMouseUp(MouseEvent& e);
    virtual void onMouseLeave(Event& e);
    // Without an event: a step at the given cell.
    virtual void onMouseMove(MouseEvent* e);
    virtual void onClick(MouseEvent& e);
    virtual void onClickCancelButton();

    void listenMoves(bool on);
    void listenPresses(bool on);
    void listenRelease(bool on);

    GameIsoStage* stage() const { return stage_; }
    GameMap* map() const { return map_; }
    Stage& displayStage() const { return display_; }
    Point pressPoint() const { return press_; }

private:
    void setObjectsPointer(bool on);

    GameIsoStage* stage_;
    GameMap* map_;
    Stage& display_;
    Point press_;
    bool placementEnabled_ = true;
    bool muting_ = false;
    ListenerHandle moves_, presses_, release_, leave_;
    // Placements that keep the objects muted; a placement that ends after
    // the next one began leaves them muted.
    static int muted_;
};

}  // namespace dvk
