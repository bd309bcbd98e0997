#pragma once
// The VIP gift boards. The privilege board lists the daily VIP bags (rows
// below 99, one line of reward panels each) and the yearly bag (row 99),
// and lets a VIP claim today's bag once a calendar day; the beginner board
// shows the one-time bag (row 100). A player who is no VIP only closes a
// board with its button. A claim closes the board and sends the act; the
// confirming message (and, for the beginner bag, the icon's removal) waits
// for the success reply, so a refused claim never reads as a success.
// Both are activity screens of the library "vip" without a symbol of their
// own: they build the library's symbol named after their class, which the
// main UI art also carries, so they open at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/view/popup/activity/ActivityBasePopup.h"
#include "runtime/Value.h"

namespace dvk {

class VipRewardPanel;

namespace vipboards {
// The hover text of a bag entry "Type:id:count": the fixed name of the
// horse ticket 120001, else the text of its record's name ("" for a type
// without records, logged).
std::string entryName(const std::string& entry);
// Whether the session's VIP state says the player is a VIP.
bool isVip();
}  // namespace vipboards

class VIPPrivilegePopup : public ActivityBasePopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.VIPPrivilegePopup";
    static constexpr const char* LIBRARY = "vip";
    static constexpr double WIDTH = 530, HEIGHT = 485;
    static constexpr std::int32_t YEARLY_BAG = 99;
    static void open();
    void claim();
    const ClipPtr& claimButton() const { return button_; }
    const std::vector<std::shared_ptr<VipRewardPanel>>& panels() const { return panels_; }

protected:
    VIPPrivilegePopup();
    void construct() override;

private:
    ClipPtr button_;
    std::vector<std::shared_ptr<VipRewardPanel>> panels_;
};

class VIPBeginnerPopup : public ActivityBasePopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.VIPBeginnerPopup";
    static constexpr const char* LIBRARY = "vip";
    static constexpr double WIDTH = 530, HEIGHT = 485;
    static constexpr std::int32_t BEGINNER_BAG = 100;
    static constexpr double ICON_SIDE = 85;
    // Hides the HUD's icon registered under a name (set by the program).
    static void setHideHudIcon(std::function<void(const std::string&)> hide);
    static void open();
    void claim();
    const ClipPtr& claimButton() const { return button_; }

protected:
    VIPBeginnerPopup();
    void construct() override;

private:
    ClipPtr button_;
    std::vector<ListenerHandle> hovers_;
};

}  // namespace dvk
