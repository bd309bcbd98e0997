/*
 * Runs the strengthening screen from choosing a piece to showing the result of an attempt. show()
 * copies the player's pieces into the grid, setIdAndAdd() selects one by its dataid, and gate()
 * decides whether the button acts. clickStrengthen() checks queue, items and money in that order,
 * takes the cost and sends the command; isSuccess() then handles the outcome and opens the gate
 * again for the next attempt. The selection, the button state and the points option are shared by
 * all these steps, while the cool-down runs beside them on a frame listener.
 */
#include "game/view/popup/EquipmentStrengthenPopup.h"

#include <cmath>

#include "game/GameViewUtils.h"
#include "game/business/UpdateEquipmentCommand.h"
#include "game/model/Equipment.h"
#include "game/model/Item.h"
#include "game/model/Strengthen.h"
#include "game/model/TimeQueue.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/util/TimeFormatter.h"
#include "game/view/gui/shop/EquipmentStrengthenPanel.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/PopupPriorities.h"
#include "game/view/popup/StrengthenRules.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"
#include "game/view/popup/ScreenKeeper.h"

namespace dvk {

namespace {

using StrengthenScreenKeeper = ScreenKeeper<EquipmentStrengthenPopup, FormationScreenHost>;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

constexpr double kSlotX = 40, kSlotY = 64;
constexpr double kGridX = 424, kGridY = 62;
constexpr double kPointsY = 352;
constexpr double kCell = 70, kGap = 30;
constexpr int kTutorialResults = 4;
constexpr std::int32_t kSelectStep = 90109, kSelectedStep = 90110;

// Both messages start hidden and ignore the mouse, so they do not catch clicks meant for what lies
// under them.
std::shared_ptr<TextField> messageField(double size) {
    auto t = std::make_shared<TextField>();
    TextFormat f = t->format();
    f.size = size;
    f.bold = true;
    f.color = EquipmentStrengthenPopup::kRed;
    f.align = TextAlign::Center;
    t->setFormat(f);
    t->setMouseEnabled(false);
    t->setSelectable(false);
    t->setWidth(320);
    t->setHeight(size + 10);
    t->setVisible(false);
    return t;
}

}  // namespace

// The constructor copies the host, so it has to be set before the screen is first built; a screen
// that already exists keeps its old copy.
void EquipmentStrengthenPopup::setHost(const FormationScreenHost& host) {
    StrengthenScreenKeeper::getInstance().host = host;
}

std::shared_ptr<EquipmentStrengthenPopup> EquipmentStrengthenPopup::sharedInstance() {
    return StrengthenScreenKeeper::shared();
}

EquipmentStrengthenPopup& EquipmentStrengthenPopup::instance() {
    return *sharedInstance();
}

bool EquipmentStrengthenPopup::hasInstance() {
    return StrengthenScreenKeeper::made();
}

void EquipmentStrengthenPopup::queue() {
    PopupManager::instance().addPopup(sharedInstance());
}

EquipmentStrengthenPopup::EquipmentStrengthenPopup()
    : GeneralPopup(-1, -1, ART), host_(StrengthenScreenKeeper::getInstance().host) {}

// The grid carries its rows as Value objects, and entryOf() reads the same four keys back. A
// double holds every 32-bit id exactly, so nothing is lost on the way.
Value EquipmentStrengthenPopup::valueOf(const Entry& e) {
    return Value::object({{"item_id", e.item_id},
                          {"petitemid", e.petitemid},
                          {"dataid", static_cast<double>(e.dataid)},
                          {"strengthen", static_cast<double>(e.strengthen)}});
}

EquipmentStrengthenPopup::Entry EquipmentStrengthenPopup::entryOf(const Value& v) {
    Entry e;
    // Anything but an object gives a default entry, recognisable by its dataid of -1.
    if (!v.isObject()) return e;
    e.item_id = v["item_id"].toString();
    e.petitemid = v["petitemid"].toString();
    e.dataid = v["dataid"].toInt32();
    e.strengthen = v["strengthen"].toInt32();
    return e;
}

// --- building ----------------------------------------------------------------

void EquipmentStrengthenPopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    titleText().setText(text("strengthenTitle"));
    button_ = artChild<Clip>("button");
    clearButton_ = artChild<Clip>("b6");
    useMoney_ = artChild<Clip>("usemoney");
    for (const char* c : {"text", "t1", "t2", "t3", "t4", "t5", "t6", "s1", "s2", "s3", "s4", "s5"})
        artChild<TextField>(c);
    registerPopupButton(
        button_, [this] { clickStrengthen(); }, text("strengthenTitle"));
    registerPopupButton(
        clearButton_, [this] { clickClearTime(); }, text("cleantime"));
    useMoney_->setButtonMode(true);
    useMoneyClick_ = useMoney_->listen(MouseEvent::CLICK, [this](Event&) { clickUseMoney(); });
    // Frame 1 is the unchecked mark and matches isCheck_ starting as false; clickUseMoney()
    // switches between frames 1 and 2.
    if (auto point = useMoney_->getChild<Clip>("point")) point->gotoAndStop(1);
    if (auto m2 = useMoney_->getChild<TextField>("m2")) m2->setText(text("strengthen_tip3"));
    if (auto m1 = useMoney_->getChild<TextField>("m1")) m1->setText("");
    setField("t1", text("zhiye"));
    setField("t3", text("strengthen"));
    setField("s1", text("strengthen_tip1"));
    setField("s3", text("strengthen_tip2"));
    setField("s5", text("strengthentime") + " : 00:00");

