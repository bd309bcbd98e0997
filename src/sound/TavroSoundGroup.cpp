/*
 * Keeps members by pointer identity and passes a volume change on to each of them.
 */
#include "sound/TavroSoundGroup.h"

#include <algorithm>

namespace dvk {

bool TavroSoundGroup::remove(const SoundItemPtr& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
}

bool TavroSoundGroup::contains(const SoundItemPtr& item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
}

void TavroSoundGroup::setVolume(double v) {
    // Kept for volume() only: add() does not apply it, so a member that joins later needs its
    // volume set separately.
    volume_ = v;
    for (const auto& item : items_) {
        if (item->streaming())
            item->fadeTo(v, 1);
        else
            item->setTargetVolume(v);
    }
}

}  // namespace dvk
