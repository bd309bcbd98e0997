#pragma once
// The heads-up display over the world views: level and experience, energy
// and the three counters at the top, the button rows at the bottom and on
// the right, the activity row, the quest and training icons and the PVE
// lock countdown. It builds itself from the `dvk.gameUI.MainUI` art the
// first time it is added to the stage, and lays itself out again for each
// of its display states. It also keeps the home stage's zoom (the wheel)
// and the registry of named elements that guided help points at.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/services/IHudService.h"
#include "game/view/gui/ClipFrameTween.h"
#include "game/view/gui/GuiSetCurrency.h"
#include "game/view/gui/HudHost.h"
#include "game/view/gui/IHudZoom.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class HBox;
class Player;
class VBox;
class TextField;

// A child the art lacks: "not found gui by name" and the child's name.
class GuiChildNotFound : public std::runtime_error {
public:
    explicit GuiChildNotFound(const std::string& name)
        : std::runtime_error("not found gui by name" + name) {}
};

class GUI : public DisplayContainer, public IHudService, public IHudZoom {
public:
    static constexpr const char* DEFAULT = "DEFAULT";
    static constexpr const char* SELECT_MAP = "SELECT_MAP";
    static constexpr const char* BATTLE = "BATTLE";
    static constexpr const char* NEIGHBOR = "NEIGHBOR";
    static constexpr const char* SELECT_PET_FOR_BATTLE = "SELECT_PET_FOR_BATTLE";
    static constexpr const char* SELECT_Map_FOR_BATTLE = "SELECT_Map_FOR_BATTLE";
    static constexpr const char* SELECT_Skill_FOR_BATTLE = "SELECT_Skill_FOR_BATTLE";
    static constexpr const char* SELECT_Friend_FOR_BATTLE = "SELECT_Friend_FOR_BATTLE";
    static constexpr const char* PREFERRED_ISO_ZOOM_IDX = "PREFERRED_ISO_ZOOM";
    static constexpr const char* MAIN_UI = "dvk.gameUI.MainUI";
    // The top of the experience span: a full bar there raises no level.
    static constexpr std::int32_t MAX_EXPERIENCE = 40005;

    explicit GUI(HudHost host = {});
    ~GUI() override;

    bool started() const { return started_; }

    // --- State (IHudService) ---------------------------------------------
    std::string state() const override { return state_; }
    // A new value is kept and sent as "change"; every call lays out again.
    void setState(const std::string& s) override;
    const std::string& oldState() const { return oldState_; }
    void expand();
    void collapse();

    // --- Activity row and the PVE lock (IHudService) ---------------------
    void openActive(std::int32_t id) override;
    void closeActive(std::int32_t id) override;
    void removieloginactivity() override;
    void onGambleShow() override;
    // Restacks the shown registered icons, each 5 below the one before.
    void refreshActivityIcon() override;
    void changeActivityIconSkin(const std::string&, const std::string&) override {}
    void showPveTime() override { showpvetime(); }
    void updatePveCover() override {}
    void showpvetime();
    // True when a PVE battle may start; colours the time text.
    bool istimeout();
    struct TimePeriod {
        double start = 0, end = 0;  // server milliseconds
    };
    const std::optional<TimePeriod>& battletime() const { return battletime_; }

    // --- Zoom (IHudZoom) -------------------------------------------------
    double curZoomValue() const override { return zoomLevels_[zoomIndex_]; }
    double minZoom() const override { return zoomLevels_.front(); }
    double maxZoom() const override { return zoomLevels_.back(); }
    const std::vector<double>& zoomLevels() const { return zoomLevels_; }
    int zoomIndex() const { return zoomIndex_; }
    // One wheel notch: positive steps to the next larger factor.
    void onMouseWheel(int delta);
    // The home map laid out a map: back to the stored zoom.
    void onMapReady();

    // --- Player update ---------------------------------------------------
    void onPlayerUpdate();

