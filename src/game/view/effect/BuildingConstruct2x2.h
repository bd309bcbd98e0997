#pragma once
// The dust clip played under a building that was moved: one clip for the
// run, put at the bottom of the building's picture (under its skin), shown
// and played from its first frame; on reaching its 14th frame it stops
// there and hides until it is played again.

#include <memory>

#include "iso/IsoMapEntity.h"
#include "runtime/display/Clip.h"

namespace dvk {

class BuildingConstruct2x2 {
public:
    static constexpr const char* ART = "dvk.effect.BuildingConstruct2x2";
    static constexpr int kLastFrame = 14;

    // The run's one clip.
    static BuildingConstruct2x2& shared();

    BuildingConstruct2x2();

    void playUnder(iso::IsoMapEntity& building);

    // None when the art lacks the clip.
    const ClipPtr& clip() const { return clip_; }

private:
    void onFrame();

    ClipPtr clip_;
    ListenerHandle frames_;
};

}  // namespace dvk
