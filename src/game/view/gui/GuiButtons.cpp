// What the HUD's controls do: captions, hover labels and registry names,
// the click actions with their gates, the activity row and the quest
// screens' battle gate.

#include <cstdlib>

#include "game/control/gui/GuiController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/services/GameServices.h"
#include "game/services/IGuiScreens.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/components/ui/HBox.h"
#include "game/view/gui/GUI.h"
#include "proxy/GameSession.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"
#include "so/GameShareObjectStorage.h"

namespace dvk {

namespace {

std::string text(const std::string& key) {
    return AppConfig::text.getValue(key);
}

// Leaves the control as it is when it is not a container or has no "text" field.
void setCaption(const DisplayObjectPtr& control, const std::string& key) {
    auto c = std::dynamic_pointer_cast<DisplayContainer>(control);
    if (auto field = c ? c->getChild<TextField>("text") : nullptr) field->setText(text(key));
}

// Without an active session the answer is false, so purchases stay available.
bool onQqPengyou() {
    GameSession* s = GameSession::activeSession();
    return s && s->sns_id == GameSession::QQ_PENGYOU;
}

}  // namespace

// Binds the HUD's clips to their actions. The handlers capture this directly, so the GUI has to
// live as long as the buttons can call them.
void GUI::registerControls() {
    auto& buttons = GameSkinButtonManager::getInstance();
    buttons.registerButton(showUI_, "", [this] { expand(); });
    buttons.registerButton(hideUI_, "", [this] { collapse(); });
    buttons.registerButton(pvetime_, "", [this] { onPveTimeClick(); });

    // One row of the table below. The caption and hover are keys into the text config, not
    // finished texts, and registryName is the name the clip is filed under for lookups.
    struct Control {
        DisplayObjectPtr clip;
        const char *caption, *hover, *registryName;
        std::function<void()> click;
    };
    const Control controls[] = {
        {build_, "shangdian", "guiBuildButton", "ui_main_button_build",
         [this] { onBuildBtnClick(); }},
        {bag_, "beibao", "guiBagButton", "ui_main_button_bag", [this] { onBagBtnClick(); }},
        {equipment_, "guiEquipmentButton", "guiEquipmentButton", "ui_main_button_equipment",
         [this] { onEquipmentBtnClick(); }},
        {strengthen_, "guiStrengthenButton", "guiStrengthenButton", "ui_main_button_strengthen",
         [this] { onStrengthenBtnClick(); }},
        {zf_, "zhenxing", "guiZfButton", "ui_main_button_map", [this] { onZhenFaBtnClick(); }},
        {pve_, "chuzheng", "guiPvemapButton", "ui_main_button_pve", [this] { onPveBtnClick(); }},
        {pvp_, "jingjichang", "guiPvpmapButton", "ui_main_button_pvp", [this] { onPvpBtnClick(); }},
        {returnHome_, "huicheng", "guiReturnhomeButton", "ReturnHomeButton",
         [this] { onReturnHomeClick(); }},
    };
    // Each row gets the same three steps, so a new button needs just a new row, as long as its
    // clip has a "text" field for the caption.
    for (const Control& c : controls) {
        buttons.registerButton(c.clip, text(c.hover), c.click);
        setCaption(c.clip, c.caption);
        pushChildMapWithName(c.registryName, c.clip);
    }
    buttons.registerButton(pointsBox_, "",
                           [] { GuiController::getInstance().screens().openDailyReward(); });
    pushChildMapWithName("ui_main_dailyReward", pointsBox_);

    // The quest and training icons take plain clicks.
    setCaption(questIcon_, "renwu");
    setCaption(trainIcon_, "xunlian");
    pushChildMapWithName("quest_npc2", questIcon_);
    listeners_ += questIcon_->listen(MouseEvent::CLICK, [](Event&) {
        GuiController::getInstance().screens().showQuests("npc2");
        services().analytics().track("game_action", "OpenNpc_npc2");
    });
    listeners_ += trainIcon_->listen(
        MouseEvent::CLICK, [](Event&) { GuiController::getInstance().screens().openTraining(); });

    buttons.registerButton(coinBar_, text("coin"), [this] { onBuyCurrencyClick("coin"); });
    buttons.registerButton(essenceBar_, text("essence"), [this] { onBuyCurrencyClick("essence"); });
    // No label is given here: the tooltip of this bar changes with the energy and comes from
    // energyText_, which onPlayerUpdate hooks up.
    buttons.registerButton(energyBar_, "", [this] { onBuyEnergyClick(); });
    buttons.registerButton(prev_, "", [this] { onPrevMapClick(); });
    buttons.registerButton(next_, "", [this] { onNextMapClick(); });
    // The hook is tested at click time, so a host without one simply gets a button that does
    // nothing.
    buttons.registerButton(link_, text("link"), [this] {
        if (host_.onLink) host_.onLink();
    });

    // Settings buttons the art does not have: the names yield nothing.
    for (const char* name :
         {"ui_setting_button_fullscreen", "ui_setting_button_zoomin", "ui_setting_button_zoomout"})
        pushChildMapWithName(name, nullptr);

    // Hidden until onPlayerUpdate finds a total above zero. The mouse is switched off for the
    // badge and its children, so that it does not take clicks itself.
    bagBadge_->setVisible(false);
    bagBadge_->setMouseEnabled(false);
    if (auto badge = std::dynamic_pointer_cast<DisplayContainer>(bagBadge_))
        badge->setMouseChildren(false);
}

// Drops any cursor mode on the map; several click actions call it before they open their popup.
void GUI::areaCancel() {
    if (host_.removeAllCursors) host_.removeAllCursors();
}

void GUI::onBuildBtnClick() {
    if (state_ == SELECT_MAP) return;
    if (host_.tutorialStep && host_.tutorialStep()) services().help().doNextStep();
    // Written before the shop opens, so that a read during the opening already finds 1.
    GameShareObjectStorage::getInstance().add("shopMenuIndex_new", Value(1));
    areaCancel();
    GuiController::getInstance().openShopPopup();
    services().analytics().track("ui_click", "build_btn_click");
}

// A tutorial step decides what the click does. A step that names this button is advanced, and the
// popup is not opened from here. Any other step swallows the click unless its enforcement is "0".
// With "0", or with no step at all, the bag opens normally.
void GUI::onBagBtnClick() {
    bool advanced = false;
    if (auto step = host_.tutorialStep ? host_.tutorialStep() : std::nullopt) {
        if (step->actionItem.find("ui_main_button_bag") != std::string::npos) {
            services().help().doNextStep();
            advanced = true;
        } else if (step->enforcement != "0") {
            // Leaves before the cursors are dropped and before the click is tracked, so a blocked
            // click has no effect at all.
            return;
        }
    }
    areaCancel();
    if (!advanced) GuiController::getInstance().openBagPopup();
    services().analytics().track("ui_click", "bag_btn_click");
}

void GUI::onEquipmentBtnClick() {
    areaCancel();
    GuiController::getInstance().openEquipmentPopup();
    services().analytics().track("ui_click", "equipment_switch_click");
}

void GUI::onStrengthenBtnClick() {
    areaCancel();
    GuiController::getInstance().openStrengthenPopup();
    services().analytics().track("ui_click", "strenth_click");
}

void GUI::onZhenFaBtnClick() {
    services().formations().openFormationEditor();
    services().analytics().track("ui_click", "zhenfa_click");
}

void GUI::onPveBtnClick() {
    if (services().help().inHelpingForNewUser()) services().help().doNextStep();
    // Stays empty unless the player's current island id is also known to the object manager, so
    // the map is never asked to open on an island that cannot be looked up.
    std::optional<std::int32_t> island;
    Player* p = GameObjectManager::getInstance().activePlayer();
    if (p && p->pveBattleStatus) {
        const std::int32_t id = p->pveBattleStatus->nowislandid;
        if (GameObjectManager::getInstance().getIslandId(std::to_string(id))) island = id;
    }
    GuiController::getInstance().openPveMap(island);
    services().analytics().track("ui_click", "pve_btn_click");
}

void GUI::onPvpBtnClick() {
    // Unlike the other buttons, this one ends the help and does not advance it.
    if (host_.tutorialStep && host_.tutorialStep()) services().help().stopHelp();
    Player* p = GameObjectManager::getInstance().activePlayer();
    // The level is tested again here and does not rely on the button being hidden. A missing
    // player is treated like one below level 6 and gets the message.
    if (p && p->level() >= 6)
        GuiController::getInstance().screens().openArena();
    else
        services().messages().showConfirm(text("TheArenaTip0"), nullptr, nullptr, "", "");
    services().analytics().track("ui_click", "pvp_btn_click");
}

// Closes the PVE map pages before the world changes to the home map, then advances the new-user
// help if it is running.
void GUI::onReturnHomeClick() {
    GuiController::getInstance().screens().hidePveMapPages();
    services().root().enterMapWorld("HOME", DEFAULT);
    if (services().help().inHelpingForNewUser()) {
        services().help().doNextStep();
        // Switched off once the help has moved on, so that a second click does not advance it
        // again.
        returnHome_->setMouseEnabled(false);
    }
}

// Needs the period that showpvetime sets. A lock that ran out is ignored even if the countdown has
// not yet cleared it.
void GUI::onPveTimeClick() {
    if (!battletime_) return;
    if (battletime_->end - DateUtil::getDatabaseMillisForRightNow() <= 0) return;
    // The callback runs showpvetime again, which reads the queue afresh and either restarts the
    // countdown or hides the clock.
    GuiController::getInstance().screens().openCleanTimeQueue(4, "cleantime",
                                                              [this] { showpvetime(); });
}

void GUI::onBuyCurrencyClick(const std::string& resource) {
    // On this platform the coin and essence bars do nothing when clicked; the energy bar has no
    // such gate.
    if (onQqPengyou()) return;
    services().shop().showNeedResource({{resource, 1000}}, [](int) {});
}

void GUI::onBuyEnergyClick() {
    services().shop().showNeedResource({{"energy", 1, text("energyall")}}, [](int) {});
}

void GUI::onPrevMapClick() {
    IGuiScreens& screens = GuiController::getInstance().screens();
    // The arrows act only while the PVE map page is shown; elsewhere the click is dropped.
    if (screens.pveMapPageShown()) screens.pvePrevRegion();
}

void GUI::onNextMapClick() {
    IGuiScreens& screens = GuiController::getInstance().screens();
    if (screens.pveMapPageShown()) screens.pveNextRegion();
}

void GUI::onSettingsClick() {
    // There is no settings panel to toggle.
    services().hoverTip().hide();
}

// The checks run from widest to narrowest: a development session or a visit to another player's
// area always passes. Otherwise at least one quest has to be showing, and then either quest 10020
// is completed or one of the shown ids qualifies.
bool GUI::checkPveButton() const {
    GameSession* session = GameSession::activeSession();
    if (session && session->environment() == GameSession::DEV) return true;
    const std::string area = services().area().areaState();
    if (area == "NEIGHBOR" || area == "INVADE") return true;
    auto ids = host_.showingQuestIds ? host_.showingQuestIds() : std::nullopt;
    if (!ids || ids->empty()) return false;
    if (host_.questCompleted && host_.questCompleted("10020")) return true;
    for (const std::string& id : *ids) {
        // Text that is not a number parses to 0 and never qualifies. Of the shown ids 10020
        // passes, 10021 and 10022 do not, and everything from 10023 on does.
        const long n = std::strtol(id.c_str(), nullptr, 10);
        if (n == 10020 || n >= 10023) return true;
    }
    return false;
}

// --- Activity row ------------------------------------------------------------

void GUI::openActive(std::int32_t id) {
    // Only activity 100 has an icon in this row; other ids are ignored, as is a call before the
    // HUD has started.
    if (id != 100 || !started_) return;
    auto icon = std::make_shared<Image>(MapConfig::getInstance().getIconAssectUrl("100"), 70, 70);
    icon->setName("giftBag100");
    GameSkinButtonManager::getInstance().registerButton(
        icon, "", [] { GuiController::getInstance().screens().openGiftBag(100); });
    giftBag_ = icon;
    activityRow_->addChild(icon);
}

// The row is placed again for any id, even when no icon was removed.
void GUI::closeActive(std::int32_t id) {
    if (!started_) return;
    // Membership is tested first, so closing an activity whose icon is already gone does not try
    // to remove it again.
    if (id == 100 && giftBag_ && activityRow_->contains(giftBag_.get()))
        activityRow_->removeChild(giftBag_.get());
    placeActivityRow(10);
}

void GUI::removieloginactivity() {
    if (!started_) return;
    // The daily reward box may already have been taken out, so it is removed only while it is in
    // the row.
    if (activityRow_->contains(pointsBox_.get())) activityRow_->removeChild(pointsBox_.get());
    placeActivityRow(45);
}

void GUI::onGambleShow() {
    if (!started_) return;
    // Each child takes 84 pixels, so the row grows leftwards from the right edge: a stage 760 wide
    // with two children gives 760 + 10 - 168 = 602.
    activityRow_->setX(host_.stageWidth + 10 - 84.0 * activityRow_->numChildren());
}

}  // namespace dvk
