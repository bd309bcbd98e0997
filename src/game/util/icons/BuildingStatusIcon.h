#pragma once
// An icon in the animated bubble over a building: the icon sits 2 pixels
// above the bubble's centre inside the bubble clip, so it moves with it.

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class BuildingStatusIcon : public DisplayContainer {
public:
    explicit BuildingStatusIcon(DisplayObjectPtr icon);
    ~BuildingStatusIcon() override;

    void active();
    void deactive();
    void dispose();

    const ClipPtr& bubble() const { return bubble_; }
    const DisplayObjectPtr& icon() const { return icon_; }

private:
    DisplayObjectPtr icon_;
    DisplayObjectPtr bg_;
    ClipPtr bubble_;
};

}  // namespace dvk
