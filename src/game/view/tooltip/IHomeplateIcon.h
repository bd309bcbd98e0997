#pragma once
// What a plate over a map object offers its users: colours for a
// background and an outline. Building plates have neither and ignore both.

#include <cstdint>

namespace dvk {

class IHomeplateIcon {
public:
    virtual ~IHomeplateIcon() = default;
    virtual void setBackgroundColors(std::uint32_t top, std::uint32_t bottom) = 0;
    virtual void setOutlineColor(std::uint32_t color) = 0;
};

}  // namespace dvk
