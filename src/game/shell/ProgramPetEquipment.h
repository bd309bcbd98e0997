#pragma once
// The program's pets-and-equipment port: the strengthening entries answer
// with the strengthening screen, the level-up and unlocked-pet entries with
// the unlocked-pet notice.

#include "game/services/IPetEquipmentService.h"

namespace dvk {

class ProgramPetEquipment : public IPetEquipmentService {
public:
    void addLevelUpAfterBattle(std::int32_t level) override;
    bool showUnLockInfo(const std::string& petKindId) override;
    void addNeedShow(const std::string& petKindId) override;
    std::optional<std::string> takeNeedShow() override;

    void strengthenChangeTab(const std::string& itemId) override;
    void strengthenResult(bool success) override;
    void strengthenUpdateTime() override;
    void showStrengthenPopup() override;
};

}  // namespace dvk
