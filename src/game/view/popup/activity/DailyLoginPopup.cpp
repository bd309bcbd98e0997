/*
 * Fills the login board from its input and the reward tables, and sends the claims made on it.
 * `finishConstruction` creates the shared tip and then runs the three fill methods, which pass
 * each shown reward to `showReward` for its count, icon and hover handlers. A claim first changes
 * its panel through `claimed` and then executes a `DailyLoginCommand`, without waiting here for an
 * answer. `dispose` ends the hover handles and fades that may still be pending.
 */
#include "game/view/popup/activity/DailyLoginPopup.h"

#include "game/business/ActivityCommands.h"
#include "game/model/LoginReward.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/icons/GameRewardRecords.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/activity/LoginRewardRules.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

// Returns null for a null clip or a missing child. The raw pointer is good only while the clip
// still holds the field. Mouse input is turned off so that the text does not take the pointer from
// what lies around it.
TextField* field(const ClipPtr& clip, const char* name) {
    auto f = clip ? clip->getChild<TextField>(name) : nullptr;
    if (f) f->setMouseEnabled(false);
    return f.get();
}

void setText(const ClipPtr& clip, const char* name, const std::string& text) {
    if (TextField* f = field(clip, name)) f->setText(text);
}

// The rows of a reward map in ascending id order.
std::vector<const LoginReward*> rowsOf(const RecordIndex<LoginReward>& map) {
    // The pointers still refer to the map's own rows. The vector gives access by position, so
    // panel k takes row k - 1 whatever the row's id is.
    std::vector<const LoginReward*> rows;
    for (const auto& [id, row] : map) rows.push_back(row);
    return rows;
}

}  // namespace

void DailyLoginPopup::open(const Input& input) {
    try {
        PopupManager::instance().addPopup(Popup::create<DailyLoginPopup>(input));
    } catch (const PopupArtError& e) {
        GameLog::printError("login board: ", e.what());
    }
}

DailyLoginPopup::DailyLoginPopup(Input input)
    : GeneralPopup(WIDTH, HEIGHT, ART), input_(std::move(input)) {}

ClipPtr DailyLoginPopup::panel(const char* prefix, int k) const {
    return _currentlyMC->getChild<Clip>(prefix + std::to_string(k));
}

void DailyLoginPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    // The result is dropped because the call is made for its check: art without this panel stops
    // the build here, before `fillDaily` uses it without a null test.
    artChild<Clip>("daily");
    titleText().setText(txt("ActivityLoginTitle"));
    setText(_currentlyMC, "descText",
            txt("ActivityLoginText") + "\n" +
                AppConfig::text.getText("ActivityLoginDays", input_.loginday));
    setText(_currentlyMC, "rewardText1", txt("ActivityLoginReward"));
    setText(_currentlyMC, "rewardText2", txt("ActivityLevelReward"));
    // Created before the rows are filled, because `showReward` attaches hover handlers only when
    // the tip exists. It ignores the mouse so that showing it cannot take the pointer from the
    // reward slot and cause a roll-out.
    tip_ = SymbolRegistry::global().createClip(TIP_ART);
    if (tip_) {
        tip_->setVisible(false);
        tip_->setMouseEnabled(false);
        tip_->setMouseChildren(false);
    } else {
        GameLog::printError("login board: no art ", TIP_ART, "; rewards show no tip");
    }
    fillLoginRows();
    fillLevelRows();
    fillDaily();
    // Added last so that it is drawn over the panels.
    if (tip_) addChild(tip_);
}

void DailyLoginPopup::fillLoginRows() {
    auto& registry = GameObjectManager::getInstance();
    const auto rows = rowsOf(input_.isHasActivity ? registry.activityLoginRewardMap()
                                                  : registry.loginRewardMap());
    // Counting stops at the first missing panel number, so the art must number its panels without
    // gaps. With 7 panels and 5 rows, panels 6 and 7 are hidden; with 9 rows the loop ends at k =
    // 8, and the log reports 9 rows for 7 panels.
    int k = 1;
    for (; ClipPtr p = loginPanel(k); ++k) {
        if (static_cast<std::size_t>(k) > rows.size()) {
            p->setVisible(false);
            continue;
        }
        const LoginReward& row = *rows[k - 1];
        // Frame 2 marks a day already reached and frame 1 a day to come: with `loginday` 3, days 1
        // to 3 stop on frame 2 and day 4 on frame 1.
        p->gotoAndStop(row.day <= input_.loginday ? 2 : 1);
        setText(p, "titleText", AppConfig::text.getText("logindays", row.day));
        showReward(p, row.reward);
    }
    if (rows.size() >= static_cast<std::size_t>(k))
        GameLog::printError("login board: ", rows.size(), " login rows, the art has ", k - 1,
                            " panels");
}