    // --- Buttons ---------------------------------------------------------
    void onBuildBtnClick();
    void onBagBtnClick();
    void onEquipmentBtnClick();
    void onStrengthenBtnClick();
    void onZhenFaBtnClick();
    void onPveBtnClick();
    void onPvpBtnClick();
    void onReturnHomeClick();
    void onPveTimeClick();
    void onBuyCurrencyClick(const std::string& resource);
    void onBuyEnergyClick();
    void onPrevMapClick();
    void onNextMapClick();
    void areaCancel();
    bool checkPveButton() const;
    void onSettingsClick();

    // --- Operations no control calls -----------------------------------
    // Music off when the toggle last set a level above 0, else on at the
    // levels of the shown world; the first use switches it on.
    void onMusicToggle();
    // Switches the stage to full screen and back; the camera zooms again.
    void onFullScreenToggle();
    // The area handling: the clearing cursor, the move cursor, home.
    void onAreaClear();
    void onAreaMove();
    void onAreaCancel();
    void onBuyWoodClick();
    // The ore-detail panel, which the HUD has not: only its flag changes.
    void onOreDetailClick();
    bool oreDetailShown() const { return oreDetailShown_; }
    void onGiftsClick();
    // The event screens, through the screens port.
    void onHorseRaceClick();
    void onActivityRankClick();
    void onVipPrivilegeClick();
    void onVipx();
    void onDailyBoardClick();
    void onGambleClick();
    void onGambleExchangeClick();
    void show91Link();
    // Beneath every HUD child; on the stage it slides up 30 into place in
    // 0.2 s. The start-battle screen takes the mouse and the state BATTLE.
    DisplayObjectPtr addBattleUI(DisplayObjectPtr object, bool startBattleScreen = false);
    // An instance of the art class on the off-screen activity bar, 3 below
    // the icon registered before, registered under the index.
    DisplayObjectPtr registerActivityIcon(const std::string& className, std::function<void()> click,
                                          const std::string& index, bool visible = true);
    DisplayObjectPtr getActivityIconByIndex(const std::string& index) const;
    struct ActivityIcon {
        DisplayObjectPtr clip;
        std::string index;
    };
    const std::vector<ActivityIcon>& activityIconArr() const { return activityIcons_; }

    // --- Registry --------------------------------------------------------
    void pushChildMapWithName(const std::string& name, DisplayObjectPtr object);
    DisplayObjectPtr getChildWithName(const std::string& name) const;

    // --- Elements --------------------------------------------------------
    const ClipPtr& mainArt() const { return main_; }
    DisplayObjectPtr coinBar() const { return coinBar_; }
    DisplayObjectPtr essenceBar() const { return essenceBar_; }
    DisplayObjectPtr energyBar() const { return energyBar_; }
    DisplayObjectPtr moneyBar() const { return moneyBar_; }
    ClipPtr levelBar() const { return expFill_.clip(); }
    ClipPtr energyFill() const { return energyFill_.clip(); }
    DisplayObjectPtr mainUILeft() const { return left_; }
    const std::shared_ptr<HBox>& mainUIHbox() const { return bottomRow_; }
    const std::shared_ptr<VBox>& mainUIVbox() const { return rightColumn_; }
    const std::shared_ptr<HBox>& topBar() const { return topRow_; }
    const std::shared_ptr<HBox>& activityRow() const { return activityRow_; }
    DisplayObjectPtr showUIMC() const { return showUI_; }
    DisplayObjectPtr hideUIMC() const { return hideUI_; }
    DisplayObjectPtr returnHomeButton() const { return returnHome_; }
    DisplayObjectPtr zfButton() const { return zf_; }
    DisplayObjectPtr pveButton() const { return pve_; }
    DisplayObjectPtr equipmentButton() const { return equipment_; }
    DisplayObjectPtr strengthenButton() const { return strengthen_; }
    DisplayObjectPtr bagButton() const { return bag_; }
    DisplayObjectPtr buildButton() const { return build_; }
    DisplayObjectPtr pvpButton() const { return pvp_; }
    DisplayObjectPtr prevBtn() const { return prev_; }
    DisplayObjectPtr nextBtn() const { return next_; }
    DisplayObjectPtr pveTimeBar() const { return pvetime_; }
    DisplayObjectPtr questIcon() const { return questIcon_; }
    DisplayObjectPtr trainIcon() const { return trainIcon_; }
    DisplayObjectPtr pointsBox() const { return pointsBox_; }
    DisplayObjectPtr midPanel() const { return mid_; }
    DisplayObjectPtr linkButton() const { return link_; }
    DisplayObjectPtr bagBadge() const { return bagBadge_; }
    DisplayObjectPtr giftBagIcon() const { return giftBag_; }
    DisplayObjectPtr vipBadge() const { return vipBadge_; }
    std::shared_ptr<TextField> pveTimeText() const { return pveTimeText_; }
    const GuiSetCurrency* coinCounter() const { return coinCounter_.get(); }
    // Elements the art does not provide.
    DisplayObjectPtr woodBar() const { return nullptr; }
    DisplayObjectPtr oreBar() const { return nullptr; }
    DisplayObjectPtr bonusBar() const { return nullptr; }
    DisplayObjectPtr friendListBar() const { return nullptr; }
    DisplayObjectPtr petListBar() const { return nullptr; }
    DisplayObjectPtr zoomInButton() const { return nullptr; }
    DisplayObjectPtr zoomOutButton() const { return nullptr; }

