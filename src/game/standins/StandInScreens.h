#pragma once
// The formation and pet-equipment screens while they are not built: each
// call is logged and shows a message box naming the screen.

#include <string>
#include <vector>

#include "game/services/IFormationScreenService.h"
#include "game/services/IPetEquipmentService.h"

namespace dvk {

class StandInScreens : public IFormationScreenService, public IPetEquipmentService {
public:
    static constexpr const char* FORMATION = "Formation screen";
    static constexpr const char* STRENGTHEN = "Equipment strengthening screen";
    static constexpr const char* LEVEL_UP = "Level-up screen";

    void openDefaultFormation() override;
    void addLevelUpAfterBattle(std::int32_t level) override;
    void strengthenChangeTab(const std::string& itemId) override;
    void strengthenResult(bool success) override;
    void strengthenUpdateTime() override;
    void showStrengthenPopup() override;

    // The calls made, as "screen: call".
    const std::vector<std::string>& calls() const { return calls_; }

private:
    void called(const char* screen, const std::string& call, bool shows);

    std::vector<std::string> calls_;
};

}  // namespace dvk