void DailyLoginPopup::fillLevelRows() {
    auto& registry = GameObjectManager::getInstance();
    const auto rows = rowsOf(registry.activityLevelRewardMap());
    const Player* player = registry.activePlayer();
    // Without an active player the level counts as 0, which leaves the button disabled for any row
    // that asks for a higher level.
    const std::int32_t level = player ? player->level() : 0;
    auto& buttons = GameSkinButtonManager::getInstance();
    int k = 1;
    for (; ClipPtr p = levelPanel(k); ++k) {
        if (static_cast<std::size_t>(k) > rows.size()) {
            p->setVisible(false);
            continue;
        }
        const LoginReward& row = *rows[k - 1];
        // One entry is added per filled panel, in panel order and even when the panel has no
        // button, so that `levels_[k - 1]` stays the row of panel k. `claimLevel` depends on this.
        levels_.push_back({row.id, p});
        setText(p, "titleText", AppConfig::text.getText("upgradeToLevel", row.level));
        const bool taken = loginrules::levelTaken(input_.daily_record, row.level);
        if (auto ok = p->getChild<Clip>("okBtn")) {
            // The callback uses a raw `this`, which is valid only while the lock succeeds; `keep`
            // then holds the board until the claim has returned.
            std::weak_ptr<DisplayObject> self = ptr();
            const int index = k;
            buttons.registerButton(
                ok, "",
                [this, self, index] {
                    if (auto keep = self.lock()) claimLevel(index);
                },
                txt(taken ? "Received" : "Receive"));
            // At player level 12, an untaken row for level 10 can be pressed, while one for level
            // 15 cannot.
            buttons.enabledButton(ok, !taken && level >= row.level);
        }
        showReward(p, row.reward);
        // The success text is prepared hidden here; `claimed` reveals and animates it.
        if (TextField* scroll = field(p, "scrollText")) {
            scroll->setVisible(false);
            scroll->setText(txt("ReceiveSuc"));
        }
    }
    if (rows.size() >= static_cast<std::size_t>(k))
        GameLog::printError("login board: ", rows.size(), " level rows, the art has ", k - 1,
                            " panels");
}

void DailyLoginPopup::fillDaily() {
    const ClipPtr p = dailyPanel();
    setText(p, "titleText", txt("ActivityDailyReward"));
    // The daily reward is the row with id 1, looked up by id and not by position. If it is absent,
    // the button is still set up but no reward is drawn.
    const LoginReward* row =
        GameObjectManager::getInstance().dailyRewardRewardMap().find(std::int32_t{1});
    const bool today =
        loginrules::claimedToday(input_.daily_record, DateUtil::getDatabaseMillisForRightNow());
    if (auto ok = p->getChild<Clip>("okBtn")) {
        std::weak_ptr<DisplayObject> self = ptr();
        auto& buttons = GameSkinButtonManager::getInstance();
        buttons.registerButton(
            ok, "",
            [this, self] {
                if (auto keep = self.lock()) claimDaily();
            },
            txt(today ? "Received" : "Receive"));
        buttons.enabledButton(ok, !today);
    }
    if (row)
        showReward(p, row->reward);
    else
        GameLog::printError("login board: the daily rewards have no row 1");
    if (TextField* scroll = field(p, "scrollText")) {
        scroll->setVisible(false);
        scroll->setText(txt("ReceiveSuc"));
    }
}

