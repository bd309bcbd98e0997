/*
 * Runs one race screen from ticket to payout. onStart either offers a ticket or hides the buttons
 * and sends the race command; its reply enters onRaceReply, which turns the ranks into speed
 * letters, starts the track and hooks the frame listener. Each frame then steps the track and
 * copies its positions onto the clips, until all four horses are done and endRace opens the result
 * box and applies the reward. The box's callback leads to reset, which brings the buttons back.
 * racing_ is true only between reply and finish, and reward_ holds the reply's reward until it is
 * applied once.
 */
#include "game/view/popup/horserace/HorseRacingPopup.h"

#include "game/business/GambleCommand.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/Player.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/PopupPriorities.h"
#include "game/view/popup/horserace/HorseRewardPopup.h"
#include "game/view/tooltip/HoverTooltip.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

// Read afresh from the registry at every call; the screen keeps no ticket count of its own, only
// the text it last showed.
int tickets() {
    return GameObjectManager::getInstance().horseRaceInfo["horse_tickets"].toInt32();
}

// The mouse switch blocks the click and the frame label shows the state, so both must change
// together. A null button is passed over.
void setEnabled(const ClipPtr& button, bool on) {
    if (!button) return;
    button->setMouseEnabled(on);
    button->gotoAndStop(on ? "up" : "disabled");
}

}  // namespace

void HorseRacingPopup::open(const Value& data) {
    try {
        PopupManager::instance().addPopup(Popup::create<HorseRacingPopup>(data));
    } catch (const PopupArtError& e) {
        GameLog::printError("horse race: ", e.what());
    }
}

HorseRacingPopup::HorseRacingPopup(Value data)
    : ActivityBasePopup(WIDTH, HEIGHT, LIBRARY, ART), data_(std::move(data)) {
    const Player* player = GameObjectManager::getInstance().activePlayer();
    // A login day in the opening data wins over the player's own; with neither at hand it is 0,
    // and none of the three day marks is lit.
    loginDay_ = data_.has("loginday") ? data_["loginday"].toInt32() : player ? player->loginday : 0;
}

void HorseRacingPopup::construct() {
    titleText().setText(txt("HorseRaceTitle"));
    // Handlers hold the screen weakly: a strong pointer stored in its own buttons would keep it
    // alive for good. Each handler locks it before touching `this`.
    std::weak_ptr<DisplayObject> self = ptr();
    for (int n = 1; n <= horserace::kHorses; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        buttons_[i] = artChild<Clip>("b" + std::to_string(n));
        registerPopupButton(
            buttons_[i],
            [this, self, n] {
                if (auto keep = self.lock()) selectHorse(n);
            },
            AppConfig::text.getText("HorseRace4", n));
        horses_[i] = artChild<Clip>("m" + std::to_string(n));
        // The horses run above the art, which stays one cached picture while
        // they move: a frame redraws only the strips they leave and enter.
        const Point at{_currentlyMC->x() + horses_[i]->x(), _currentlyMC->y() + horses_[i]->y()};
        // The horse changes its parent from the art to the popup, so its place is the sum of both
        // offsets; with the art at 10 and the horse at 63 it goes to 73 and does not jump.
        _currentlyMC->removeChild(horses_[i].get());
        horses_[i]->setPosition(at.x, at.y);
        // Each part keeps its own cached picture: a new pose redraws the body
        // alone, not the number's text.
        for (const char* part : {"body", "number", "selected"})
            if (auto p = horses_[i]->getChildByName(part)) p->setCacheAsBitmap(true);
        addChild(horses_[i]);
        // The horse's place on the start line, from which placeHorses counts every later move.
        artX_[i] = at.x;
        if (auto body = horses_[i]->getChild<Clip>("body")) body->gotoAndStop(1);
    }
    go_ = artChild<Clip>("bgo");
    registerPopupButton(
        go_,
        [this, self] {
            if (auto keep = self.lock()) onStart();
        },
        "");
    setCount(tickets());
    artChild<TextField>("descText")->setText(txt("AHorseRace"));
    artChild<TextField>("t1")->setText(txt("HorseRace6"));
    artChild<TextField>("t2")->setText(txt("HorseRace7"));
    artChild<TextField>("t3")->setText(txt("HorseRace8"));
    // Frame 1 marks a day reached and frame 2 a day still to come: a login day of 2 gives the
    // frames 1, 1, 2.
    for (int i = 1; i <= 3; ++i)
        artChild<Clip>("l" + std::to_string(i))->gotoAndStop(i <= loginDay_ ? 1 : 2);
    // The redraw is not offered; its button stays hidden.
    if (auto change = _currentlyMC->getChild<Clip>("change")) change->setVisible(false);
    auto strip = artChild<DisplayObject>("reward");
    rewardOver_ = strip->listen(MouseEvent::ROLL_OVER, [](Event&) {
        HoverTooltip& tip = HoverTooltip::getInstance();
        tip.updateLabel(AppConfig::text.getText("HorseTicket"));
        tip.show();
    });
    rewardOut_ =
        strip->listen(MouseEvent::ROLL_OUT, [](Event&) { HoverTooltip::getInstance().hide(); });
    fillRewardCells();
    selectHorse(horserace::kDefaultHorse);
}

