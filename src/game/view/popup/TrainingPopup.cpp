/*
 * Runs the pet training screen: a list of pets, a row of training slots, and one of two panels for
 * the selected pet, either the choice of duration or the running training with its countdown. The
 * acts startTraining, stopOrFinish and racing send a command and finish in its reply, which
 * applies the returned pet, switches the panel and refills the slots. busy_ is shared by the three
 * acts and by the queue request in showTraining, so one request at a time is under way from them.
 * Replies check a copied alive flag before they touch the screen, and every comparison of time
 * uses the server clock.
 */
#include "game/view/popup/TrainingPopup.h"

#include <cmath>

#include "game/business/CleanTimeQueueCommand.h"
#include "game/business/TrainingPetCommand.h"
#include "game/model/Pet.h"
#include "game/model/TrainingTime.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelClock.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/util/TimeFormatter.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/gui/shop/TrainingPanel.h"
#include "game/view/gui/shop/TrainingSlotPanel.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/TrainingRules.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "game/view/popup/ScreenKeeper.h"

namespace dvk {

namespace {

using TrainingScreenKeeper = ScreenKeeper<TrainingPopup, FormationScreenHost>;

std::string say(const std::string& key) {
    return AppConfig::text.getText(key);
}

// Looked up afresh on each call and possibly null, so callers test it before use.
Player* player() {
    return GameObjectManager::getInstance().activePlayer();
}

IUserHelpService& help() {
    return services().help();
}

// The page arrows stand beside the cells, not over them.
constexpr double kArrow = 26;
constexpr double kPetListX = 18, kPetListY = 56;
constexpr double kSlotRowX = 110, kSlotRowY = 362;

}  // namespace

void TrainingPopup::setHost(const FormationScreenHost& host) {
    // The host is kept in the keeper, where the constructor picks it up; the screen itself need
    // not exist yet.
    TrainingScreenKeeper::getInstance().host = host;
}

std::shared_ptr<TrainingPopup> TrainingPopup::sharedInstance() {
    return TrainingScreenKeeper::shared();
}

TrainingPopup& TrainingPopup::instance() {
    return *sharedInstance();
}

bool TrainingPopup::hasInstance() {
    return TrainingScreenKeeper::made();
}

void TrainingPopup::open() {
    PopupManager::instance().addPopup(sharedInstance());
}

TrainingPopup::TrainingPopup()
    : GeneralPopup(-1, -1, ART), host_(TrainingScreenKeeper::getInstance().host) {}

// --- building ----------------------------------------------------------------

void TrainingPopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    titleText().setText(say("trainingTitle"));
    setText(_currentlyMC, "t1", say("selectedPet"));
    start_ = artChild<Clip>("b1");
    durations_ = artChild<Clip>("trainingTime");
    status_ = artChild<Clip>("TrainingStatus");
    registerPopupButton(
        start_, [this] { startTraining(); }, say("training_start"));
    // Each duration has a toggle "b", a time text and a price text. The texts share one numbering
    // with the prices 4 further on, so duration 2 uses b2, t2 and t6. A duration without a row
    // gets empty texts.
    for (int i = 1; i <= trainingrules::kDurations; ++i) {
        auto toggle = durations_->getChild<Clip>("b" + std::to_string(i));
        if (!toggle) failArt("trainingTime.b" + std::to_string(i));
        toggle->setButtonMode(true);
        clicks_.push_back(
            toggle->listen(MouseEvent::CLICK, [this, i](Event&) { chooseDuration(i); }));
        const TrainingTime* row = GameObjectManager::getInstance().getTrainingTimeById(i);
        setText(durations_, "t" + std::to_string(i),
                row ? std::to_string(row->time_limit / 3600) + say("timeHour") : "");
        setText(durations_, "t" + std::to_string(i + 4),
                row ? std::to_string(trainingrules::shownPrice(*row)) : "");
    }
    auto stop = status_->getChild<Clip>("b1");
    auto race = status_->getChild<Clip>("b2");
    if (!stop || !race) failArt("TrainingStatus.b1/b2");
    registerPopupButton(
        stop, [this] { stopOrFinish(); }, say("training_stop"));
    registerPopupButton(
        race, [this] { racing(); }, say("training_racing"));
    setText(status_, "t1", say("left_time"));
    setText(status_, "t3", say("training_exp"));
    // The status panel and the duration choice take each other's place; the screen starts with the
    // choice.
    status_->setVisible(false);
    // Gives selectedId_ a valid value, so that starting without touching a toggle still has a row
    // to look up. It needs durations_, which is set above.
    chooseDuration(1);

