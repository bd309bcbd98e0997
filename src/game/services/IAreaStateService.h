#pragma once
// What the model reads of the home-map control: the interaction state of the
// shown map and the player whose map is shown.

#include <string>

namespace dvk {

class Player;

class IAreaStateService {
public:
    static constexpr const char* NEIGHBOR = "NEIGHBOR";
    virtual ~IAreaStateService() = default;
    // "HOME", "NEIGHBOR", "IDLE", ...
    virtual std::string areaState() const = 0;
    // The player whose map is shown now, or null.
    virtual Player* targetPlayer() const = 0;
};

}  // namespace dvk