    frame_ = SymbolRegistry::global().createClip(FRAME_ART);
    if (frame_) {
        frame_->setPosition(kSlotX, kSlotY);
        frame_->setMouseEnabled(false);
    }
    slotArea_ = std::make_shared<Sprite>();
    // The fill is fully transparent: it gives the empty slot its 70 x 70 extent without drawing
    // anything visible.
    slotArea_->graphics().beginFill(0x000000, 0);
    slotArea_->graphics().drawRect(0, 0, kCell, kCell);
    slotArea_->graphics().endFill();
    slotArea_->setPosition(kSlotX, kSlotY);
    slotArea_->setMouseEnabled(false);
    slotArea_->setMouseChildren(false);

    capMessage_ = messageField(20);
    capMessage_->setPosition(20, 300);
    resultMessage_ = messageField(30);
    resultMessage_->setPosition(20, 150);

    // Three cells and two gaps make 3 * 70 + 2 * 30 = 270 on each side.
    grid_ = std::make_shared<ScrollList>(
        3 * kCell + 2 * kGap, 3 * kCell + 2 * kGap,
        [] { return std::make_shared<EquipmentStrengthenPanel>(); }, ScrollList::Data{}, 3, 3,
        static_cast<int>(kGap));
    grid_->setPosition(kGridX, kGridY);
    // The page arrows beside the cells, not over them.
    grid_->setOffsetx(46);
    pageChange_ = grid_->listen(ScrollList::INDEX_CHANGE_EVENT,
                                [this](Event&) { showPoint(grid_->scrollIndex()); });
    points_ = std::make_shared<Sprite>();
    points_->setPosition(kGridX, kPointsY);
    // Nothing is selected yet, so the button starts dark and inactive.
    setButtonActs(false);
}

void EquipmentStrengthenPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    // Later children are drawn over earlier ones, so the two messages come last and stay readable
    // above the slot and the grid.
    if (frame_) addChild(frame_);
    addChild(slotArea_);
    addChild(grid_);
    addChild(points_);
    addChild(capMessage_);
    addChild(resultMessage_);
    host_.publishAs("strengthenCloseBtn", closeButton());
    host_.publishAs("strengthen_btn", button_);
}

// --- helpers -----------------------------------------------------------------

Player* EquipmentStrengthenPopup::player() const {
    return GameObjectManager::getInstance().activePlayer();
}

// A field the art does not have is skipped silently.
void EquipmentStrengthenPopup::setField(const std::string& child, const std::string& value) {
    if (auto t = _currentlyMC->getChild<TextField>(child)) t->setText(value);
}

