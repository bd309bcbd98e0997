/*
 * Builds the arena screen from one stored server reply and runs its clicks and countdown. Each
 * activation requests the state, and updateInfo stores the reply before the refresh methods build
 * their panels on first use and refill them later. The fight path reads that same stored reply,
 * then either hands the troops to the start callback or offers a paid extra fight. A singleton
 * keeper holds both the screen and the callback, so the callback can be set before any screen
 * exists. A frame listener drives the countdown and has to be stopped before the screen goes away.
 */
#include "game/view/popup/battle/ArenaPopup.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "game/business/BattleCommands.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/Singleton.h"
#include "game/util/TimeFormatter.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/ui/VBox.h"
#include "game/view/icons/GameRewardRecords.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

// Owns the one screen and the fight callback. The destructor disposes the screen, which also ends
// its frame listener.
struct ArenaKeeper : Singleton<ArenaKeeper> {
    static constexpr const char* kClassName = "dvk::ArenaKeeper";
    explicit ArenaKeeper(Guard g) : Singleton(g) {}
    ~ArenaKeeper() {
        if (popup) popup->dispose();
    }
    std::shared_ptr<ArenaPopup> popup;
    ArenaPopup::StartFight start;
};

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

ClipPtr makeClip(const std::string& symbol) {
    ClipPtr clip = SymbolRegistry::global().createClip(symbol);
    if (!clip) throw PopupArtError(symbol, "");
    clip->gotoAndStop(1);
    return clip;
}

// Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part, not
// none.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return parts;
}

// The count part of a reward entry "type:id:count", or "".
std::string countOf(const std::vector<std::string>& entries, std::size_t i) {
    if (i >= entries.size()) return "";
    // For "Item:100001:100" the parts are "Item", "100001" and "100", so the result is "100"; an
    // entry with fewer than three parts gives no count.
    auto parts = split(entries[i], ':');
    return parts.size() >= 3 ? parts[2] : "";
}

// The calendar date of a server time in the device's time zone, as one
// number: the whole date counts, so the same day of another month is
// another day.
std::int64_t calendarDay(double seconds) {
    return DateUtil::calendarDay(seconds * 1000);
}

}  // namespace

void ArenaPopup::setStartFight(StartFight start) {
    ArenaKeeper::getInstance().start = std::move(start);
}

std::shared_ptr<ArenaPopup> ArenaPopup::instance() {
    auto& keeper = ArenaKeeper::getInstance();
    // If creation throws, the keeper stays empty and the next call tries again.
    if (!keeper.popup) keeper.popup = Popup::create<ArenaPopup>();
    return keeper.popup;
}

bool ArenaPopup::hasInstance() {
    // The keeper's own hasInstance is asked first, because getInstance would create the keeper
    // just to answer the question.
    return ArenaKeeper::hasInstance() && ArenaKeeper::getInstance().popup;
}

std::string ArenaPopup::photoOf(const std::string& gameuid) {
    // hasInstance is tested before instance(), so a photo lookup never builds the screen.
    if (!hasInstance() || !instance()->data_) return "";
    const Value& rank = (*instance()->data_)["rank"];
    for (std::size_t i = 0; rank.isArray() && i < rank.size(); ++i)
        if (rank[i]["gameuid"].toString() == gameuid) return rank[i]["photourl"].toString();
    return "";
}

void ArenaPopup::open() {
    try {
        // The screen is built inside the try because the first instance() call may throw for
        // missing art.
        PopupManager::instance().addPopup(instance(), true);
    } catch (const PopupArtError& e) {
        GameLog::printError("arena: ", e.what());
    }
}

ArenaPopup::ArenaPopup() : GeneralPopup(WIDTH, HEIGHT, BACKGROUND, false, false) {}

// Returns a reference, so a missing field throws with the panel's and the field's name instead of
// handing the caller a null.
TextField& ArenaPopup::panelText(const ClipPtr& panel, const std::string& name) const {
    auto field = panel->getChild<TextField>(name);
    if (!field) throw PopupArtError(panel->name(), name);
    return *field;
}

void ArenaPopup::init() {
    // The title picture centred over the top edge, with the title text on it.
    title_ = makeClip(TITLE);
    title_->setPosition((WIDTH - title_->DisplayObject::width()) / 2,
                        -title_->DisplayObject::height() / 2);
    panelText(title_, "TitleText").setText(txt("Arena"));
    close_ = makeClip(CLOSE);
    close_->setName("closeSkin");
    close_->setPosition(WIDTH - close_->DisplayObject::width() - 8, 8);
    std::weak_ptr<DisplayObject> self = ptr();
    // Turns a member function into a click handler. The weak reference guards the raw this
    // pointer, and the lock holds the screen while the action runs.
    auto on = [this, self](void (ArenaPopup::*action)()) {
        return [this, self, action] {
            if (auto keep = self.lock()) (this->*action)();
        };
    };
    registerPopupButton(close_, on(&ArenaPopup::clickToClose), txt("close"));
}

