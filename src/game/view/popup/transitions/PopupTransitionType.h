#pragma once
// The names of the slides a popup can come and go with.

namespace dvk::PopupTransitionType {

inline constexpr const char* NONE = "PopupTransitionType.NONE";
inline constexpr const char* SLIDE_IN_LEFT_OUT_RIGHT =
    "PopupTransitionType.SLIDE_IN_LEFT_OUT_RIGHT";
inline constexpr const char* SLIDE_IN_RIGHT_OUT_RIGHT =
    "PopupTransitionType.SLIDE_IN_RIGHT_OUT_RIGHT";
inline constexpr const char* SLIDE_IN_DOWN_OUT_DOWN = "PopupTransitionType.SLIDE_IN_DOWN_OUT_DOWN";

}  // namespace dvk::PopupTransitionType