std::string EquipmentStrengthenPopup::fieldText(const std::string& child) const {
    // These two fields sit inside the points option's clip, not directly in the screen's art.
    if (child == "m1" || child == "m2") {
        auto t = useMoney_->getChild<TextField>(child);
        return t ? t->text() : "";
    }
    auto t = _currentlyMC->getChild<TextField>(child);
    return t ? t->text() : "";
}

std::uint32_t EquipmentStrengthenPopup::fieldColor(const std::string& child) const {
    auto t = _currentlyMC->getChild<TextField>(child);
    return t ? t->format().color : 0;
}

// A dark look only: the button registry still delivers clicks, and the
// screen's own state decides whether a click acts.
void EquipmentStrengthenPopup::setLook(const ClipPtr& clip, bool clear) {
    if (clip)
        clip->setColorTransform(clear ? GameViewUtils::clearTransform()
                                      : GameViewUtils::darkerTransform());
}

// The flag and the look are changed together here, so a dark button is also one whose click does
// not start an attempt.
void EquipmentStrengthenPopup::setButtonActs(bool acts) {
    canStrengthen_ = acts;
    setLook(button_, acts);
}

// --- list --------------------------------------------------------------------

void EquipmentStrengthenPopup::rebuildEntries() {
    // The entries are copies, so this has to run again after a piece changes. The pet id is taken
    // as it is; worn() accepts both "" and "0" as not worn.
    entries_.clear();
    if (Player* p = player())
        for (const auto& piece : p->equipment())
            if (piece)
                entries_.push_back(
                    {piece->itemid, piece->petitemid, piece->dataid, piece->strengthen});
}

// The item id is ignored: whatever is passed, the whole list is rebuilt and shown from its first
// page.
void EquipmentStrengthenPopup::changeTab(const std::string&) {
    show();
}

void EquipmentStrengthenPopup::show() {
    rebuildEntries();
    updatetime();
    ScrollList::Data data;
    for (const auto& e : entries_) data.push_back(valueOf(e));
    // This goes back to the first page, which is why makePoints() lights the first point. The
    // selected piece is left as it was.
    grid_->setData(std::move(data), 0);
    makePoints(strengthenrules::pageCount(entries_.size()));
}

void EquipmentStrengthenPopup::makePoints(int pages) {
    points_->removeChildren();
    double x = 0;
    for (int i = 0; i < pages; ++i) {
        auto clip = SymbolRegistry::global().createClip(POINT_ART);
        if (!clip) break;
        if (auto c = std::dynamic_pointer_cast<Clip>(clip)) c->gotoAndStop(i == 0 ? 1 : 2);
        clip->setPosition(x, 0);
        x += clip->width() + 6;
        points_->addChild(clip);
    }
    const double gridWidth = 3 * kCell + 2 * kGap;
    // x ends one gap too far, so 6 is taken off before centring. Three points 10 wide leave x at
    // 48, the row is 42 wide, and it starts at 424 + (270 - 42) / 2 = 538. The max keeps the width
    // at 0 when there are no points.
    points_->setX(kGridX + (gridWidth - std::max(0.0, x - 6)) / 2);
}

void EquipmentStrengthenPopup::showPoint(int index) {
    for (int i = 0; i < points_->numChildren(); ++i)
        if (auto c = std::dynamic_pointer_cast<Clip>(points_->getChildAt(i)))
            c->gotoAndStop(i == index ? 1 : 2);
}

// --- selecting ---------------------------------------------------------------

