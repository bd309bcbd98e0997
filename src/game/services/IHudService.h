#pragma once
// The HUD as the model and the commands reach it: its state, the activity
// and gamble icons, and the PVE timer and cover.
// Default (no HUD yet): the state is "DEFAULT" and kept when set; the icons
// do nothing.

#include <cstdint>
#include <string>

namespace dvk {

class IHudService {
public:
    static constexpr const char* BATTLE = "BATTLE";
    virtual ~IHudService() = default;
    // "DEFAULT", "SELECT_MAP", "BATTLE" or "NEIGHBOR".
    virtual std::string state() const { return state_; }
    virtual void setState(const std::string& s) { state_ = s; }
    // Hides and shows the icon of an activity gift bag.
    virtual void closeActive(std::int32_t /*activityId*/) {}
    virtual void openActive(std::int32_t /*activityId*/) {}
    // Reskins and redraws the activity icons.
    virtual void changeActivityIconSkin(const std::string& /*skin*/, const std::string& /*icon*/) {}
    virtual void refreshActivityIcon() {}
    // Rebuilds the gamble icons.
    virtual void onGambleShow() {}
    // Removes the login-reward box.
    virtual void removieloginactivity() {}
    // The PVE energy timer and the campaign cover.
    virtual void showPveTime() {}
    virtual void updatePveCover() {}

private:
    std::string state_ = "DEFAULT";
};

}  // namespace dvk
