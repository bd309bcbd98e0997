#pragma once
// What the prices and yields of records need of the player: the current value
// of an owned technology (the entry of its owned level). The player implements it.

#include <cstdint>
#include <optional>

namespace dvk {

class IPlayerTechs {
  public:
    virtual ~IPlayerTechs() = default;
    // The current value of the technology, or nothing when it is not owned.
    virtual std::optional<double> currentTechValue(std::int32_t techId) const = 0;
};

}  // namespace dvk