// The title and close pictures lie over the background.
void ArenaPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    addChild(title_);
    addChild(close_);
}

void ArenaPopup::activate() {
    std::weak_ptr<DisplayObject> self = ptr();
    // The reply can arrive after the screen is destroyed; the lock then fails and the reply is
    // dropped.
    std::make_shared<GetPVPInfoCommand>([this, self](const Value& reply) {
        if (auto keep = self.lock()) updateInfo(reply);
    })->execute();
}

void ArenaPopup::dispose() {
    // The frame listener captures a bare this with no weak guard, so it must be removed here,
    // before the screen can be destroyed.
    stopCountdown();
    GeneralPopup::dispose();
}

void ArenaPopup::updateInfo(const Value& reply) {
    // Stored first, because the refresh methods below read data_ rather than the reply.
    data_ = reply.clone();
    refreshTopList();
    refreshReward();
    refreshFightList();
    refreshPvpInfo((*data_)["pvpInfo"]);
}

void ArenaPopup::refreshTopList() {
    if (!topList_) {
        topList_ = makeClip(TOP_LIST);
        topList_->setPosition(24, 56);
        panelText(topList_, "TitleText").setText(txt("ArenaTop"));
        addChild(topList_);
    }
    const Value& top = (*data_)["topRank"];
    for (std::size_t i = 0; top.isArray() && i < top.size(); ++i) {
        // Rows are added one at a time as the index reaches the end of the list, and later replies
        // reuse them. Row 2 is placed at y = 44 + 2 * 22 = 88.
        if (i >= rows_.size()) {
            std::array<std::shared_ptr<TextField>, 3> row;
            const double widths[3] = {80, 90, 70}, xs[3] = {10, 92, 184};
            for (int f = 0; f < 3; ++f) {
                auto field = std::make_shared<TextField>();
                field->setFormat(panelText(topList_, "TitleText").format());
                field->setBoxSize(widths[f], 20);
                field->setPosition(xs[f], 44 + static_cast<double>(i) * 22);
                field->setMouseEnabled(false);
                topList_->addChild(field);
                row[f] = field;
            }
            rows_.push_back(row);
        }
        const Value& entry = top[i];
        rows_[i][0]->setText(txt("ArenaTop") + ":" + entry["rank"].toString());
        rows_[i][1]->setText("ID:" + entry["gameuid"].toString());
        rows_[i][2]->setText(txt("Level") + ":" + entry["level"].toString());
    }
}

void ArenaPopup::refreshFightList() {
    // The four panels and their handlers are made once. Panel i calls the handler for index i,
    // which fight looks up in the reply's rank list, so panels and list must keep the same order.
    if (!opponentBox_) {
        opponentBox_ = std::make_shared<VBox>(3);
        opponentBox_->setPosition(330, 56);
        void (ArenaPopup::*handlers[4])() = {&ArenaPopup::fight0, &ArenaPopup::fight1,
                                             &ArenaPopup::fight2, &ArenaPopup::fight3};
        std::weak_ptr<DisplayObject> self = ptr();
        for (int i = 0; i < 4; ++i) {
            opponents_[i] = makeClip(RANK_PANEL);
            opponents_[i]->setName("rank" + std::to_string(i));
            auto handler = handlers[i];
            registerPopupButton(
                opponents_[i],
                [this, self, handler] {
                    if (auto keep = self.lock()) (this->*handler)();
                },
                "");
            opponentBox_->addChild(opponents_[i]);
        }
        addChild(opponentBox_);
    }
    const Value& rank = (*data_)["rank"];
    for (std::size_t i = 0; i < opponents_.size(); ++i) {
        const ClipPtr& panel = opponents_[i];
        // With two opponents in the reply, panels 0 and 1 are filled while 2 and 3 are hidden,
        // which also clears away opponents left from an earlier reply.
        const bool shown = rank.isArray() && i < rank.size();
        panel->setVisible(shown);
        if (!shown) continue;
        if (auto b = panel->getChild<Clip>("b")) b->gotoAndStop(1);
        panelText(panel, "t1").setText(txt("ArenaTop") + ":" + rank[i]["rank"].toString());
        panelText(panel, "t2").setText("ID:" + rank[i]["gameuid"].toString());
    }
    opponentBox_->redraw();
}