void EquipmentStrengthenPopup::setIdAndAdd(std::int32_t dataid) {
    strengthenDataid_ = dataid;
    std::optional<Entry> found;
    for (const auto& e : entries_)
        if (e.dataid == dataid) found = e;
    // The id must be in the entries copied by the last rebuild. An unknown one empties the slot
    // and fields instead of leaving the previous piece on show.
    if (!found) {
        clearSelection();
        return;
    }
    selected_ = found;
    Player* p = player();
    const Equipment* record = lookups::equipment(found->item_id);
    if (!record)
        GameLog::printError("strengthen: piece ", dataid, " has no Equipment record ",
                            found->item_id);
    // The old picture is disposed while the handle still points to it; afterwards the slot is
    // emptied, which also removes a success effect left there.
    if (picture_) picture_->dispose();
    slotArea_->removeChildren();
    picture_.reset();
    if (record && p) {
        picture_ = std::make_shared<Image>(record->pictureUrl(
            MapConfig::getInstance(), equipmentrules::qualityOf(*p, found->dataid)));
        picture_->setPosition(5, 5);
        slotArea_->addChild(picture_);
    }
    // Without a record the raw item id is shown, so the piece can still be told apart.
    setField("text", record ? text(record->getNameKey()) : found->item_id);
    std::string corps;
    if (record)
        for (const auto& key : equipmentrules::corpsKeys(*record)) {
            if (!corps.empty()) corps += ",";
            corps += text(key);
        }
    setField("t2", corps);
    setField("t5", record ? text(record->type) : "");
    const Strengthen* row = record ? strengthenrules::rowFor(found->strengthen) : nullptr;
    // gate() also writes the level, value and coin fields, so it must run before the other branch,
    // which blanks the coin price again for a piece that cannot be strengthened.
    if (gate(*found, row) && row) {
        showCosts(row);
        setButtonActs(true);
    } else {
        setField("s2", "");
        setField("s4", "");
        if (auto m1 = useMoney_->getChild<TextField>("m1")) m1->setText("");
        setButtonActs(false);
    }
    // Only the step that asks for a selection is moved on; choosing a piece at any other time
    // leaves the guide alone.
    if (services().help().stepIdNum() == kSelectStep) services().help().showStepHelp(kSelectedStep);
}

// The level, value and bonus lines, then the gate: true when the piece's
// level is below the player's and a row prices the next level. A piece
// without its records shows value 0 and cannot be strengthened.
bool EquipmentStrengthenPopup::gate(const Entry& e, const Strengthen* row) {
    Player* p = player();
    setField("t4", std::to_string(e.strengthen));
    const std::int32_t value = p ? equipmentrules::valueOf(*p, e) : 0;
    const std::int32_t bonus = p ? equipmentrules::strengthenBonus(*p, e) : 0;
    // At level 0 the bonus is left out: a value of 120 reads "120", and with a bonus of 15 it
    // reads "120  +15".
    setField("t6", e.strengthen != 0 ? std::to_string(value) + "  +" + std::to_string(bonus)
                                     : std::to_string(value));
    // Without a player the level counts as 0.
    const std::int32_t playerLevel = p ? p->level() : 0;
    const bool recordsKnown = lookups::equipment(e.item_id) != nullptr;
    const bool passes = recordsKnown && strengthenrules::gatePasses(e.strengthen, playerLevel);
    if (passes) {
        capMessage_->setVisible(false);
        setField("s1", text("strengthen_tip1"));
        // The coin price is written here, but the chance and the points price come from
        // showCosts(), so a caller needs both for a full set.
        if (row) setField("s4", std::to_string(row->coin_cost) + text("coin"));
    } else if (recordsKnown) {
        // The message names a player level, so it is kept for pieces whose record is known; a
        // piece without one fails for another reason.
        showCapMessage();
    }
    // A piece below the player's level still fails when no row prices its next step.
    return passes && row;
}

void EquipmentStrengthenPopup::showCosts(const Strengthen* row) {
    // Without a row the fields keep what they showed.
    if (!row) return;
    if (auto m1 = useMoney_->getChild<TextField>("m1")) m1->setText(std::to_string(row->cash_cost));
    setField("s2", std::to_string(row->chance) + "%");
}

void EquipmentStrengthenPopup::showCapMessage() {
    Player* p = player();
    // The level asked for is the player's next one: at level 12 the message says 13.
    capMessage_->setText(text("requiresLevel") + "  " + std::to_string((p ? p->level() : 0) + 1));
    capMessage_->setVisible(true);
}

