#pragma once
// The tutorial pointers' tables: which arrow each pointing operation draws
// for a kind ("1", "2", ...), what the masked pointer of a HUD name unlocks
// first, and how a target name is read. Plain values, no display.

#include <cstdint>
#include <string>
#include <string_view>

namespace dvk {

// The four arrows: above the target, on its left, on its right, below it.
enum class PointerMaker { Up, Left, Right, Down, None };

// getCursorTarget: "1" up, "2" left, "3" down, any other up.
PointerMaker targetPointerOf(std::string_view kind);
// showhelpCursor: "1" up, "2" left, "3" right, any other down.
PointerMaker elementPointerOf(std::string_view kind);
// showhelpCursorInSelf: "1" up, "2" left, any other draws nothing.
PointerMaker inSelfPointerOf(std::string_view kind);
// The arrow's turn in degrees (the arrow's tip points at its origin).
double pointerTurnOf(PointerMaker maker);

// What a masked pointer at a HUD name (showMaskCusor) does first, and its
// kind. `unlock` names the HUD button that takes the mouse again (empty:
// none); `hidePveArrow` hides the campaign map's island arrow.
struct MaskedPointerRule {
    std::string kind;
    std::string unlock;
    bool hidePveArrow = false;
};
MaskedPointerRule maskedPointerRuleOf(std::string_view name);

// How a target name of a step or a screen is resolved, tested in this order.
enum class PointerTargetKind { Invader, Tile, MapObject, Settings, Hud };
struct PointerTarget {
    PointerTargetKind kind = PointerTargetKind::Hud;
    std::string name;
    // Invader: the game uid after ":"; MapObject: the item id after the last ":".
    std::string id;
    // MapObject: "building", "prop" or "garbage".
    std::string objectKind;
    // Tile: the grid cell of "tile_X_Y" (the text before any ":").
    std::int32_t x = 0, y = 0;
};
PointerTarget pointerTargetOf(std::string_view name);

}  // namespace dvk