    picture_ = std::make_shared<Image>("", 120, 120);
    picture_->setMouseEnabled(false);
    artChild<DisplayContainer>("ImageBG2")->addChild(picture_);

    highlight_ = std::make_shared<Sprite>();
    highlight_->graphics().lineStyle(3, 0xffc020);
    // The fill has alpha 0, so only the 3 wide outline shows and the cell stays visible beneath.
    highlight_->graphics().beginFill(0x000000, 0);
    highlight_->graphics().drawRoundRect(0, 0, TrainingPanel::kSize, TrainingPanel::kSize, 16, 16);
    highlight_->graphics().endFill();
    highlight_->setMouseEnabled(false);
    highlight_->setVisible(false);

    // The width is two cells, one gap of 10 and an arrow strip of 26 on each side; the height is
    // three cells and two gaps.
    petList_ = std::make_shared<ScrollList>(
        2 * TrainingPanel::kSize + 10 + 2 * kArrow, 3 * TrainingPanel::kSize + 20,
        [] { return std::make_shared<TrainingPanel>(); }, ScrollList::Data{}, 2, 3, 10);
    petList_->setPosition(kPetListX, kPetListY);
    petList_->setOffsetx(kArrow);
    // The same sum for a single row of five cells: four gaps make the 40.
    slotList_ = std::make_shared<ScrollList>(
        5 * TrainingSlotPanel::kSize + 40 + 2 * kArrow, TrainingSlotPanel::kSize,
        [] { return std::make_shared<TrainingSlotPanel>(); }, ScrollList::Data{}, 5, 1, 10);
    slotList_->setPosition(kSlotRowX, kSlotRowY);
    slotList_->setOffsetx(kArrow);
    layouted_ = petList_->listen(ScrollList::LAYOUTED_EVENT, [this](Event&) {
        // The first selection waits for the list's first layout, since it needs the cells in
        // panelItems. Later layouts, such as those after activate refills the list, must not pull
        // the highlight back to the first pet, and the flag sees to that.
        if (!firstLayout_) return;
        firstLayout_ = false;
        // A new player's guided pass clicks its fixed pet; otherwise the first cell is only marked
        // and described.
        if (help().inHelpingForNewUser()) return doSlected(std::to_string(kTutorialPet));
        if (!petList_->panelItems.empty())
            showFilter(dynamic_cast<TrainingPanel*>(petList_->panelItems.front().get()));
    });
}

void TrainingPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    addChild(petList_);
    addChild(slotList_);
    // Added after both lists so that the outline is drawn over the cells.
    addChild(highlight_);
    fillPets();
    Player* p = player();
    if (p && !p->pets().empty()) {
        selectedPet = p->pets().front();
        // Status 0 means the pet is not in training, so the durations are offered; any other
        // status opens the training panel.
        if (selectedPet->pet_status == 0)
            showSelectTime(selectedPet);
        else
            showTraining(selectedPet);
    }
    refreshTrainingList();
    // Repeated here because with no pets neither branch above runs, and the start button must
    // still be switched off.
    startGate();
    host_.publishAs("startTrainingBtn", start_);
    host_.publishAs("startTrainingRaceBtn", status_->getChild<Clip>("b2"));
    host_.publishAs("closeTrainingBtn", closeButton());
}