// Picks the reward row for the player's rank: the first row in id order whose rank is at least the
// player's. With row ranks 1, 10 and 100, rank 7 gets the row for 10. This depends on ids rising
// together with ranks.
void ArenaPopup::refreshReward() {
    if (!reward_) {
        reward_ = makeClip(REWARD_PANEL);
        reward_->setPosition(24, 318);
        addChild(reward_);
    }
    const int myRank = (*data_)["userRank"]["rank"].toInt32();
    std::vector<const PvpReward*> rows;
    for (const auto& entry : GameObjectManager::getInstance().pvpRewardMap())
        rows.push_back(entry.second);
    // Sorted by id here, so the choice does not depend on the order of the reward map.
    std::sort(rows.begin(), rows.end(),
              [](const PvpReward* a, const PvpReward* b) { return a->id < b->id; });
    const PvpReward* row = nullptr;
    for (const PvpReward* r : rows)
        if (r->rank >= myRank) {
            row = r;
            break;
        }
    // A rank beyond every row falls back to the last one: rank 500 in the example gets the row for
    // 100.
    if (!row && !rows.empty()) row = rows.back();

    panelText(reward_, "t1").setText(txt("CurrentRank") + ":" + std::to_string(myRank));
    panelText(reward_, "t2").setText(txt("TheArenaRewards") + ":");
    // This method runs for each reply, so the earlier icon is removed first or icons would pile up
    // on the panel.
    if (rewardIcon_) {
        reward_->removeChild(rewardIcon_.get());
        rewardIcon_.reset();
    }
    // An empty reward must skip split, which would return one empty entry and send it on to the
    // icon factory.
    const std::vector<std::string> entries =
        row && !row->reward.empty() ? split(row->reward, ',') : std::vector<std::string>{};
    if (!entries.empty()) {
        auto icons = IconFactory::getGeneralRewardIcon(entries[0], 50, 50, gameRewardRecords());
        if (!icons.empty()) {
            rewardIcon_ = icons.front();
            rewardIcon_->setPosition(14, 58);
            reward_->addChild(rewardIcon_);
        }
    }
    // The first entry supplies both the icon and this count; the second supplies a count alone. A
    // missing entry leaves its field blank.
    panelText(reward_, "t3").setText(countOf(entries, 0));
    panelText(reward_, "t4").setText(countOf(entries, 1));
    panelText(reward_, "t5").setText(txt("ArenaTime"));
    panelText(reward_, "t6").setText("");
    // The server sends seconds, while the countdown works in milliseconds.
    startCountdown((*data_)["submit_time"].toNumber() * 1000);
}

// Yesterday's count no longer applies: with 3 entries, the last at 23:50, the result is 3 until
// midnight in the device's zone and 0 after it.
int ArenaPopup::usedFights(const Value& pvpInfo, double serverNowMillis) {
    const double last = pvpInfo["last_enter_time"].toNumber();
    if (calendarDay(std::floor(serverNowMillis / 1000)) != calendarDay(last)) return 0;
    return pvpInfo["today_enter_count"].toInt32();
}

int ArenaPopup::fightsLeft(const Value& pvpInfo, double serverNowMillis) {
    // With 5 allowed and 3 used today, 2 are left. The result can fall below zero if the server
    // reports more entries than it allows.
    return pvpInfo["allow_enter_count"].toInt32() - usedFights(pvpInfo, serverNowMillis);
}

void ArenaPopup::refreshPvpInfo(const Value& pvpInfo) {
    if (!count_) {
        count_ = makeClip(COUNT_PANEL);
        count_->setPosition(24, HEIGHT - 82);
        addChild(count_);
        auto button = count_->getChild<Clip>("b");
        if (!button) throw PopupArtError(COUNT_PANEL, "b");
        if (auto label = button->getChild<TextField>("text")) {
            label->setText(txt("pvp_more_count"));
            label->setMouseEnabled(false);
        }
        std::weak_ptr<DisplayObject> self = ptr();
        registerPopupButton(
            button,
            [this, self] {
                if (auto keep = self.lock()) fightNow();
            },
            "");
    }
    panelText(count_, "t1").setText(txt("ChallengingTimes"));
    const int left = fightsLeft(pvpInfo, DateUtil::getDatabaseMillisForRightNow());
    panelText(count_, "t2").setText(std::to_string(left));
    // The button that buys a fight appears only once no free ones are left; the test is "at most
    // 0" because the difference may be negative.
    count_->getChild<Clip>("b")->setVisible(left <= 0);
}