void EquipmentStrengthenPopup::slideCapMessage() {
    // The resting place is read from the field itself. A second slide begun halfway, say at 350 on
    // the way from 400 to 300, would take 350 as its target and leave the message too low.
    if (sliding_) return;
    sliding_ = true;
    showCapMessage();
    const double y = capMessage_->y();
    capMessage_->setY(y + 100);
    // The tween holds only a weak pointer, so a running slide does not keep the screen alive.
    std::weak_ptr<EquipmentStrengthenPopup> self =
        std::static_pointer_cast<EquipmentStrengthenPopup>(shared_from_this());
    Tween::to(capMessage_, 1, TweenVars().to("y", y).onComplete([self] {
        if (auto s = self.lock()) s->sliding_ = false;
    }));
}

void EquipmentStrengthenPopup::clearSelection() {
    // The points option is not touched here, so it still holds for the next piece selected.
    selected_.reset();
    strengthenDataid_ = -1;
    if (picture_) picture_->dispose();
    picture_.reset();
    slotArea_->removeChildren();
    for (const char* c : {"text", "t2", "t4", "t5", "t6", "s2", "s4"}) setField(c, "");
    if (auto m1 = useMoney_->getChild<TextField>("m1")) m1->setText("");
    capMessage_->setVisible(false);
    setButtonActs(false);
}

// --- attempts ----------------------------------------------------------------

void EquipmentStrengthenPopup::clickStrengthen() {
    if (!player() || !player()->getPlayerTimeQueueById(PlayerTimeQueue::STRENGTHEN)) return;
    // The queue is judged again at the click, since the stored flag may be older than the clock.
    // This also refreshes the colour of the time line.
    if (evaluateQueue()) return;
    if (!canStrengthen_) {
        // A click on a dark button answers with the level message only when a piece with a known
        // record is selected; otherwise it does nothing.
        if (selected_ && lookups::equipment(selected_->item_id)) slideCapMessage();
        return;
    }
    // Switched off before anything is paid, so a repeated click does not pay again while the reply
    // is awaited. It is isSuccess() or a new selection that decides on the button next.
    setButtonActs(false);
    // canStrengthen_ is set only while a piece is selected, and clearSelection() drops both, so
    // selected_ holds a value here.
    const Strengthen* row = strengthenrules::rowFor(selected_->strengthen);
    if (!row) return;
    const auto needed = strengthenrules::neededItems(*row);
    if (!needed.ok) return;
    auto& objects = GameObjectManager::getInstance();
    const auto missing = strengthenrules::shortfalls(needed);
    // All missing items are gathered into one message, each named by its text key or, if unknown,
    // by its id.
    if (!missing.empty()) {
        std::string message;
        for (const auto& m : missing) {
            const Item* item = lookups::item(m.id);
            message += AppConfig::text.getText("strengthen_error1",
                                               {Value(text(item ? item->base_cache_key : m.id))});
        }
        services().messages().showMessage(message, nullptr);
        // Nothing has been spent yet, so the player may try again at once.
        setButtonActs(true);
        return;
    }
    // Costs are passed as negative changes: 500 coins with the option on and a cash cost of 20
    // become coin -500 and points -20.
    ResourceChange cost{{"coin", -row->coin_cost}};
    if (isCheck_) cost.add("points", -row->cash_cost);
    // The money is checked before any item is removed, so a refusal leaves the package untouched.
    if (!objects.checkUserStatus(cost, true)) {
        setButtonActs(true);
        return;
    }
    for (const auto& e : needed.items)
        objects.updatePlayerPackageById(Value(e.id), "item", -e.count);
    // Kept for isSuccess(), which refills the grid and would otherwise lose the page the player
    // was on.
    pageindex_ = grid_->scrollIndex();
    objects.updatePlayerMulit(objects.getModifyValue(cost));
    // Stays up until isSuccess() hides the mask.
    services().root().showAreaLoading("");
    // The piece is named by its dataid as text, and the last argument is 1 when the points option
    // is on, matching the cost taken above.
    std::make_shared<UpdateEquipmentCommand>(
        UpdateEquipmentCommand::STRENGtHEN, Value::array(), Value::array(),
        Value(std::to_string(selected_->dataid)), isCheck_ ? 1 : 0)
        ->execute();
}