void TrainingPopup::activate() {
    if (help().inHelpingForNewUser()) help().doNextStep();
    // The screen is a shared object that can be shown again, so both lists are rebuilt from the
    // player's present pets.
    fillPets();
    refreshTrainingList();
}

void TrainingPopup::clickToClose() {
    // Removes the frame listener first, so that the countdown does not go on ticking for a closed
    // screen.
    stopCountdown();
    GeneralPopup::clickToClose();
    if (help().inHelpingForNewUser()) help().doNextStep();
}

// --- drawing -----------------------------------------------------------------

void TrainingPopup::setText(const ClipPtr& panel, const std::string& child,
                            const std::string& value) {
    // A null panel or a missing text field is passed over, which lets callers write optional
    // labels without checks.
    if (auto t = panel ? panel->getChild<TextField>(child) : nullptr) t->setText(value);
}

std::string TrainingPopup::text(const std::string& child, const std::string& panelName) const {
    // An empty panel name means the screen's main clip.
    const ClipPtr& owner = panelName.empty() ? _currentlyMC : panel(panelName);
    auto t = owner ? owner->getChild<TextField>(child) : nullptr;
    return t ? t->text() : "";
}

bool TrainingPopup::statusShown() const {
    return status_->visible();
}

bool TrainingPopup::durationsShown() const {
    return durations_->visible();
}

bool TrainingPopup::racingShown() const {
    auto race = status_->getChild<Clip>("b2");
    return race && race->visible();
}

void TrainingPopup::enableStart(bool on) {
    // The state is kept beside the button's look because startTraining tests startOn_ itself.
    startOn_ = on;
    GameSkinButtonManager::getInstance().enabledButton(start_, on);
}

void TrainingPopup::fillPets() {
    ScrollList::Data data;
    if (Player* p = player()) {
        const auto& pets = p->pets();
        for (std::size_t i = 0; i < pets.size(); ++i)
            if (pets[i])
                data.push_back(Value::object(
                    {{"index", static_cast<double>(i)}, {"itemid", pets[i]->itemid()}}));
    }
    petList_->setData(std::move(data), 0);
}

void TrainingPopup::refreshTrainingList() {
    ScrollList::Data data;
    Player* p = player();
    // A player without pets gets an empty row, without even the words for the free slots.
    if (p && !p->pets().empty())
        for (const auto& entry : trainingrules::slotRow(*p)) {
            // A slot with a pet becomes an object with the same index and itemid as in fillPets,
            // found by comparing pointers; a slot without one is passed on as its bare word.
            if (entry.pet) {
                const auto& pets = p->pets();
                for (std::size_t i = 0; i < pets.size(); ++i)
                    if (pets[i] == entry.pet)
                        data.push_back(Value::object(
                            {{"index", static_cast<double>(i)}, {"itemid", entry.pet->itemid()}}));
            } else {
                data.push_back(Value(entry.word));
            }
        }
    slotList_->setData(std::move(data), 0);
}

void TrainingPopup::showFilter(TrainingPanel* cell) {
    // The caller hands over the result of a dynamic_cast, which may be null, and a cell may hold
    // no pet.
    if (!cell || !cell->pet()) return;
    const auto pet = cell->pet();
    // The cell sits inside the scroll list, so its bounds are asked for in the main container's
    // coordinates instead of taking its own position.
    const Rect b = cell->getBounds(mainContainer().get());
    highlight_->setPosition(b.x, b.y);
    highlight_->setVisible(true);
    setText(_currentlyMC, "t2", "Lv." + std::to_string(trainingrules::shownLevel(*pet)));
    const Pet* record = pet->pet();
    // Without a Pet record there is no name to translate, and the item id is shown instead.
    setText(_currentlyMC, "t3", record ? say(record->name) : pet->itemid());
    picture_->reloadImage(MapConfig::getInstance().getPetAssectUrl(pet->base_cache_key()));
}

