#pragma once
// The strengthening screen: every owned piece in a paged 3 x 3 grid, the
// selected piece in the big slot with its level, value, bonus, chance and
// costs, the points option, the cool-down of time queue 1 with its clearing
// button, and the strengthen button. An attempt is paid on the client at
// once and drawn by the server; its reply raises the level or not.
//
// One instance per run (`instance`), built on first use and kept: the points
// option and the count of results shown live as long as it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/util/TimePeriod.h"
#include "game/view/components/list/ScrollList.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/EquipmentRules.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/battle/FormationScreenHost.h"

namespace dvk {

class Player;
struct Strengthen;

class EquipmentStrengthenPopup : public GeneralPopup {
    friend class Popup;

public:
    using Entry = equipmentrules::GearEntry;
    static constexpr const char* ART = "dvk.gameUI.EquipmentStrengthenPopup";
    static constexpr const char* FRAME_ART = "dvk.gameUI.EquipmentPanelBigBitmap";
    static constexpr const char* POINT_ART = "dvk.gameUI.SwipPoints";
    static constexpr const char* SUCCESS_EFFECT = "dvk.effect.Strengthensuccess";
    static constexpr std::uint32_t kPaleYellow = 0xFFFFCC, kRed = 0xFF0000;

    static void setHost(const FormationScreenHost& host);
    static EquipmentStrengthenPopup& instance();
    static std::shared_ptr<EquipmentStrengthenPopup> sharedInstance();
    static bool hasInstance();
    // Queues the screen as it was last built.
    static void queue();

    void changeTab(const std::string& itemId = "");
    void show();
    void setIdAndAdd(std::int32_t dataid);
    void isSuccess(bool success);
    void updatetime();
    void close() { clickToClose(); }
    void clickToClose() override;

    // The controls, as the player's clicks reach them.
    void clickStrengthen();
    void clickClearTime();
    void clickUseMoney();

    const std::vector<Entry>& entries() const { return entries_; }
    const std::optional<Entry>& selected() const { return selected_; }
    bool canStrengthen() const { return canStrengthen_; }
    bool isCheck() const { return isCheck_; }
    int strenIndex() const { return strenIndex_; }
    bool countdownRunning() const { return progress_.has_value(); }
    std::string fieldText(const std::string& child) const;
    std::uint32_t fieldColor(const std::string& child) const;
    const std::shared_ptr<TextField>& levelCapMessage() const { return capMessage_; }
    const std::shared_ptr<TextField>& resultMessage() const { return resultMessage_; }
    const std::shared_ptr<ScrollList>& grid() const { return grid_; }
    const SpritePtr& pagePoints() const { return points_; }
    const SpritePtr& bigSlot() const { return slotArea_; }
    const ClipPtr& strengthenButton() const { return button_; }
    const ClipPtr& clearButton() const { return clearButton_; }
    const ClipPtr& useMoney() const { return useMoney_; }
    const FormationScreenHost& screenHost() const { return host_; }
    // Queue 1 as the last evaluation found it.
    bool queueFull() const { return queueFull_; }

    static Value valueOf(const Entry& e);
    static Entry entryOf(const Value& v);

protected:
    EquipmentStrengthenPopup();
    void init() override;
    void finishConstruction() override;

private:
    Player* player() const;
    void setField(const std::string& child, const std::string& value);
    void setLook(const ClipPtr& clip, bool clear);
    void setButtonActs(bool acts);
    bool gate(const Entry& e, const Strengthen* row);
    void showCosts(const Strengthen* row);
    bool evaluateQueue();
    void startCountdown(double startMs, double endMs);
    void stopCountdown();
    void countdownFrame();
    void clearSelection();
    void rebuildEntries();
    void makePoints(int pages);
    void showPoint(int index);
    void showCapMessage();
    void slideCapMessage();
    void showResult(bool success);

    FormationScreenHost host_;
    std::vector<Entry> entries_;
    std::optional<Entry> selected_;
    std::int32_t strengthenDataid_ = -1;
    bool canStrengthen_ = false;
    bool isCheck_ = false;
    int pageindex_ = 0;
    int strenIndex_ = 0;
    bool queueFull_ = false;
    bool sliding_ = false;
    std::optional<TimePeriod> progress_;
    std::int64_t shownSeconds_ = -1;

    ClipPtr button_, clearButton_, useMoney_;
    DisplayObjectPtr frame_;
    SpritePtr slotArea_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<TextField> capMessage_, resultMessage_;
    std::shared_ptr<ScrollList> grid_;
    SpritePtr points_;
    ListenerHandle countdown_, pageChange_, useMoneyClick_;
};

}  // namespace dvk