void EquipmentStrengthenPopup::isSuccess(bool success) {
    services().root().hideMask();
    showResult(success);
    if (!selected_) return;
    if (success) {
        // The player's own piece is changed first, because the entries are copied from it;
        // rebuilding earlier would fill the grid with the old level.
        if (Player* p = player()) p->strengthenEquipment(selected_->dataid);
        rebuildEntries();
        ScrollList::Data data;
        for (const auto& e : entries_) data.push_back(valueOf(e));
        grid_->setData(std::move(data), pageindex_);
        // The selection is a separate copy that the rebuild does not reach, so it is raised by
        // hand to stay in step with the grid.
        ++selected_->strengthen;
    }
    // Looked up after the raise: a success at level 4 shows the costs for level 5, while a failure
    // shows the same ones again.
    const Strengthen* row = strengthenrules::rowFor(selected_->strengthen);
    showCosts(row);
    // F12: at the top row a success leaves no next row; the level is capped.
    const bool passes = gate(*selected_, row) && row;
    setButtonActs(passes);
    // gate() writes the coin price only when there is a row, so the price of the last step would
    // otherwise remain.
    if (!row) setField("s4", "");
}

void EquipmentStrengthenPopup::showResult(bool success) {
    auto& help = services().help();
    // During the guide the first four results announce how many are left: strenIndex_ 0 to 3 gives
    // 4, 3, 2 and 1.
    if (help.inHelpingForNewUser() && strenIndex_ < kTutorialResults && host_.cursorLayer) {
        auto rising = std::make_shared<BaseScrollingTextSprite>();
        auto line = rising->addLine(
            AppConfig::text.getText("morecout", {Value(kTutorialResults - strenIndex_)}), 32, kRed);
        if (line) {
            TextFormat f = line->format();
            f.bold = true;
            line->setFormat(f);
        }
        // The text is placed on the host's cursor layer, so the button's centre is taken in root
        // coordinates rather than in this screen's own.
        const Point at = host_.centreInRoot(*button_);
        rising->setPosition(at.x, at.y);
        host_.cursorLayer->addChild(rising);
        rising->showAndDestroy(3, 0, -50);
    }
    ++strenIndex_;
    // The fifth result moves the guide on: strenIndex_ enters as 4, announces nothing, and becomes
    // 5 here.
    if (help.inHelpingForNewUser() && strenIndex_ == kTutorialResults + 1) help.doNextStep();
    // The clip stops and hides itself on its last frame.
    if (success)
        if (auto effect = SymbolRegistry::global().createClip(SUCCESS_EFFECT)) {
            slotArea_->addChild(effect);
            if (auto clip = std::dynamic_pointer_cast<Clip>(effect)) clip->gotoAndPlay(1);
        }
    resultMessage_->setText(text(success ? "strengthensuccess" : "strengthenfail"));
    resultMessage_->setVisible(true);
    resultMessage_->setAlpha(1);
    const double y = 150;
    // The previous run left the field 40 higher, at 110, so each result starts again from 150.
    resultMessage_->setY(y);
    // An earlier tween must end here: its completion would hide the field while the newer result
    // is still rising.
    Tween::killTweensOf(resultMessage_.get());
    std::weak_ptr<TextField> weak = resultMessage_;
    Tween::to(resultMessage_, 1, TweenVars().to("y", y - 40).onComplete([weak] {
        if (auto t = weak.lock()) t->setVisible(false);
    }));
}

// --- time queue 1 ------------------------------------------------------------

// Colours "s5" by the queue's state and returns whether it is full.
bool EquipmentStrengthenPopup::evaluateQueue() {
    // Without a player or a queue the answer is "not full".
    queueFull_ = false;
    Player* p = player();
    const PlayerTimeQueue* q = p ? p->getPlayerTimeQueueById(PlayerTimeQueue::STRENGTHEN) : nullptr;
    if (q) {
        const TimeQueue* row = GameObjectManager::getInstance().getTimeQueueById(1);
        // With no row for the queue the limit counts as 0.
        const double maxTime = row ? row->max_time : 0;
        queueFull_ =
            strengthenrules::queueFull(*q, maxTime, DateUtil::getDatabaseMillisForRightNow());
    }
    if (auto s5 = _currentlyMC->getChild<TextField>("s5")) {
        TextFormat f = s5->format();
        f.color = queueFull_ ? kRed : kPaleYellow;
        s5->setFormat(f);
    }
    return queueFull_;
}