void TrainingPopup::startGate() {
    Player* p = player();
    // With no player or no selected pet there is nothing to start, so the button goes off and the
    // level text is left alone.
    if (!p || !selectedPet) return enableStart(false);
    setText(_currentlyMC, "t2", "Lv." + std::to_string(trainingrules::shownLevel(*selectedPet)));
    // This sets the button only; startTraining still counts the occupied places itself before it
    // spends anything.
    enableStart(trainingrules::mayStart(*selectedPet, *p));
}

void TrainingPopup::chooseDuration(int id) {
    // An id out of range leaves both the toggles and the earlier choice as they were.
    if (id < 1 || id > trainingrules::kDurations) return;
    for (int i = 1; i <= trainingrules::kDurations; ++i)
        if (auto toggle = durations_->getChild<Clip>("b" + std::to_string(i)))
            toggle->gotoAndStop(i == id ? 2 : 1);
    selectedId_ = id;
}

void TrainingPopup::doSlected(const std::string& petItemId) {
    // The selection goes through the cell's own click. If no cell in panelItems holds the pet,
    // nothing happens.
    for (const auto& c : petList_->panelItems)
        if (auto* cell = dynamic_cast<TrainingPanel*>(c.get()))
            if (cell->pet() && cell->pet()->itemid() == petItemId) return cell->click();
}

void TrainingPopup::showSelectTime(const std::shared_ptr<PlayerPet>& pet) {
    (void)pet;
    // The countdown belongs to the status panel, so it ends before that panel is hidden.
    stopCountdown();
    status_->setVisible(false);
    durations_->setVisible(true);
    start_->setVisible(true);
    startGate();
}

void TrainingPopup::showTraining(const std::shared_ptr<PlayerPet>& pet) {
    Player* p = player();
    if (!p || !pet) return;
    // With the queue already on the player the panel is drawn at once; otherwise it is requested
    // first, and busy_ holds off starting, stopping and racing until the reply.
    if (!p->getPlayerTimeQueueById(PlayerTimeQueue::PET_TRAINING)) {
        // The racing price needs the queue: the screen goes on in the reply.
        busy_ = true;
        std::make_shared<CleanTimeQueueCommand>(CleanTimeQueueCommand::GETQUEUE,
                                                PlayerTimeQueue::PET_TRAINING, 0,
                                                [this, alive = alive_, pet](const Value&) {
                                                    // `this` may be gone when the reply arrives. The
                                                    // lambda owns its copy of the flag, so reading it is
                                                    // valid even then, and nothing else may come before
                                                    // the test.
                                                    if (!*alive) return;
                                                    busy_ = false;
                                                    continueTraining(pet, true);
                                                })
            ->execute();
        return;
    }
    continueTraining(pet, false);
}

void TrainingPopup::continueTraining(const std::shared_ptr<PlayerPet>& pet, bool fetched) {
    Player* p = player();
    if (!p || !pet) return;
    durations_->setVisible(false);
    start_->setVisible(false);
    status_->setVisible(true);
    // Kept in a member because countdownFrame measures against it on every frame; a later call
    // with a new ready time thereby moves a countdown that is already running.
    readyMs_ = trainingrules::readyTimeMs(*pet);
    const bool running = readyMs_ > serverNowMs();
    showRunning(running);
    // The screen comes here again after each race, so the listener is added only if none is
    // active. Otherwise several would tick at once.
    if (running && !frame_.active())
        frame_ = listen(display_event::ENTER_FRAME, [this](Event&) { countdownFrame(); });
    // Draws the time now, so that the text of an earlier training does not stand until the next
    // frame.
    if (running) countdownFrame();
    if (auto info = GameObjectManager::getInstance().getPlayerPetInfo(pet->itemid())) {
        if (auto exp = status_->getChild<Clip>("exp")) {
            if (auto t = exp->getChild<TextField>("t"))
                t->setText(std::to_string(static_cast<int>(info->fnum)) + "/" +
                           std::to_string(static_cast<int>(info->bnum)));
            // The bar's frame is the percentage rounded down: 30 of 120 gives frame 25. A bnum of
            // 0 would divide by zero and is sent to frame 0 instead.
            if (auto bar = exp->getChild<Clip>("progress"))
                bar->gotoAndStop(info->bnum > 0
                                     ? static_cast<int>(std::floor(info->fnum * 100 / info->bnum))
                                     : 0);
        }
    }
    const auto price =
        trainingrules::racingPrice(*pet, p->getPlayerTimeQueueById(PlayerTimeQueue::PET_TRAINING));
    std::string priceText = say("need_resource_buy");
    // The price goes in place of the first "{0}", three characters long; a text without the
    // placeholder is shown unchanged.
    const auto at = priceText.find("{0}");
    if (at != std::string::npos) priceText.replace(at, 3, std::to_string(price));
    if (fetched) priceText += say("points");
    setText(status_, "t4", priceText);
    startGate();
}

