#pragma once
// The pet and equipment screens as the model and the commands reach them.
// Default (no screens yet): nothing shows.

#include <cstdint>
#include <string>

namespace dvk {

class IPetEquipmentService {
public:
    virtual ~IPetEquipmentService() = default;
    // A level reached during a battle, shown as a level-up effect after it.
    virtual void addLevelUpAfterBattle(std::int32_t /*level*/) {}
    // The strengthening screen: rebuild its list, show a result, restart its
    // cool-down display, and queue it on its first piece.
    virtual void strengthenChangeTab(const std::string& /*itemId*/) {}
    virtual void strengthenResult(bool /*success*/) {}
    virtual void strengthenUpdateTime() {}
    virtual void showStrengthenPopup() {}
};

}  // namespace dvk
