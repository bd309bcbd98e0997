#pragma once
// How urgently a popup wants the screen: IMMEDIATE shows the head of the
// queue at once over what is open; anything else waits its turn.

namespace dvk::PopupPriorities {

inline constexpr const char* IMMEDIATE = "PopupPriorities.IMMEDIATE";
inline constexpr const char* SEQUENTIAL = "PopupPriorities.SEQUENTIAL";

}  // namespace dvk::PopupPriorities
