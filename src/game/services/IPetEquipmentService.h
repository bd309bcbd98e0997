#pragma once
// What the model and the commands ask of the pet and equipment screens.

#include <cstdint>
#include <string>

namespace dvk {

class IPetEquipmentService {
public:
    virtual ~IPetEquipmentService() = default;
    // A level reached during a battle, shown as a level-up effect after it.
    virtual void addLevelUpAfterBattle(std::int32_t level) = 0;
    // The strengthening screen: rebuild its list, show a result, restart its
    // cool-down display.
    virtual void strengthenChangeTab(const std::string& itemId) = 0;
    virtual void strengthenResult(bool success) = 0;
    virtual void strengthenUpdateTime() = 0;
};

}  // namespace dvk
