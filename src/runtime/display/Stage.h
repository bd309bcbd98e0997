#pragma once
// The root of the display tree: a logical stage (1024 by 768 by default)
// scaled into the window, with input routing and frame stepping.
//
// Each display frame (tick) the playheads advance first, then the
// enter-frame handlers run (every object on stage, then the stage); see
// Clip.h. renderChanges() then brings the frame buffer (window size) up to
// date: nothing is drawn when nothing changed, and when a few objects
// changed only the area they covered and cover now is redrawn. render()
// draws the whole frame. A DisplayDriver calls tick and renderChanges at
// the frame rate on the program's scheduler; tests call them directly or
// advance a virtual clock.
//
// Input is injected in stage (logical) coordinates; the window converts its
// pixels with windowToStage. The target of a mouse event is the deepest
// visible, mouse-enabled object under the pointer: shapes by their outline,
// bitmaps by bounds or opaque pixels, text fields by their box (see
// hitContent); masks cut hits too. An object with mouseEnabled off lets the
// pointer through to what lies below (its children stay targets); a
// container with mouseChildren off is the target of hits on its children.
// With no object under the pointer the stage itself is the target.

#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DamageTracker.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Renderer.h"

namespace dvk {

class Stage : public DisplayContainer {
public:
    explicit Stage(int width = 1024, int height = 768);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // The logical size (the device table may choose another one).
    void setStageSize(int width, int height);
    int windowWidth() const { return windowW_; }
    int windowHeight() const { return windowH_; }
    // The window's size in pixels; the stage is scaled uniformly into it
    // and centred. Sends RESIZE.
    void setWindowSize(int width, int height);
    double renderScale() const;
    Point renderOffset() const;
    Point windowToStage(Point windowPixel) const;

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }
    std::uint32_t backgroundColor() const { return background_; }
    void setBackgroundColor(std::uint32_t rgb);
    bool fullScreen() const { return fullScreen_; }
    // Sends FULL_SCREEN (the window follows through the driver).
    void setFullScreen(bool on);
    bool active() const { return active_; }

    // One display frame: playheads, then enter-frame handlers, then the
    // over/out state for what now lies under a pointer that did not move.
    void tick();
    // Display frames completed so far.
    std::uint64_t frameCount() const { return frames_; }
    // Draws the whole tree into the frame buffer (window size) and returns it.
    const BitmapDataPtr& render();
    // True when the frame buffer no longer shows the tree (something was
    // invalidated, a pixel buffer on stage was drawn into, the size changed).
    bool needsRender() const;
    // Redraws the damaged area only; false when nothing had to be drawn.
    bool renderChanges();
    // The device rectangles the last drawn frame redrew (the whole frame
    // after render()).
    const std::vector<Rect>& lastDamage() const { return lastDamage_; }
    // Frames drawn so far (whole or in part).
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    const BitmapDataPtr& frameBuffer() const { return frame_; }
    // Writes the frame, brought up to date first.
    bool writePng(const std::string& path);
    const RenderStats& lastRenderStats() const { return renderer_.stats; }

    // --- input (stage coordinates)
    void injectMouseMove(double x, double y);
    void injectMouseDown(double x, double y);
    void injectMouseUp(double x, double y);
    void injectMouseWheel(double x, double y, int delta);
    void injectMouseLeave();
    // Asks for the changes to be drawn and shown at once, not at the next
    // frame (a drag step); the driver takes the request on its next turn.
    void updateAfterEvent() { presentAsked_ = true; }
    bool presentAsked() const { return presentAsked_; }
    bool takePresentRequest() {
        bool asked = presentAsked_;
        presentAsked_ = false;
        return asked;
    }
    void injectKey(std::uint32_t keyCode, bool down, std::uint32_t charCode = 0);
    void injectActivate(bool active);
    // Modifier state used for the following events.
    void setModifiers(bool shift, bool ctrl, bool alt);

    // The deepest mouse target at a stage point (nullptr: none but the stage).
    DisplayObject* objectUnder(Point stagePoint);
    Point mousePosition() const { return mouse_; }
    bool handCursor() const;
    // Whether the system pointer shows over the window; custom cursors
    // hide it. The window applies it at each pump; headless runs only read it.
    bool systemPointerVisible() const { return systemPointer_; }
    void setSystemPointerVisible(bool on) { systemPointer_ = on; }
    DisplayObject* focus() const { return focus_.lock().get(); }
    void setFocus(const DisplayObjectPtr& obj) { focus_ = obj; }

    Rect contentBounds() const override;

private:
    int width_, height_, windowW_, windowH_;
    double frameRate_ = 35;
    std::uint32_t background_ = 0x000000;
    bool fullScreen_ = false, active_ = true;
    std::uint64_t frames_ = 0;
    bool presentAsked_ = false;
    BitmapDataPtr frame_;
    Renderer renderer_;
    DamageTracker damage_;
    std::vector<Rect> lastDamage_;
    std::uint64_t framesDrawn_ = 0;
    bool fullRedraw_ = true;  // the letterbox or the scale changed
    Point mouse_;
    bool buttonDown_ = false, shift_ = false, ctrl_ = false, alt_ = false;
    std::weak_ptr<DisplayObject> over_, pressed_, focus_;
    bool pressedStage_ = false;   // the press went to the stage itself
    bool pointerInside_ = false;  // the pointer is over the window
    bool systemPointer_ = true;
    DisplayObjectPtr hit(const DisplayObjectPtr& obj, Point stagePoint, const Matrix& parent);
    void sendMouse(const char* type, DisplayObject* target, int delta = 0,
                   DisplayObject* related = nullptr);
    void updateOver(const DisplayObjectPtr& target);
    Rect stageArea() const;
    void draw(const std::vector<Rect>& areas);
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace dvk