std::string HorseRacingPopup::countText() const {
    auto count = _currentlyMC ? _currentlyMC->getChild<TextField>("count") : nullptr;
    return count ? count->text() : "";
}

void HorseRacingPopup::setCount(int n) {
    artChild<TextField>("count")->setText(std::to_string(n));
}

// Icons of an earlier fill are removed first, or a refill after a race would stack new ones on top
// of them.
void HorseRacingPopup::fillRewardCells() {
    for (const auto& icon : cellIcons_)
        if (auto parent = icon->parent()) parent->removeChild(icon.get());
    cellIcons_.clear();
    shownIds_ = GameObjectManager::getInstance().horseRaceInfo["reward_ids"].toString();
    // An absent value reads as the text "undefined", which would otherwise be looked up as a
    // reward id.
    if (shownIds_ == "undefined") shownIds_.clear();
    std::size_t from = 0;
    // Walks the comma list with k as the cell number: "12,7" gives "12" to reward1, then "7" to
    // reward2, where no further comma ends the loop. An empty list never enters it.
    for (int k = 1; from <= shownIds_.size() && !shownIds_.empty(); ++k) {
        std::size_t at = shownIds_.find(',', from);
        const std::string id = shownIds_.substr(from, at == std::string::npos ? at : at - from);
        auto cell = _currentlyMC->getChild<Clip>("reward" + std::to_string(k));
        if (!cell) {
            GameLog::printError("horse race: no cell for reward ", k);
            break;
        }
        // An id that yields no icon still uses up its cell, so later ids keep their places.
        if (auto icon = fillHorseRewardCell(cell, id)) cellIcons_.push_back(icon);
        if (at == std::string::npos) break;
        from = at + 1;
    }
}

// The chosen horse's own button is disabled and the other three enabled, so exactly one horse is
// selected at a time. A number outside 1 to 4 changes nothing.
void HorseRacingPopup::selectHorse(int n) {
    if (!built() || n < 1 || n > horserace::kHorses) return;
    selected_ = n;
    for (int k = 1; k <= horserace::kHorses; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        if (auto ring = horses_[i]->getChildByName("selected")) ring->setVisible(k == n);
        setEnabled(buttons_[i], k != n);
    }
    HoverTooltip::getInstance().hide();
}

void HorseRacingPopup::showButtons(bool shown) {
    for (const auto& b : buttons_) b->setVisible(shown);
    go_->setVisible(shown);
}

void HorseRacingPopup::onStart() {
    if (!built() || racing_) return;
    if (tickets() < 1) {
        // For this network the box only reports the missing ticket; it carries no onOk, so no
        // purchase follows.
        if (services().analytics().snsId() == "qq_pengyou") {
            ConfirmRequest box;
            box.message = "您的马票不够";
            services().popups().showConfirm(std::move(box), true, IPopupService::IMMEDIATE);
            return;
        }
        ConfirmRequest ask;
        ask.message = AppConfig::text.getText("HorseRace3", horserace::kTicketPoints, 1);
        std::weak_ptr<DisplayObject> self = ptr();
        ask.onOk = [this, self] {
            if (auto keep = self.lock()) buyTicket();
        };
        // Over the race screen, not queued behind it.
        services().popups().showConfirm(std::move(ask), true, IPopupService::IMMEDIATE);
        return;
    }
    // racing_ turns true only with the reply, so hiding the buttons is what keeps the player from
    // pressing start again or changing horses while the command is on its way.
    showButtons(false);
    std::weak_ptr<DisplayObject> self = ptr();
    auto command = std::make_shared<HorseRacingCommand>("", [this, self](const Value& reply) {
        if (auto keep = self.lock()) onRaceReply(reply);
    });
    command->execute();
    // Only the text goes down by one here; the registry is not written. applyKeptReward later
    // replaces it with the registry's own count.
    setCount(tickets() - 1);
    services().quests().updateQuestsTasks(TaskActions::RACEHORSE, "", false, 1, true);
}

