#pragma once
// The tutorial step ids and item ids the screens, the map and the HUD test
// (the new-player tutorial is help 901: steps 90101, 90102, ...). The
// tutorial's data is written against these.

#include <cstdint>

namespace dvk::TutorialSteps {

// The saved step that starts the new-player tutorial at its first step.
inline constexpr std::int32_t NEW_PLAYER = 90100;
inline constexpr std::int32_t FIRST = 90101;
// The equipment screen's info piece moves 90103 on to 90104; the shop shown
// at 90104 goes on at 90105; the pre-battle formation screen likewise.
inline constexpr std::int32_t EQUIP_PIECE = 90103;
inline constexpr std::int32_t OPEN_SHOP = 90104;
inline constexpr std::int32_t TILE_MARKER = 90104;
// The strengthening screen's bag cell at 90109 shows 90110.
inline constexpr std::int32_t STRENGTHEN_CELL = 90109;
// A campaign fight started at 90110 or 90119 stops the help first.
inline constexpr std::int32_t FIGHT_STOPS_A = 90110;
inline constexpr std::int32_t FIGHT_STOPS_B = 90119;
// The formation upgrade and the formation list ignore clicks up to 90110.
inline constexpr std::int32_t FORMATION_LOCKED_UNTIL = 90110;
inline constexpr std::int32_t BATTLE_INFO_PAGE = 90111;
// The pre-battle screen cannot close while pets are placed.
inline constexpr std::int32_t PLACE_PETS = 90114;
// The pet moved on the home map, and the pre-battle screen's close.
inline constexpr std::int32_t MOVE_PET = 90115;
inline constexpr const char* MOVED_PET_ITEM = "910101";
inline constexpr std::int32_t CHOOSE_FORMATION = 90117;
inline constexpr std::int32_t FORMATION_INFO_PAGE = 90118;
// The NPC friend's invade button stays through this step.
inline constexpr std::int32_t NPC_INVADE_BUTTON_UNTIL = 90117;
// A click on an NPC prop moves the help on up to this step.
inline constexpr std::int32_t NPC_PROP_UNTIL = 90118;
// From this step on a campaign fight checks the formation first.
inline constexpr std::int32_t FORMATION_CHECK_FROM = 90128;
// The battle map that shows the princess's help in its scene.
inline constexpr const char* PRINCESS_MAP = "1010102";
// The produced pets that move the new-player tutorial on.
inline constexpr const char* PRODUCED_PET_A = "910101";
inline constexpr const char* PRODUCED_PET_B = "920101";
// The pet the equipment screen selects for the new player.
inline constexpr const char* EQUIPMENT_PET = "940101";

}  // namespace dvk::TutorialSteps
