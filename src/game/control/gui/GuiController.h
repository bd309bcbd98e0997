#pragma once
// The one opener of the HUD's big screens: the shop, the bag, the equipment
// and strengthen screens and the campaign maps. Each prepares the screen's
// single instance and queues it; the strengthen screen first makes sure the
// player's strengthen queue is known.

#include <cstdint>
#include <optional>

#include "game/util/Singleton.h"

namespace dvk {

class IGuiScreens;

class GuiController : public Singleton<GuiController, SingletonFailure::Plain> {
public:
    static constexpr const char* kClassName = "dvk::GuiController";
    explicit GuiController(Guard g) : Singleton(g) {}

    // The screens port of the run.
    IGuiScreens& screens() const;

    // The menu index is not used.
    void openShopPopup(int menuIndex = 0);
    void openBagPopup(int menuIndex = 0);
    void openEquipmentPopup(int menuIndex = 0);
    void openStrengthenPopup(int menuIndex = 0);
    // The campaign page of the region listing the island (or the island
    // before it); without an island, the world map screen.
    void openPveMap(std::optional<std::int32_t> islandId = std::nullopt);
    void loadHome();
    void openAreaPopup() {}
    void openBattlePopup() {}
    void openGiftsPopup() {}
};

}  // namespace dvk