void EquipmentStrengthenPopup::updatetime() {
    // Any running countdown is dropped first, so repeated calls never leave two frame listeners at
    // work.
    stopCountdown();
    Player* p = player();
    const PlayerTimeQueue* q = p ? p->getPlayerTimeQueueById(PlayerTimeQueue::STRENGTHEN) : nullptr;
    if (!q) return;
    evaluateQueue();
    if (q->isWindowOpen(DateUtil::getDatabaseMillisForRightNow())) {
        // The window is read afresh from the player's queue, so this has to be called again
        // whenever that queue changes.
        startCountdown(q->windowStartMs(), q->windowEndMs());
        setLook(clearButton_, true);
    } else {
        progress_.reset();
        setLook(clearButton_, false);
        setField("s5", text("strengthentime") + " : 00:00");
    }
}

void EquipmentStrengthenPopup::startCountdown(double startMs, double endMs) {
    progress_.emplace(startMs, endMs);
    // No real count is -1, so the first pass always writes the text.
    shownSeconds_ = -1;
    // Drawn once directly, so the clock is right before the next frame arrives.
    countdownFrame();
    countdown_ = listen(display_event::ENTER_FRAME, [this](Event&) { countdownFrame(); });
}

void EquipmentStrengthenPopup::stopCountdown() {
    countdown_.dispose();
    progress_.reset();
}

// The clock text changes once a second, not every frame.
void EquipmentStrengthenPopup::countdownFrame() {
    // A frame may still arrive after the period is gone, for instance when the direct first call
    // already found it over.
    if (!progress_) return;
    const double left = progress_->end() - DateUtil::getDatabaseMillisForRightNow();
    if (left <= 0) {
        stopCountdown();
        setLook(clearButton_, false);
        setField("s5", text("strengthentime") + " : 00:00");
        // The end of the window can free the queue, so its flag and the colour of the line are
        // worked out again.
        evaluateQueue();
        return;
    }
    // Rounded up, so 61200 ms counts as 62 seconds and the last fraction still counts as 1; zero
    // appears only once the window has ended.
    const auto seconds = static_cast<std::int64_t>(std::ceil(left / 1000));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    setLook(clearButton_, true);
    setField("s5",
             text("strengthentime") + " : " +
                 TimeFormatter::formatWithShorthandUnits(static_cast<double>(seconds) * 1000));
}

void EquipmentStrengthenPopup::clickClearTime() {
    // The dark look does not block clicks, so the click itself checks that there is time left to
    // clear.
    if (!progress_ || progress_->end() <= DateUtil::getDatabaseMillisForRightNow()) return;
    std::weak_ptr<EquipmentStrengthenPopup> self =
        std::static_pointer_cast<EquipmentStrengthenPopup>(shared_from_this());
    // The callback reads the queue again after the clearing, and does nothing if the screen is
    // gone by then.
    services().screens().openCleanTimeQueue(PlayerTimeQueue::STRENGTHEN,
                                            UpdateEquipmentCommand::STRENGtHEN, [self] {
                                                if (auto s = self.lock()) s->updatetime();
                                            });
}

void EquipmentStrengthenPopup::clickUseMoney() {
    if (!selected_) return;
    // Only the choice changes here. The points are taken in clickStrengthen(), which reads the
    // flag at the moment of the attempt.
    isCheck_ = !isCheck_;
    if (auto point = useMoney_->getChild<Clip>("point")) point->gotoAndStop(isCheck_ ? 2 : 1);
}

// --- closing -----------------------------------------------------------------

void EquipmentStrengthenPopup::clickToClose() {
    // Closing counts as a step while the guide is running.
    if (services().help().inHelpingForNewUser()) services().help().doNextStep();
    clearSelection();
    // The instance outlives its closing, so without this the frame listener would go on running
    // for a screen no longer shown. The next show() starts the clock again from the queue.
    stopCountdown();
    onClickClose();
}

}  // namespace dvk
