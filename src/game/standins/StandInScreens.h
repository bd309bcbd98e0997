#pragma once
// Every screen the program opens that is not built yet: each opening is
// logged and shows a message box naming the screen; the calls that only
// prepare or refresh a screen are logged. The HUD's screens and the building
// action bar's screens reach these boxes through the program's screens
// (`ProgramScreens`) and the action bar's links.

#include <cstdint>
#include <string>
#include <vector>

namespace dvk {

enum class BuildingScreen;

class StandInScreens {
public:
    // The HUD's screens.
    static constexpr const char* EQUIPMENT = "Equipment screen";
    static constexpr const char* ARENA = "Arena screen";
    static constexpr const char* DAILY_REWARD = "Daily reward screen";
    static constexpr const char* GIFT_BAG = "Gift bag screen";
    static constexpr const char* CLEAN_TIME_QUEUE = "Time-queue clearing screen";
    // The event screens of the HUD's operations that no button calls.
    static constexpr const char* HORSE_RACE = "Horse race screen";
    static constexpr const char* ACTIVITY_RANK = "Activity rank screen";
    static constexpr const char* VIP_PRIVILEGE = "VIP privilege screen";
    static constexpr const char* VIP_BEGINNER = "VIP beginner screen";
    static constexpr const char* DAILY_LOGIN = "Daily login screen";
    // The map's screens.
    static constexpr const char* RAID = "Raid screen";

    // A screen opened: logged as "screen (not built yet): call", and a box
    // names the screen.
    void open(const char* screen, const std::string& call);
    // A building action bar's screen other than production.
    void openBuildingScreen(BuildingScreen screen);
    static const char* buildingScreenName(BuildingScreen screen);


    // The calls made, as "screen: call".
    const std::vector<std::string>& calls() const { return calls_; }

private:
    void called(const char* screen, const std::string& call, bool shows);

    std::vector<std::string> calls_;
};

}  // namespace dvk
