#pragma once
// The pet and equipment screens as the model and the commands reach them.
// Default (no screens yet): nothing shows.

#include <cstdint>
#include <optional>
#include <string>

namespace dvk {

class IPetEquipmentService {
public:
    virtual ~IPetEquipmentService() = default;
    // A level reached during a battle, shown as a level-up effect after it.
    virtual void addLevelUpAfterBattle(std::int32_t /*level*/) {}
    // The notice of a pet kind a battle unlocked: true, with the notice
    // filled with the pet, when the player owns no pet of that kind; false
    // for none or an owned kind.
    virtual bool showUnLockInfo(const std::string& /*petKindId*/) { return false; }
    // The unlocked pets waiting to be shown (`needShowList`): the HUD takes
    // them, oldest first, once it leaves the battle state.
    virtual void addNeedShow(const std::string& /*petKindId*/) {}
    virtual std::optional<std::string> takeNeedShow() { return std::nullopt; }
    // The strengthening screen: rebuild its list, show a result, restart its
    // cool-down display, and queue it on its first piece.
    virtual void strengthenChangeTab(const std::string& /*itemId*/) {}
    virtual void strengthenResult(bool /*success*/) {}
    virtual void strengthenUpdateTime() {}
    virtual void showStrengthenPopup() {}
};

}  // namespace dvk