// The start button stays disabled while the purchase is under way, so a second press cannot send
// another one. A failed points check enables it again and sends nothing.
void HorseRacingPopup::buyTicket() {
    auto& registry = GameObjectManager::getInstance();
    setEnabled(go_, false);
    if (!registry.checkUserStatus(ResourceChange{{"points", -horserace::kTicketPoints}})) {
        setEnabled(go_, true);
        return;
    }
    std::weak_ptr<DisplayObject> self = ptr();
    // A fault leaves the start button disabled until the screen closes.
    auto command = std::make_shared<HorseRacingCommand>("buy", [this, self](const Value&) {
        if (!self.lock()) return;
        setEnabled(go_, true);
        setCount(tickets());
        auto& r = GameObjectManager::getInstance();
        // The price comes off the client's points only once the reply is in: 12 points become 7.
        if (const Player* p = r.activePlayer())
            r.updatePlayer("points", Value(p->points - horserace::kTicketPoints));
    });
    command->execute();
}

void HorseRacingPopup::onRaceReply(const Value& reply) {
    if (!built()) return;
    rank_ = horserace::playerRankOf(reply["time"]);
    // Needs rank_ decoded first, since the player's rank is left out of the others. An eighth
    // digit of 6 in `time` is rank 2; `need_num` digits 2, 3, 4, 5 are ranks 1 to 4, of which 1, 3
    // and 4 remain for the other horses.
    const horserace::OtherRanks others = horserace::otherRanksOf(reply["need_num"], rank_);
    reward_ = reply["reward"];
    track_.start(horserace::lettersFor(selected_, rank_, others),
                 horserace::tableIndexOf(reply["random"]));
    racing_ = true;
    placeHorses();
    // A listener still active is kept, since a second one would step the track twice per frame.
    if (!frame_.active())
        frame_ = listen(display_event::ENTER_FRAME, [this](Event&) { raceFrame(); });
}

// Turns track units into pixels relative to the start: an x of 1371 is (1371 - 1271) / 20 = 5
// pixels right of the horse's place in the art.
void HorseRacingPopup::placeHorses() {
    for (int i = 0; i < horserace::kHorses; ++i) {
        const horserace::Horse& h = track_.horse(i);
        const std::size_t k = static_cast<std::size_t>(i);
        // The art stands each horse with its nose on the start line.
        horses_[k]->setX(artX_[k] + (h.x - horserace::kInitX) / double(horserace::kUnit));
        auto body = horses_[k]->getChild<Clip>("body");
        if (!body) continue;
        // The run shows a new pose every 3 frames; an unchanged pose keeps the
        // horse's cached picture.
        const int pose = h.running ? 2 + (track_.frames() / 3) % 3 : 1;
        // A standing horse takes frame 1 and a running one cycles through 2, 3 and 4: frame count
        // 7 gives 2 + 2 % 3 = 4, and count 9 is back at 2.
        if (body->currentFrame() != pose) body->gotoAndStop(pose);
    }
}

void HorseRacingPopup::raceFrame() {
    if (!racing_) return;
    const bool done = track_.step();
    // Placed before the end is handled, so the horses are seen on the finish line when the result
    // box opens.
    placeHorses();
    if (done) endRace();
}

void HorseRacingPopup::endRace() {
    racing_ = false;
    frame_.dispose();
    std::weak_ptr<DisplayObject> self = ptr();
    try {
        PopupManager::instance().addPopup(Popup::create<HorseRewardPopup>(
                                              [this, self] {
                                                  if (self.lock()) reset();
                                              },
                                              rank_, shownIds_),
                                          true, {}, PopupPriorities::IMMEDIATE);
    } catch (const PopupArtError& e) {
        // Without a box nobody would call back, and the buttons hidden by onStart would stay
        // hidden, so the reset is done here.
        GameLog::printError("horse race: ", e.what());
        reset();
    }
    applyKeptReward();
}

// The reward is copied out and cleared before it is added, so a second call, from endRace or
// dispose, finds nothing and it counts once.
void HorseRacingPopup::applyKeptReward() {
    if (reward_.isNullish()) return;
    const Value reward = reward_;
    reward_ = Value();
    GameUtils::addReward(reward);
    setCount(tickets());
}

void HorseRacingPopup::reset() {
    if (!built()) return;
    track_.reset();
    placeHorses();
    // The registry's reward ids are read again here, so the cells show the next race's rewards if
    // they have changed.
    fillRewardCells();
    showButtons(true);
    selectHorse(horserace::kDefaultHorse);
}

void HorseRacingPopup::dispose() {
    frame_.dispose();
    rewardOver_.dispose();
    rewardOut_.dispose();
    // The server granted the race's reward; a screen closed before the
    // finish applies it now rather than never.
    if (racing_) {
        // Lowered before the reward is applied, so a repeated dispose does not enter this branch
        // again.
        racing_ = false;
        applyKeptReward();
    }
    ActivityBasePopup::dispose();
}

}  // namespace dvk
