/*
 * Tests for the smallest zoom by exact equality, without a tolerance; no source gives false.
 */
#include "game/view/tooltip/TownZoom.h"

namespace dvk {

bool TownZoom::atMinimum() const {
    return source_ && source_->curZoomValue() == source_->minZoom();
}

}  // namespace dvk
