#pragma once
// The program's screens port: each entry opens the screen the program has,
// and until a screen is built the stand-in box that names it.

#include "game/services/IGuiScreens.h"

namespace dvk {

class StandInScreens;

class ProgramScreens : public IGuiScreens {
public:
    explicit ProgramScreens(StandInScreens& standIns) : standIns_(standIns) {}

    void openBag() override;
    void openEquipment() override;
    void openArena() override;
    void openDailyReward() override;
    void openTraining() override;
    void openGiftBag(std::int32_t activityId) override;
    // The quest port's dialog.
    void showQuests(const std::string& npc) override;
    // The campaign: the overview and the region maps.
    void openWorldMap() override;
    bool openPveRegion(std::int32_t worldMapId) override;
    bool pveMapPageShown() const override;
    void pvePrevRegion() override;
    void pveNextRegion() override;
    void hidePveMapPages() override;
    void refreshPveRegionButtons() override;
    void pveRegionMapWon() override;
    void openCleanTimeQueue(std::int32_t queueId, const std::string& act,
                            std::function<void()> done) override;
    void openHorseRace() override;
    void openActivityRank() override;
    void openVipPrivilege() override;
    void openVipBeginner() override;
    void openDailyLogin(std::int32_t loginday, bool hasActivity) override;
    void openGamble(bool exchange) override;
    // The unlocked pets a battle left: taken from the pets-and-equipment
    // port's waiting list and shown as its notice, at once; and the levels
    // reached during it, one per call.
    std::optional<std::string> takeUnlockedPet() override;
    bool showUnlockPet(const std::string& petId) override;
    std::optional<std::int32_t> takeLevelToCelebrate() override;

private:
    StandInScreens& standIns_;
};

}  // namespace dvk