// Only the first entry of the comma-separated list is shown. For "Item:100001:500" the count field
// gets "500" and the tip text ends in "100001"; parts that are absent become empty text.
void DailyLoginPopup::showReward(const ClipPtr& p, const std::string& reward) {
    const auto entries = splitText(reward, ',');
    const std::string entry = entries.empty() ? "" : entries.front();
    const auto fields = splitText(entry, ':');
    setText(p, "count", fields.size() >= 3 ? fields[2] : "");
    auto slot = p->getChild<DisplayContainer>("reward");
    if (!slot) return;
    auto icons =
        IconFactory::getGeneralRewardIcon(entry, ICON_SIDE, ICON_SIDE, gameRewardRecords());
    if (!icons.empty()) {
        // Icons come sized by width; a tall one is fitted into the square.
        const DisplayObjectPtr& icon = icons.front();
        const double w = icon->width(), h = icon->height();
        // An icon 85 wide and 170 high becomes 42.5 by 85, keeping its proportions, and the
        // centring below then moves it 21.25 to the right. The width is worked out from the sizes
        // read before either was changed.
        if (h > ICON_SIDE && w > 0) {
            icon->setHeight(ICON_SIDE);
            icon->setWidth(w * ICON_SIDE / h);
        }
        icon->setPosition(icon->x() + (ICON_SIDE - icon->width()) / 2,
                          icon->y() + (ICON_SIDE - icon->height()) / 2);
        slot->addChild(icon);
    }
    if (!tip_) return;
    const std::string tipText = txt("ActivityTips") + (fields.size() >= 2 ? fields[1] : "");
    std::weak_ptr<DisplayObject> self = ptr();
    hovers_.push_back(slot->listen(MouseEvent::ROLL_OVER, [this, self, p, tipText](Event&) {
        if (!self.lock()) return;
        if (auto text = tip_->getChild<TextField>("Text_tips")) text->setText(tipText);
        // The bounds are taken in the board's coordinates because the tip is the board's child.
        // For a panel whose top is at 200 and a tip 40 high, the tip goes to y 160, directly above
        // the panel and level with its left edge.
        const Rect b = p->getBounds(this);
        tip_->setPosition(b.x, b.y - tip_->height());
        tip_->setVisible(true);
    }));
    hovers_.push_back(slot->listen(MouseEvent::ROLL_OUT, [this, self](Event&) {
        if (self.lock()) tip_->setVisible(false);
    }));
}

// Shared by level and daily claims. The button is disabled before the command runs, so it does not
// invite a second claim on this board.
void DailyLoginPopup::claimed(const ClipPtr& p) {
    if (auto ok = p->getChild<Clip>("okBtn")) {
        auto& buttons = GameSkinButtonManager::getInstance();
        buttons.enabledButton(ok, false);
        if (auto label = ok->getChild<TextField>("ButtonText")) label->setText(txt("Received"));
    }
    if (auto scroll = p->getChild<TextField>("scrollText")) {
        scroll->setVisible(true);
        // Alpha is reset first because the tween takes it down to 0 while moving the text to y
        // -20.
        scroll->setAlpha(1);
        Tween::to(scroll, 4, TweenVars().to("y", -20).to("alpha", 0));
    }
}

void DailyLoginPopup::claimLevel(int row) {
    // Rows count from 1, and a number without a filled panel is ignored: with three filled rows, 0
    // and 4 do nothing. The command carries the row's id, not its panel number.
    if (row < 1 || static_cast<std::size_t>(row) > levels_.size()) return;
    const LevelRow& level = levels_[row - 1];
    claimed(level.panel);
    std::make_shared<DailyLoginCommand>("level", level.id)->execute();
}

void DailyLoginPopup::claimDaily() {
    claimed(dailyPanel());
    std::make_shared<DailyLoginCommand>("daily", 0)->execute();
}

void DailyLoginPopup::onClickClose() {
    GeneralPopup::onClickClose();
    services().popups().finishActivity("dailyLogin");
}

void DailyLoginPopup::dispose() {
    // Only the daily and level panels can have a running success tween, so the login panels are
    // not visited. The lookup goes through `_currentlyMC`, so it comes before the base disposal.
    hovers_.clear();
    std::vector<ClipPtr> panels{dailyPanel()};
    for (const LevelRow& row : levels_) panels.push_back(row.panel);
    for (const ClipPtr& p : panels)
        if (auto scroll = p ? p->getChild<TextField>("scrollText") : nullptr)
            Tween::killTweensOf(scroll.get());
    GeneralPopup::dispose();
}

}  // namespace dvk
