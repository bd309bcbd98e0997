#pragma once
// Finds the map entity under the pointer and turns a press and a near
// release on it into a click of that entity. The pick is made at the press
// (the game runs on touch screens too): by tile owner first, then by the
// drawn pixels of the entities on the 7 x 7 tiles around the pointer, so the
// upper parts of tall buildings can be hit. Off during placement, while
// popups show, while the camera drags; the tutorial's enforced target wins.

#include <functional>
#include <memory>

#include "game/control/area/CameraController.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class MouseEvent;
namespace iso {
class IsoStage;
class IsoMapEntity;
class Tile;
}  // namespace iso

class DisplayObjectMouseController {
public:
    // A release this far (across plus down, stage pixels) from the press
    // still clicks.
    static constexpr double kClickDistance = 20;
    // The content pick looks this many tiles around the pointer's tile.
    static constexpr int kContentReach = 3;

    explicit DisplayObjectMouseController(iso::IsoStage& homeStage);
    ~DisplayObjectMouseController();
    DisplayObjectMouseController(const DisplayObjectMouseController&) = delete;
    DisplayObjectMouseController& operator=(const DisplayObjectMouseController&) = delete;

    MapInputGates gates;
    // True while the camera drags (none: never).
    std::function<bool()> cameraDragging;
    // The cursor stack's production-choice record and its clearing; the
    // cursor controller by default.
    std::function<bool()> hasProduceChoice;
    std::function<void()> removeAllCursors;
    // The expansion cover under the pointer: its price info hides when an
    // entity is picked and shows again at once when none is.
    std::function<void(bool show)> expansionPriceInfo;

    // Set by overlays that take their own clicks.
    bool isOverSpecialUI = false;
    // A further block of picking.
    bool isOnInterface = false;
    iso::IsoMapEntity* lastIsoMaoEntity() const;

    void start();
    void stop();
    bool started() const { return started_; }
    void dispose();
    // At every area state change, popup open and popup close.
    void applyEnablingRule();
    void setOverHud(bool over) { overHud_ = over; }
    // Marks the entity as the one under the pointer.
    void onOverIsoObject(iso::IsoMapEntity& entity);

    // The press and the release at stage points (what the listeners call).
    void press(Point stagePoint);
    void release(const MouseEvent& e);
    // Runs the pick at the stage's pointer and marks what it found.
    void pick();
    // The entity the pick rules find at the stage's pointer, without marks.
    iso::IsoMapEntity* findAtPointer();

private:
    bool gateClosed() const;
    iso::Tile* pointerTile() const;
    static bool qualifies(const iso::Tile* t);
    void forget();
    void remember(iso::IsoMapEntity& e);
    // Takes the pointer mark and the highlight off.
    static void unmark(iso::IsoMapEntity& e);

    iso::IsoStage& stage_;
    std::weak_ptr<iso::IsoMapEntity> last_;
    bool started_ = false, overHud_ = false;
    Point pressPoint_;
    ListenerHandle pressListener_, releaseListener_;
};

}  // namespace dvk
