#pragma once
// What the model reads of the home-map control: the interaction state of the
// shown map and the player whose map is shown.
// Default: "HOME", and no player shown.

#include <string>

namespace dvk {

class Player;

class IAreaStateService {
public:
    static constexpr const char* NEIGHBOR = "NEIGHBOR";
    virtual ~IAreaStateService() = default;
    // "HOME", "NEIGHBOR", "IDLE", ...
    virtual std::string areaState() const { return "HOME"; }
    // The player whose map is shown now, or null.
    virtual Player* targetPlayer() const { return nullptr; }
};

}  // namespace dvk
