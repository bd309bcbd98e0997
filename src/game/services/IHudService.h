#pragma once
// What the player model asks of the HUD.

#include <cstdint>
#include <string>

namespace dvk {

class IHudService {
public:
    static constexpr const char* BATTLE = "BATTLE";
    virtual ~IHudService() = default;
    // "DEFAULT", "SELECT_MAP", "BATTLE" or "NEIGHBOR".
    virtual std::string state() const = 0;
    // Hides and shows the icon of an activity gift bag.
    virtual void closeActive(std::int32_t activityId) = 0;
    virtual void openActive(std::int32_t activityId) = 0;
    // Rebuilds the gamble icons.
    virtual void onGambleShow() = 0;
    // Removes the login-reward box.
    virtual void removieloginactivity() = 0;
};

}  // namespace dvk