// Restarting drops the previous listener first, so repeated replies never leave two countdowns
// running.
void ArenaPopup::startCountdown(double endMillis) {
    stopCountdown();
    countdown_.emplace(DateUtil::getDatabaseMillisForRightNow(), endMillis);
    // No running countdown shows -1 seconds, so the first frame always writes the text.
    shownSeconds_ = -1;
    frame_ = listen(display_event::ENTER_FRAME, [this](Event&) { countdownFrame(); });
}

void ArenaPopup::stopCountdown() {
    frame_.dispose();
    countdown_.reset();
}

// The clock text changes once a second, not every frame.
void ArenaPopup::countdownFrame() {
    if (!countdown_ || !reward_) return;
    // The remaining time is taken afresh from the server clock each frame, so slow or skipped
    // frames add no drift.
    const double left = countdown_->end() - DateUtil::getDatabaseMillisForRightNow();
    TextField& t6 = panelText(reward_, "t6");
    // An end time that has already passed also lands here on the first frame: the zero text is
    // written once and the listener stops.
    if (left <= 0) {
        stopCountdown();
        t6.setText("00:00:00");
        ++countdownRewrites_;
        return;
    }
    // Rounding up shows 1500 ms as 2 seconds and 1 ms as 1 second, so zero appears only when the
    // time is really over.
    const auto seconds = static_cast<std::int64_t>(std::ceil(left / 1000));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    t6.setText(TimeFormatter::formatWithShorthandUnits(static_cast<double>(seconds) * 1000));
    ++countdownRewrites_;
}

// Starts a fight with the opponent at this index of the last reply. The daily limit is tested
// before the index, so once the fights are used up a click leads to the purchase offer instead.
void ArenaPopup::fight(int index) {
    if (!data_) return;
    const Value& pvpInfo = (*data_)["pvpInfo"];
    const double now = DateUtil::getDatabaseMillisForRightNow();
    if (usedFights(pvpInfo, now) >= pvpInfo["allow_enter_count"].toInt32()) {
        fightNow();
        return;
    }
    const Value& rank = (*data_)["rank"];
    if (!rank.isArray() || index < 0 || static_cast<std::size_t>(index) >= rank.size()) return;
    const Value& opponent = rank[static_cast<std::size_t>(index)];
    // A smaller number is a better rank: a player at 12 facing an opponent at 8 gives true.
    const bool uprank = (*data_)["userRank"]["rank"].toInt32() > opponent["rank"].toInt32();
    // The list is padded to nine cells, with 0 for an empty one. Four entries from the formation,
    // one of them null, give three item ids and six zeros.
    std::vector<Value> troops;
    for (const auto& pet : GameObjectManager::getInstance().getSpecPetInCurrentlyZhenfa())
        troops.push_back(pet ? Value(pet->itemid()) : Value(0));
    while (troops.size() < 9) troops.push_back(Value(0));
    auto& start = ArenaKeeper::getInstance().start;
    // Called before closing; with no callback set, the click just closes the screen.
    if (start) start(opponent["gameuid"].toString(), troops, uprank);
    clickToClose();
}

// Confirming takes the price locally at once, then sends the purchase. The reply updates the fight
// count, and a refusal returns the points.
void ArenaPopup::fightNow() {
    std::weak_ptr<DisplayObject> self = ptr();
    services().messages().showConfirm(
        AppConfig::text.getText("raidUseMoneyToFight", EXTRA_FIGHT_PRICE),
        [this, self] {
            if (!self.lock()) return;
            auto& registry = GameObjectManager::getInstance();
            // Stops before anything is deducted or sent when the player's holdings do not allow
            // the price.
            if (!registry.checkUserStatus(ResourceChange{{"points", -EXTRA_FIGHT_PRICE}})) return;
            Player* player = registry.activePlayer();
            registry.updatePlayer("points", Value(player->points - EXTRA_FIGHT_PRICE));
            auto command = std::make_shared<FightByCashCommand>(
                Value(), "morecount",
                [this, self](const Value& reply) {
                    if (!self.lock() || !data_) return;
                    // Only this part of the stored reply is replaced, so the next click on an
                    // opponent sees the new count without another full request.
                    data_->set("pvpInfo", reply["pvpInfo"].clone());
                    refreshPvpInfo((*data_)["pvpInfo"]);
                },
                "pvp");
            // A refused purchase gives the points back; the count stays.
            command->setGiveBack([] {
                // Captures nothing of the screen, so the refund works after it has closed. It adds
                // to the current points instead of restoring an old total, which keeps changes
                // made in the meantime.
                auto& r = GameObjectManager::getInstance();
                if (Player* p = r.activePlayer())
                    r.updatePlayer("points", Value(p->points + EXTRA_FIGHT_PRICE));
            });
            command->execute();
        },
        {}, "", "");
}

}  // namespace dvk
