/*
 * Puts pet ids and levels at the back of the waiting lists in UnlockPetPopup, and hands out the
 * pet ids from the front, one for each call.
 */
#include "game/shell/PetScreensPort.h"

#include "game/view/popup/UnlockPetPopup.h"

namespace dvk {

void PetScreensPort::addLevelUpAfterBattle(std::int32_t level) {
    UnlockPetPopup::instance().needShowLevelUpList.push_back(level);
}

bool PetScreensPort::showUnLockInfo(const std::string& petKindId) {
    return UnlockPetPopup::instance().showUnLockInfo(petKindId);
}

void PetScreensPort::addNeedShow(const std::string& petKindId) {
    UnlockPetPopup::instance().needShowList.push_back(petKindId);
}

std::optional<std::string> PetScreensPort::takeNeedShow() {
    if (!UnlockPetPopup::hasInstance()) return std::nullopt;
    auto& list = UnlockPetPopup::instance().needShowList;
    if (list.empty()) return std::nullopt;
    // Copied before pop_front, which destroys the element that front() refers to.
    std::string next = list.front();
    list.pop_front();
    return next;
}

}  // namespace dvk
