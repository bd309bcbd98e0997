#pragma once
// The big screens the HUD and its controller open: the bag, the equipment,
// arena, daily-reward, training, gift-bag and quest screens, the campaign
// maps, the time-queue clearing screen, the event screens of the HUD's
// unbound operations and what a battle leaves to show. Each call prepares
// the screen and queues it.
// Default (no screens yet): nothing opens and every question answers
// "none", so the HUD runs without those subsystems.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace dvk {

class IGuiScreens {
public:
    virtual ~IGuiScreens() = default;
    // The bag (its lists rebuilt and new-item counters cleared first), the
    // equipment screen on its first tab, the arena, the daily reward, the
    // training and the gift-bag screen of an activity.
    virtual void openBag() {}
    virtual void openEquipment() {}
    virtual void openArena() {}
    virtual void openDailyReward() {}
    virtual void openTraining() {}
    virtual void openGiftBag(std::int32_t /*activityId*/) {}
    // The quest dialog with the showing quests of a quest giver.
    virtual void showQuests(const std::string& /*npc*/) {}
    // The campaign: the world map screen, a region's page (false when the
    // world map has no entry for it), the page shown now and its steps.
    virtual void openWorldMap() {}
    virtual bool openPveRegion(std::int32_t /*worldMapId*/) { return false; }
    virtual bool pveMapPageShown() const { return false; }
    virtual void pvePrevRegion() {}
    virtual void pveNextRegion() {}
    virtual void hidePveMapPages() {}
    // A campaign battle was won: the open region map redraws its islands for
    // the won map (nothing while none is open).
    virtual void pveRegionMapWon() {}
    // The HUD entered its map state: the shown region labels and shows the
    // previous and next buttons.
    virtual void refreshPveRegionButtons() {}
    // Clears a time queue's remaining time for points; `done` after.
    virtual void openCleanTimeQueue(std::int32_t /*queueId*/, const std::string& /*act*/,
                                    std::function<void()> /*done*/) {}
    // The event screens of the HUD's operations that no control calls: the
    // horse race, the activity rank, the VIP privileges and beginner offer,
    // the daily login board (the player's login day and whether an activity
    // runs) and the gamble screen or its exchange.
    virtual void openHorseRace() {}
    virtual void openActivityRank() {}
    virtual void openVipPrivilege() {}
    virtual void openVipBeginner() {}
    virtual void openDailyLogin(std::int32_t /*loginday*/, bool /*hasActivity*/) {}
    virtual void openGamble(bool /*exchange*/) {}
    // What a battle left to show: the next unlocked pet, whether its screen
    // accepts it (the player does not own it yet; then it is queued), and
    // the next level to celebrate.
    virtual std::optional<std::string> takeUnlockedPet() { return std::nullopt; }
    virtual bool showUnlockPet(const std::string& /*petId*/) { return false; }
    virtual std::optional<std::int32_t> takeLevelToCelebrate() { return std::nullopt; }
};

}  // namespace dvk
