#pragma once
// Key events, sent to the focused object (bubbling) or to the stage.
// The device's back key arrives as Escape.

#include <cstdint>

#include "runtime/Event.h"

namespace dvk {

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, std::uint32_t keyCode, std::uint32_t charCode = 0)
        : Event(std::move(type)), keyCode(keyCode), charCode(charCode) {}

    std::uint32_t keyCode;   // see Keys
    std::uint32_t charCode;  // the character typed, or 0
    bool shiftKey = false, ctrlKey = false, altKey = false;
};

namespace key {
inline constexpr std::uint32_t BACKSPACE = 8;
inline constexpr std::uint32_t TAB = 9;
inline constexpr std::uint32_t ENTER = 13;
inline constexpr std::uint32_t SHIFT = 16;
inline constexpr std::uint32_t CONTROL = 17;
inline constexpr std::uint32_t ESCAPE = 27;  // also the device's back key
inline constexpr std::uint32_t BACK = ESCAPE;
inline constexpr std::uint32_t SPACE = 32;
inline constexpr std::uint32_t LEFT = 37;
inline constexpr std::uint32_t UP = 38;
inline constexpr std::uint32_t RIGHT = 39;
inline constexpr std::uint32_t DOWN = 40;
inline constexpr std::uint32_t DELETE = 46;
// Letters are their upper-case codes ('A' = 65), digits '0' = 48.
}  // namespace key

}  // namespace dvk
