#pragma once
// The action ids a context menu entry of a map object carries.

namespace dvk::ContextMenuAction {

inline constexpr const char* MOVE = "ContextMenuAction.MOVE";
inline constexpr const char* ROTATE = "ContextMenuAction.ROTATE";
inline constexpr const char* SELL = "ContextMenuAction.SELL";
inline constexpr const char* UPGRADE = "ContextMenuAction.UPGRADE";
inline constexpr const char* MUG = "ContextMenuAction.MUG";
inline constexpr const char* SPEED_UP = "ContextMenuAction.SPEED_UP";
inline constexpr const char* FINISH_BUILDING = "ContextMenuAction.FINISH_BUILDING";
inline constexpr const char* VISIT_BANK = "ContextMenuAction.VISIT_BANK";

}  // namespace dvk::ContextMenuAction
