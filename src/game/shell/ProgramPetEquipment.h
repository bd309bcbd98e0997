#pragma once
// The program's pets-and-equipment port: the strengthening entries answer
// with the strengthening screen; the level-up and unlocked-pet entries still
// go to their stand-ins.

#include "game/services/IPetEquipmentService.h"

namespace dvk {

class StandInScreens;

class ProgramPetEquipment : public IPetEquipmentService {
public:
    explicit ProgramPetEquipment(StandInScreens& standIns) : standIns_(standIns) {}

    void addLevelUpAfterBattle(std::int32_t level) override;
    bool showUnLockInfo(const std::string& petKindId) override;
    void addNeedShow(const std::string& petKindId) override;
    std::optional<std::string> takeNeedShow() override;

    void strengthenChangeTab(const std::string& itemId) override;
    void strengthenResult(bool success) override;
    void strengthenUpdateTime() override;
    void showStrengthenPopup() override;

private:
    StandInScreens& standIns_;
};

}  // namespace dvk