void TrainingPopup::showRunning(bool running) {
    auto stop = status_->getChild<Clip>("b1");
    auto race = status_->getChild<Clip>("b2");
    // One button serves for both stopping and finishing, so its label follows the state. The price
    // and the racing button make sense only while time is left and are hidden otherwise.
    if (auto label = stop ? stop->getChild<TextField>("ButtonText") : nullptr)
        label->setText(say(running ? "training_stop" : "training_finish"));
    if (auto t4 = status_->getChild<TextField>("t4")) t4->setVisible(running);
    if (race) race->setVisible(running);
    if (!running) {
        setText(status_, "t2", "00:00:00");
        // Reached from countdownFrame when the time runs out, and from continueTraining when the
        // training was already over on opening; both end with no listener.
        stopCountdown();
    }
}

void TrainingPopup::countdownFrame() {
    // The selection or its status can change while the listener runs; a pet whose status is not 1
    // has no time to count down.
    if (!selectedPet || selectedPet->pet_status != 1) return stopCountdown();
    const double left = readyMs_ - serverNowMs();
    if (left > 0) {
        setText(status_, "t2", TimeFormatter::formatWithShorthandUnits(left));
        return;
    }
    // At zero or below the panel turns to its finished state. showRunning drops the listener, so
    // this happens once per countdown.
    showRunning(false);
}

void TrainingPopup::stopCountdown() {
    // continueTraining looks at frame_.active() to decide whether to listen again, so the handle
    // must be released here and not merely ignored.
    frame_.dispose();
}

// --- acts --------------------------------------------------------------------

void TrainingPopup::applyPet(const Value& reply) {
    Player* p = player();
    if (!p || !selectedPet) return;
    // A reply without a pet object leaves the player's record as it stands.
    if (reply["pet"].isObject()) p->updatePet(selectedPet->itemid(), reply["pet"]);
}

void TrainingPopup::startTraining() {
    Player* p = player();
    // startOn_ repeats the gate last set by startGate, for a press that arrives although the
    // button is shown as disabled.
    if (busy_ || !p || !selectedPet || !startOn_) return;
    // Every place taken ends the attempt without a message: with reserve1 at 2 and two pets in
    // training, nothing is sent.
    if (trainingrules::trainingPets(*p) >= p->reserve1) return;
    const TrainingTime* row = GameObjectManager::getInstance().getTrainingTimeById(selectedId_);
    if (!row) return GameLog::printError("training: no TrainingTime row ", selectedId_);
    ResourceChange costs;
    // Only prices above zero are entered, as negative changes, so a row that costs 50 points and
    // nothing else yields one entry of -50.
    if (row->cash_cost > 0) costs.add("points", -row->cash_cost);
    if (row->coin_cost > 0) costs.add("coin", -row->coin_cost);
    if (row->essence_cost > 0) costs.add("essence", -row->essence_cost);
    auto& gom = GameObjectManager::getInstance();
    // The check comes before busy_ is set; returning after that would lock the screen, as only a
    // reply clears the flag.
    if (!gom.checkUserStatus(costs)) return;
    busy_ = true;
    gom.updatePlayerMulit(gom.getModifyValue(costs));
    // Holding the pet keeps it alive until the reply and lets the reply see whether the selection
    // has changed since.
    const auto pet = selectedPet;
    std::make_shared<TrainingPetCommand>(
        Value::object(
            {{"act", "training"}, {"petid", pet->itemid()}, {"training_id", selectedId_}}),
        [this, alive = alive_, pet](const Value& reply) {
            if (!*alive) return;
            // Cleared before the selection is compared, so that a reply for a pet no longer
            // selected still unlocks the screen.
            busy_ = false;
            if (selectedPet != pet) return;
            // The record is updated first because the panel and the slot row drawn next read the
            // pet's status and times from the player.
            applyPet(reply);
            showTraining(pet);
            refreshTrainingList();
            if (help().inHelpingForNewUser()) help().doNextStep();
        })
        ->execute();
}

