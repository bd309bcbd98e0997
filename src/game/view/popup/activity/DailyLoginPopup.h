#pragma once
// The login board: the consecutive-login rewards by day (shown only), the
// level rewards (each claimable once the player has reached its level) and
// the daily reward (claimable once a calendar day). A new board is made for
// every opening, filled from its input, and closing it reports the start-up
// activity "dailyLogin" finished. One art panel per row: rows beyond the
// art's panels are left out (logged), panels without a row are hidden.

#include <memory>
#include <string>
#include <vector>

#include "game/view/popup/GeneralPopup.h"
#include "runtime/Value.h"

namespace dvk {

class DailyLoginPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.DailyLoginPopup";
    static constexpr const char* TIP_ART = "dvk.gameUI.ToolTip_OtherBuilding";
    static constexpr double WIDTH = 694.6, HEIGHT = 583.9;
    static constexpr double ICON_SIDE = 85;

    // The board input: consecutive login days, whether a login activity
    // runs, and the daily reward state (may be undefined).
    struct Input {
        std::int32_t loginday = 0;
        bool isHasActivity = false;
        Value daily_record;
    };
    // Queues a new board (logged when its art is missing).
    static void open(const Input& input);

    void onClickClose() override;
    // Level row k (from 1) and the daily panel.
    void claimLevel(int row);
    void claimDaily();

    ClipPtr loginPanel(int k) const { return panel("login", k); }
    ClipPtr levelPanel(int k) const { return panel("level", k); }
    ClipPtr dailyPanel() const { return _currentlyMC->getChild<Clip>("daily"); }
    const std::shared_ptr<Clip>& tip() const { return tip_; }
    void dispose() override;

protected:
    explicit DailyLoginPopup(Input input);
    void finishConstruction() override;

private:
    struct LevelRow {
        std::int32_t id = 0;
        ClipPtr panel;
    };
    ClipPtr panel(const char* prefix, int k) const;
    void showReward(const ClipPtr& panel, const std::string& entry);
    void fillLoginRows();
    void fillLevelRows();
    void fillDaily();
    void claimed(const ClipPtr& panel);

    Input input_;
    std::vector<LevelRow> levels_;
    std::shared_ptr<Clip> tip_;
    std::vector<ListenerHandle> hovers_;
};

}  // namespace dvk
