#pragma once
// The pets-and-equipment port as the program answers it: the unlocked-pet
// notice and its two waiting lists (pets to announce, levels whose effect
// is due after a battle) come from `UnlockPetPopup`; the strengthening
// calls go on to the screen that answers them.

#include "game/services/IPetEquipmentService.h"

namespace dvk {

class PetScreensPort : public IPetEquipmentService {
public:
    explicit PetScreensPort(IPetEquipmentService& strengthening) : strengthening_(strengthening) {}

    void addLevelUpAfterBattle(std::int32_t level) override;
    bool showUnLockInfo(const std::string& petKindId) override;
    void addNeedShow(const std::string& petKindId) override;
    // Nothing waits while the notice was never built.
    std::optional<std::string> takeNeedShow() override;

    void strengthenChangeTab(const std::string& itemId) override {
        strengthening_.strengthenChangeTab(itemId);
    }
    void strengthenResult(bool success) override { strengthening_.strengthenResult(success); }
    void strengthenUpdateTime() override { strengthening_.strengthenUpdateTime(); }
    void showStrengthenPopup() override { strengthening_.showStrengthenPopup(); }

private:
    IPetEquipmentService& strengthening_;
};

}  // namespace dvk
