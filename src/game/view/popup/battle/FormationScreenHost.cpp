/*
 * Converts stage positions, object centres and scale into the root's terms for dragging and
 * dropping pets.
 */
#include "game/view/popup/battle/FormationScreenHost.h"

namespace dvk {

double FormationScreenHost::rootScale() const {
    if (!root) return 1;
    const double s = root->concatenatedMatrix().a;
    // A zero or negative scale also gives 1, so callers can divide by the result.
    return s > 0 ? s : 1;
}

Point FormationScreenHost::toRoot(Point stagePoint) const {
    return root ? root->globalToLocal(stagePoint) : stagePoint;
}

Point FormationScreenHost::centreInRoot(const DisplayObject& object) const {
    const Rect box = object.getBounds(root);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace dvk