void TrainingPopup::stopOrFinish() {
    if (busy_ || !selectedPet) return;
    busy_ = true;
    const auto pet = selectedPet;
    std::make_shared<TrainingPetCommand>(
        Value::object(
            {{"act", trainingrules::stopAct(*pet, serverNowMs())}, {"petid", pet->itemid()}}),
        [this, alive = alive_, pet](const Value& reply) {
            if (!*alive) return;
            busy_ = false;
            if (selectedPet != pet) return;
            applyPet(reply);
            // Stopping and finishing both lead back to the choice of duration.
            showSelectTime(pet);
            refreshTrainingList();
        })
        ->execute();
}

void TrainingPopup::racing() {
    Player* p = player();
    if (busy_ || !p || !selectedPet) return;
    const PlayerTimeQueue* queue = p->getPlayerTimeQueueById(PlayerTimeQueue::PET_TRAINING);
    // The queue is needed to work out the price, and a pet whose racing level has reached the
    // player's level cannot be raced further: at player level 20, level 19 passes and 20 does not.
    if (!queue || trainingrules::racingLevel(*selectedPet) >= p->level()) return;
    // The price is worked out anew for this press, not read back from the text on the panel.
    ResourceChange costs{{"points", -trainingrules::racingPrice(*selectedPet, queue)}};
    auto& gom = GameObjectManager::getInstance();
    if (!gom.checkUserStatus(costs)) return;
    busy_ = true;
    gom.updatePlayerMulit(gom.getModifyValue(costs));
    const auto pet = selectedPet;
    std::make_shared<TrainingPetCommand>(
        Value::object({{"act", "racing"}, {"petid", pet->itemid()}}),
        [this, alive = alive_, pet](const Value& reply) {
            if (!*alive) return;
            busy_ = false;
            if (selectedPet != pet) return;
            // Read once before anything else, so that the countdown of tries and the steps below
            // agree on whether the guide is running.
            const bool tutorial = help().inHelpingForNewUser();
            if (tutorial) --tst_;
            applyPet(reply);
            showTraining(pet);
            refreshTrainingList();
            Player* now = player();
            if (!tutorial || !now) return;
            // The guide moves on only when the pet has caught up with the player's level; until
            // then each race shows how many tries tst_ has left, in a line that rises from the
            // racing button.
            if (trainingrules::racingLevel(*pet) >= now->level()) return help().doNextStep();
            auto rising = std::make_shared<BaseScrollingTextSprite>();
            std::string line = say("morecout");
            const auto at = line.find("{0}");
            // The same placeholder rule as for the price: a text without "{0}" is shown as it is.
            if (at != std::string::npos) line.replace(at, 3, std::to_string(tst_));
            rising->addLine(line, 32, 0xff0000);
            if (auto race = status_->getChild<Clip>("b2")) {
                const Rect b = race->getBounds(nullptr);
                rising->setPosition(b.x, b.y);
            }
            if (host_.cursorLayer) host_.cursorLayer->addChild(rising);
            rising->showAndDestroy(3, 0, -50);
        })
        ->execute();
}

}  // namespace dvk