    // True while the pointer is over the HUD.
    bool isOverUI() const { return overUI_; }
    // Hears the pointer coming onto and leaving the HUD.
    std::function<void(bool)> onOverUI;

    const HudHost& host() const { return host_; }

private:
    HudHost host_;
    bool started_ = false;
    std::string state_ = DEFAULT;
    std::string oldState_;
    bool overUI_ = false;

    ClipPtr main_;
    DisplayObjectPtr left_, energyBar_, essenceBar_, coinBar_, moneyBar_, pvetime_, showUI_,
        hideUI_, build_, bag_, equipment_, strengthen_, zf_, pve_, pvp_, returnHome_, pointsBox_,
        questIcon_, trainIcon_, mid_, prev_, next_, link_, playerName_, playerNameBack_, bagBadge_,
        giftBag_, vipBadge_;
    std::shared_ptr<TextField> pveTimeText_;
    std::shared_ptr<HBox> topRow_, bottomRow_, activityRow_;
    std::shared_ptr<VBox> rightColumn_;
    ClipFrameTween expFill_, energyFill_;
    std::map<std::string, DisplayObjectPtr> registry_;

    // The unbound operations.
    std::optional<double> musicSet_, battleMusicSet_;
    bool oreDetailShown_ = false;
    std::shared_ptr<DisplayContainer> activityBar_;
    std::vector<ActivityIcon> activityIcons_;
    std::map<std::string, std::function<void()>> activityClicks_;
    void openGamble(bool exchange);

    // Bars.
    std::unique_ptr<GuiSetCurrency> coinCounter_, essenceCounter_, pointsCounter_;
    std::string energyText_, levelText_, coinText_, essenceText_;
    bool hoverTextsRegistered_ = false;
    bool levelUpRunning_ = false;

    // PVE lock.
    std::optional<TimePeriod> battletime_;
    bool countdownRunning_ = false;
    std::int64_t shownSecondsLeft_ = -1;

    // Zoom.
    std::vector<double> zoomLevels_{1};
    int zoomIndex_ = 0;

    ListenerGroup listeners_;
    ListenerHandle frameListener_;

    // Start-up (when first added to the stage) and its parts.
    void startUp();
    DisplayObjectPtr find(const DisplayContainer& in, const std::string& name) const;
    void setUpZoom();
    void registerControls();
    void buildGroups();
    void addVipBadge();
    void fitToScreen();
    void placeBottomRow();
    void placeRightColumn();
    void placeMidPanel(bool expanded);
    void placeActivityRow(double belowTopBar);
    void relayout();
    void showQueuedAfterBattle();
    void enableButton(const DisplayObjectPtr& b, bool on);
    void addHoverText(const DisplayObjectPtr& element, std::string GUI::*text);
    bool expanded_ = true;

    // Bars and the lock.
    bool updateExperience(Player& p);
    void startCountdown();
    void stopCountdown();
    void onCountdownFrame();
    void zoomTo(int index);
};

}  // namespace dvk
