#pragma once
// A pet picture dragged from a formation cell: a press starts listening to
// the whole stage; the first move makes a snapshot of the picture, drawn at
// the game root's scale, that floats centred on the pointer in the cursor
// layer; the release ends the listening and hands the snapshot (none when
// the pointer never moved) to the owner, after which it is discarded.

#include <functional>
#include <memory>

#include "game/view/popup/battle/FormationScreenHost.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

class Stage;

class PetDrag {
public:
    using Release = std::function<void(const std::shared_ptr<Bitmap>& snapshot, MouseEvent&)>;

    explicit PetDrag(const FormationScreenHost& host) : host_(host) {}
    ~PetDrag() { cancel(); }
    PetDrag(const PetDrag&) = delete;
    PetDrag& operator=(const PetDrag&) = delete;

    // Follows the pointer over `stage` until the release; `onFirstMove`
    // runs when the snapshot is made.
    void start(Stage& stage, DisplayObjectPtr picture, Release onRelease,
               std::function<void()> onFirstMove = {});
    // Stops listening and drops the snapshot without a release.
    void cancel();
    bool active() const { return moves_.active(); }
    const std::shared_ptr<Bitmap>& snapshot() const { return snapshot_; }

private:
    void onMove(MouseEvent& e);
    void onUp(MouseEvent& e);
    void centreOn(Point stagePoint);

    const FormationScreenHost& host_;
    std::weak_ptr<DisplayObject> picture_;
    Release onRelease_;
    std::function<void()> onFirstMove_;
    std::shared_ptr<Bitmap> snapshot_;
    ListenerHandle moves_, ups_;
};

}  // namespace dvk
