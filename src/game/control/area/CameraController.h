#pragma once
// Pans the home map by dragging: a press that began on the map and moves
// pans the view so the island follows the pointer, with the main container
// held inside a fixed window of offsets. `isDragging` tells the skin
// animation, the building pass and picking to hold still. It runs only in
// the interactive area states and, as a rule, while no modal popup is open.
// The wheel steps through the zoom levels.

#include <functional>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class DisplayObject;
class Stage;
namespace iso {
class IsoStage;
}

// What the camera and picking read of the world around the map; each hook
// has a default over the service ports.
struct MapInputGates {
    std::function<bool()> popupActive;          // default: the popup port
    std::function<bool()> currentPopupModal;    // default: true
    std::function<bool()> dialogActive;         // default: false
    std::function<bool()> loadingVisible;       // default: false
    std::function<std::string()> areaState;     // default: the area port
    std::function<bool()> inHelpingForNewUser;  // default: the quest port

    bool isPopupActive() const;
    bool isCurrentPopupModal() const;
    bool isDialogActive() const;
    bool isLoadingVisible() const;
    std::string state() const;
    bool newUserHelp() const;
};

class CameraController : public EventDispatcher {
public:
    static constexpr const char* ON_DRAGED = "ON_DRAGED";
    // Where the main container may be: x -256 .. 320, y -512 .. -128.
    static constexpr double kMinX = -256, kMaxX = 320, kMinY = -512, kMaxY = -128;
    // The press on the map runs before every other press listener there.
    static constexpr int kPressPriority = 2147483647;

    // `zoomLevels`: the map's zoom steps, smallest first (empty: no zoom).
    CameraController(iso::IsoStage& stage, std::vector<double> zoomLevels = {}, int zoomIndex = -1);
    ~CameraController() override;

    MapInputGates gates;
    // Screen size for the edge rule (the stage's size when 0).
    double screenWidth = 0, screenHeight = 0;
    // The game root: pointer points are taken in its coordinates (the
    // stage's when none).
    DisplayObject* root = nullptr;
    // True while an object is carried in placement; the camera then holds.
    std::function<bool()> placementMoving;
    // Hides the building action bar when a drag begins (none: no bar).
    std::function<void()> hideActionBar;
    // Told, at the start and at each zoom step, what the view can show over
    // the whole window at the zoom (in the main container's units), so that
    // the world under it is drawn that far.
    std::function<void(const Rect&)> coverArea;
    Rect visibleArea() const;

    // Listening for presses on (off while a popup is active).
    void start();
    void stop();
    bool started() const { return started_; }
    void dispose();
    // At every area state change, popup open and popup close.
    void applyEnablingRule();
    // The pointer entering or leaving the HUD.
    void setOverHud(bool over);

    bool isDragging() const { return dragging_; }
    // The pointer went down, moved to, came up at these stage points (what
    // the listeners call); `onMap`: the press began on the home stage.
    void pointerDown(Point stagePoint, bool onMap = true);
    void pointerMove(Point stagePoint);
    void pointerUp();
    void doPanto(double dx, double dy);
    // Re-applies the window after a full-screen switch.
    void setZoom() { doPanto(1, 1); }
    // One wheel notch: positive zooms in.
    void wheel(int delta);
    double zoomLevel() const;

private:
    Point toRoot(Point stagePoint) const;
    void announceArea();
    void endDrag();
    Stage* runtimeStage() const;

    iso::IsoStage& stage_;
    std::vector<double> levels_;
    int index_;
    bool started_ = false, dragging_ = false, pressOnMap_ = false, overHud_ = false;
    bool pressed_ = false;
    Point last_;
    ListenerGroup always_, presses_, drag_;
};

}  // namespace dvk
