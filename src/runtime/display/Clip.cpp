/*
 * Runs a clip's playhead over its frames and rebuilds the child list for the frame shown. Every
 * move, whether from advanceFrame or a goto call, ends in show(), which applies placement states
 * and keeps the children added by code. timeline_ tells the two kinds of children apart, so it
 * must hold a frame's objects before that frame is shown.
 */
#include "runtime/display/Clip.h"

#include <algorithm>

#include "runtime/Log.h"
#include "runtime/display/Stage.h"

namespace dvk {

Clip::Clip() {
    setWantsFrames(true);
}

// These placements carry no state, so show() leaves the children's matrix, alpha, visibility and
// colours alone.
int Clip::addFrame(std::vector<DisplayObjectPtr> children, std::string label) {
    ClipFrame f;
    f.label = std::move(label);
    for (auto& c : children) f.placements.push_back({std::move(c), std::nullopt});
    return addFrame(std::move(f));
}

int Clip::addFrame(ClipFrame frame) {
    for (const auto& p : frame.placements) timeline_.insert(p.object.get());
    frames_.push_back(std::move(frame));
    // The playhead is 0 only until the first frame arrives; later frames are appended without
    // moving it.
    if (current_ == 0) show(1);
    return totalFrames();
}

void Clip::setFrameLabel(int frame, std::string label) {
    if (frame >= 1 && frame <= totalFrames()) frames_[frame - 1].label = std::move(label);
}

DisplayObjectPtr Clip::removeFromTimeline(const DisplayObject* object) {
    for (auto& f : frames_)
        std::erase_if(f.placements,
                      [object](const FramePlacement& p) { return p.object.get() == object; });
    // Once forgotten here, the object counts as added by code if it is put back with addChild, and
    // then stays on every frame.
    timeline_.erase(object);
    return removeChild(object);
}

std::string Clip::currentLabel() const {
    for (int f = current_; f >= 1; --f)
        if (!frames_[f - 1].label.empty()) return frames_[f - 1].label;
    return {};
}

std::string Clip::currentFrameLabel() const {
    if (current_ < 1) return {};
    return frames_[current_ - 1].label;
}

std::vector<std::pair<int, std::string>> Clip::labels() const {
    std::vector<std::pair<int, std::string>> out;
    for (int i = 0; i < totalFrames(); ++i)
        if (!frames_[i].label.empty()) out.emplace_back(i + 1, frames_[i].label);
    return out;
}

int Clip::frameOfLabel(std::string_view label) const {
    for (int i = 0; i < totalFrames(); ++i)
        if (frames_[i].label == label) return i + 1;
    return 0;
}

const ClipFrame* Clip::frame(int n) const {
    if (n < 1 || n > totalFrames()) return nullptr;
    return &frames_[n - 1];
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    show(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    int f = frameOfLabel(label);
    if (!f) {
        log::error("Clip: no frame labelled " + std::string(label) + " in " + name());
        // An unknown label still stops the clip here, whereas gotoAndPlay leaves the playing state
        // as it was.
        playing_ = false;
        return;
    }
    gotoAndStop(f);
}

void Clip::gotoAndPlay(int frame) {
    show(frame);
    playing_ = true;
}

void Clip::gotoAndPlay(std::string_view label) {
    int f = frameOfLabel(label);
    if (!f) {
        log::error("Clip: no frame labelled " + std::string(label) + " in " + name());
        return;
    }
    gotoAndPlay(f);
}

void Clip::nextFrame() {
    playing_ = false;
    // Wraps past the end: in a 3-frame clip, frame 3 is followed by 1.
    if (totalFrames()) show(current_ >= totalFrames() ? 1 : current_ + 1);
}

void Clip::prevFrame() {
    playing_ = false;
    if (totalFrames()) show(current_ <= 1 ? totalFrames() : current_ - 1);
}

void Clip::notifyStage(bool added) {
    onStage_ = added;
    if (added)
        if (Stage* s = stage()) addedAt_ = s->frameCount();
    DisplayContainer::notifyStage(added);
}

void Clip::advanceFrame() {
    Stage* s = stage();
    if (!s || !onStage_) return;
    // Shown first in the frame now running: it advances from the next one.
    if (s->frameCount() == addedAt_) return;
    if (!playing_ || totalFrames() <= 1) {
        // A single frame is already the last, so the end action applies without any move.
        if (playing_ && totalFrames() == 1 && endAction_ != EndAction::Loop) {
            playing_ = false;
            if (endAction_ == EndAction::StopAndHide) setVisible(false);
        }
        return;
    }
    if (current_ < totalFrames()) {
        show(current_ + 1);
        // The end action takes effect on arrival: a 3-frame clip stops in the same step that shows
        // frame 3.
        if (current_ == totalFrames() && endAction_ != EndAction::Loop) {
            playing_ = false;
            if (endAction_ == EndAction::StopAndHide) setVisible(false);
        }
        return;
    }
    // Reached when playing from the last frame: a looping clip wraps, while one set playing again
    // there stops once more.
    if (endAction_ == EndAction::Loop) {
        show(1);
    } else {
        playing_ = false;
        if (endAction_ == EndAction::StopAndHide) setVisible(false);
    }
}

void Clip::show(int frame) {
    if (frames_.empty()) return;
    frame = std::clamp(frame, 1, totalFrames());
    // The frame being left, which need not be the one numbered just before; states are compared
    // against it.
    const ClipFrame* prev = current_ >= 1 ? &frames_[current_ - 1] : nullptr;
    current_ = frame;
    const ClipFrame& f = frames_[frame - 1];
    std::vector<DisplayObjectPtr> next;
    next.reserve(f.placements.size());
    for (const auto& p : f.placements) {
        next.push_back(p.object);
        if (!p.state) continue;
        const PlacementState* before = nullptr;
        if (prev)
            for (const auto& q : prev->placements)
                if (q.object == p.object) before = q.state ? &*q.state : nullptr;
        bool wasShown =
            before ||
            (prev && std::any_of(prev->placements.begin(), prev->placements.end(),
                                 [&](const FramePlacement& q) { return q.object == p.object; }));
        if (prev == &f) continue;  // same frame again: leave what scripts changed
        // Equal states in both frames leave script changes standing: an alpha set to 0.5 by code
        // survives if both placements say 1. If any part differs, all four properties are set
        // again.
        if (!wasShown || !before || !(*before == *p.state)) {
            p.object->setMatrix(p.state->matrix);
            p.object->setAlpha(p.state->alpha);
            p.object->setVisible(p.state->visible);
            p.object->setColorTransform(p.state->colors);
        }
    }
    // Children added by code go last, which keeps them above the frame's own and in their existing
    // order.
    for (const auto& c : children())
        if (!timeline_.count(c.get())) next.push_back(c);
    replaceChildren(std::move(next));
}

}  // namespace dvk
