#pragma once
// Event types of the display tree and the stage (plain Events).

namespace dvk::display_event {

inline constexpr const char* ADDED = "added";                  // on the child, when added
inline constexpr const char* REMOVED = "removed";              // on the child, when removed
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";  // each object of a subtree
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* ENTER_FRAME = "enterFrame";  // each object on stage, then the stage
inline constexpr const char* RESIZE = "resize";           // stage: the window size changed
inline constexpr const char* FULL_SCREEN = "fullScreen";  // stage: data is the new state (bool)
inline constexpr const char* ACTIVATE = "activate";       // stage: the window got focus
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* MOUSE_LEAVE = "mouseLeave";  // stage: the pointer left the window
inline constexpr const char* RENDERED = "rendered";       // stage: a frame was drawn

}  // namespace dvk::display_event
