#pragma once
// The 5 by 5 area chosen when invading a friend's map, in an allowed or a
// not-allowed look. Each look is drawn once per run from its symbol; every
// cover shows its own copy. It takes no pointer input.

#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk::iso {

class IsoInvadeCover : public IsoSprite {
public:
    // `hasBorder`: the not-allowed look is the one with a border.
    explicit IsoInvadeCover(bool hasBorder = false);

    // Changes the look only when the allowed state changes.
    void isAllowed(bool allowed);
    // On: the highlight glow; off: the enemy glow.
    void highLighted(bool on);
    void dispose();

    // 1: allowed, 0: not allowed.
    int status() const { return status_; }
    const std::shared_ptr<Bitmap>& snapshot() const { return snapshot_; }

private:
    std::shared_ptr<Bitmap> snapshot_;
    int status_ = 1;
    bool hasBorder_;
};

}  // namespace dvk::iso
