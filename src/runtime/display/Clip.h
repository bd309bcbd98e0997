#pragma once
// A container with a timeline: numbered frames (from 1), each with its own
// children, optional frame labels and an end action. Children added with
// addChild (not by a frame) stay on every frame.
//
// Frame convention: on each display frame the stage first advances the
// playhead of every playing clip on it, then runs the enter-frame handlers,
// then draws. A new clip shows frame 1 and first advances on the display
// frame after the one in which it was first on stage. Hence a handler that
// waits for the last frame of an n-frame clip sees it n-1 frames after the
// clip's first frame; a 1-frame clip is at its last frame at once.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/display/DisplayContainer.h"

namespace dvk {

// What the timeline sets on a child when the frame shows it.
struct PlacementState {
    Matrix matrix;
    double alpha = 1;
    bool visible = true;
    ColorTransform colors;
    bool operator==(const PlacementState&) const = default;
};

struct FramePlacement {
    DisplayObjectPtr object;
    // Applied when the object appears, or when it differs from the previous
    // frame's placement of the same object; nothing when unset.
    std::optional<PlacementState> state;
};

struct ClipFrame {
    std::string label;
    std::vector<FramePlacement> placements;
};

// What a playing clip does when it passes its last frame.
enum class EndAction {
    Loop,         // back to frame 1
    Stop,         // stays on the last frame
    StopAndHide,  // stays on the last frame and becomes invisible
};

class Clip : public DisplayContainer {
public:
    Clip();

    // Appends a frame; returns its number. The first frame shows at once.
    int addFrame(std::vector<DisplayObjectPtr> children = {}, std::string label = {});
    int addFrame(ClipFrame frame);
    void setFrameLabel(int frame, std::string label);
    // Takes the object out of every frame and off the clip for good, so that
    // no frame shows it again (an anchor the art marks with a child).
    DisplayObjectPtr removeFromTimeline(const DisplayObject* object);

    int currentFrame() const { return current_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    // The label of the current frame, or of the nearest labelled frame
    // before it ("" when none).
    std::string currentLabel() const;
    // The label of exactly the current frame ("" when none).
    std::string currentFrameLabel() const;
    // Frame numbers and labels in frame order.
    std::vector<std::pair<int, std::string>> labels() const;
    // The frame of a label, or 0 when no frame has it.
    int frameOfLabel(std::string_view label) const;
    const ClipFrame* frame(int n) const;

    bool playing() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frame numbers are clamped to 1..totalFrames; an unknown label leaves
    // the playhead (and logs).
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    // One frame on (wrapping to 1) and stop.
    void nextFrame();
    void prevFrame();

    EndAction endAction() const { return endAction_; }
    void setEndAction(EndAction a) { endAction_ = a; }

    void advanceFrame() override;

    // The library symbol this clip was made from ("" for a clip built in
    // code); a few screens choose a look by it.
    const std::string& symbolName() const { return symbolName_; }
    void setSymbolName(std::string name) { symbolName_ = std::move(name); }

protected:
    void notifyStage(bool added) override;

private:
    std::vector<ClipFrame> frames_;
    // Everything some frame places; other children were added by code and
    // stay (above the frame's own) whatever the frame.
    std::unordered_set<const DisplayObject*> timeline_;
    int current_ = 0;
    bool playing_ = true;
    // The stage's completed frame count when this clip joined the stage;
    // the playhead stays while the stage is still at that count.
    std::uint64_t addedAt_ = 0;
    bool onStage_ = false;
    EndAction endAction_ = EndAction::Loop;
    std::string symbolName_;
    void show(int frame);
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace dvk
