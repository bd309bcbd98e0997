/*
 * Builds, shows and takes down the run's neighbour card. setNeighborInfo stores the record, makes
 * new art and lets neighborlooks::choose pick a look; showLook then sets the clip's frame, fills
 * in the texts and wires the buttons. populateAndShow only places and shows what was built, so it
 * comes after setNeighborInfo. In the Waiting look a frame listener counts the time down and
 * changes the look to Invaded at the end. hide ends the listeners and takes the art out, but
 * record_ stays readable.
 */
#include "game/view/tooltip/NeighborStatTooltip.h"

#include <exception>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/Singleton.h"
#include "game/util/TimeFormatter.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "proxy/GameSession.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

namespace {

// Holds the card through a shared_ptr because registerButton calls weak_from_this, which gives a
// usable pointer only for an object owned that way.
struct NeighborCardHolder : Singleton<NeighborCardHolder> {
    static constexpr const char* kClassName = "dvk::NeighborStatTooltip";
    explicit NeighborCardHolder(Guard g)
        : Singleton(g), card(std::make_shared<NeighborStatTooltip>()) {}
    std::shared_ptr<NeighborStatTooltip> card;
};

std::string textOf(const char* key) {
    return AppConfig::text.getValue(key);
}

// Null when the parent is null or no container, as well as when it has no such child, so lookups
// can be chained without checks between them.
DisplayObjectPtr childNamed(const DisplayObjectPtr& parent, const char* name) {
    auto* box = dynamic_cast<DisplayContainer*>(parent.get());
    return box ? box->getChildByName(name) : nullptr;
}

// Failures are logged and answered with an empty clip, never with null: setNeighborInfo and
// showLook use art_ without testing it.
std::shared_ptr<Clip> makeArt() {
    try {
        if (auto clip =
                std::dynamic_pointer_cast<Clip>(ViewFactory::create(NeighborStatTooltip::ART)))
            return clip;
        log::error(std::string("neighbour card: ") + NeighborStatTooltip::ART + " is no clip");
    } catch (const std::exception& e) {
        log::error(std::string("neighbour card: ") + e.what());
    }
    return std::make_shared<Clip>();
}

// An empty kind is an ordinary case and gives null without a log line; a kind whose art can't be
// made is logged and gives null too, so the card shows without an icon.
DisplayObjectPtr makeOreIcon(const std::string& kind) {
    if (kind.empty()) return nullptr;
    try {
        return ViewFactory::create(NeighborStatTooltip::ORE_ICON + kind);
    } catch (const std::exception& e) {
        log::error("neighbour card: no icon for the ore \"" + kind + "\": " + e.what());
        return nullptr;
    }
}

}  // namespace

const std::shared_ptr<NeighborStatTooltip>& NeighborStatTooltip::instance() {
    return NeighborCardHolder::getInstance().card;
}

NeighborStatTooltip::NeighborStatTooltip() {
    setVisible(false);
}

NeighborStatTooltip::~NeighborStatTooltip() = default;

// Null before the first build. hide leaves art_ set, so after it the parts of the last art can
// still be found.
DisplayObjectPtr NeighborStatTooltip::part(const char* name) const {
    if (!art_) return nullptr;
    if (auto inContent = childNamed(art_->getChildByName("content"), name)) return inContent;
    return art_->getChildByName(name);
}

// Null both for a missing part and for one that is not a text field; callers test the result
// because not every look has every field.
std::shared_ptr<TextField> NeighborStatTooltip::text(const char* name) const {
    return std::dynamic_pointer_cast<TextField>(part(name));
}

DisplayObjectPtr NeighborStatTooltip::visitButton() const {
    return part("Button_visit");
}

void NeighborStatTooltip::setNeighborInfo(const Value& record) {
    if (!record.isObject()) return;
    // A new build replaces the last one; the card stays shown or hidden.
    dropBuild();
    // dropBuild takes out the art but leaves the frame as a child, so the old frame has to go here
    // or frames would pile up with each record.
    if (frame_) removeChild(frame_.get());
    record_ = record;
    frame_ = std::make_shared<DisplayContainer>();
    frame_->graphics().beginFill(0x000000, 0);
    frame_->graphics().drawRoundRect(0, 0, TARGET_WIDTH, TARGET_HEIGHT, CORNER);
    frame_->graphics().endFill();
    // Puts the card's origin below the middle of the panel's lower edge: x is -92.5 and y is
    // -213.4, which leaves 10 pixels under the panel.
    frame_->setPosition(-TARGET_WIDTH / 2, -(TARGET_HEIGHT + POINT_HEIGHT));
    art_ = makeArt();
    art_->setX(ART_X);
    frame_->addChild(art_);
    rollOut_ = frame_->listen(MouseEvent::ROLL_OUT, [this](Event&) {
        if (actions_) actions_->setOverSpecialUI(false);
        hide();
    });
    addChild(frame_);

    // One reading of the server clock serves both the choice of the look and the start of the
    // countdown, so the two can't disagree.
    const double now = DateUtil::getDatabaseMillisForRightNow();
    const NeighborLook look = neighborlooks::choose(record_, now);
    if (look == NeighborLook::Waiting) {
        readyInTime_ = TimePeriod(now, neighborlooks::readyAtMs(record_));
        // Only the Waiting look listens to frames; countingDown() reports whether this handle is
        // active.
        frames_ = listen(display_event::ENTER_FRAME, [this](Event&) { onFrame(); });
    }
    showLook(look);
}

// Wires a button and writes its caption; a look without that button is passed over. The callback
// holds the card weakly, so the button manager doesn't keep it alive, and a click after the card
// is gone does nothing. While the action runs, the locked pointer holds the card.
void NeighborStatTooltip::registerButton(const DisplayObjectPtr& button,
                                         const std::string& captionKey,
                                         void (NeighborStatTooltip::*action)()) {
    if (!button) return;
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    GameSkinButtonManager::getInstance().registerButton(button, "", [weak, action] {
        if (auto self = std::dynamic_pointer_cast<NeighborStatTooltip>(weak.lock()))
            ((*self).*action)();
    });
    if (auto caption = std::dynamic_pointer_cast<TextField>(childNamed(button, "Text_lock")))
        caption->setText(textOf(captionKey.c_str()));
}

// Runs once for each build and once more when a countdown ends, so everything it does must bear
// repeating on the same art.
void NeighborStatTooltip::showLook(NeighborLook look) {
    look_ = look;
    // Forgetting the last text makes showTimeLeft write again even when the time reads the same as
    // before.
    shownTime_.clear();
    const NeighborLookArt placement = neighborlooks::art(look);
    // The frame is set before any text or button is looked up, because the lookups below search
    // the clip as it stands at that moment.
    if (art_->totalFrames() > 0) art_->gotoAndStop(placement.frame);
    art_->setY(placement.clipY);
    auto setText = [this](const char* field, const char* key) {
        if (auto t = text(field)) t->setText(textOf(key));
    };
    const char* invadeCaption = nullptr;
    bool visit = false;
    switch (look) {
        // Leaves early: this look gets a visit button only, with no invade button, lower captions
        // or ore icon.
        case NeighborLook::Npc:
            registerButton(visitButton(), "visitFriendButton", &NeighborStatTooltip::visit);
            return;
        case NeighborLook::Neutral:
            setText("Text_neutral", "friendPanelNeutralText");
            visit = true;
            break;
        case NeighborLook::Invading:
            invadeCaption = "continueFightButton";
            break;
        case NeighborLook::Waiting:
            invadeCaption = "collectButton";
            setText("Text_ready", "buildingStatusProducting");
            break;
        case NeighborLook::Invaded:
            invadeCaption = "collectButton";
            break;
        case NeighborLook::TooManyInvaders:
            setText("Text_rewardItem", "invade_exceeded");
            visit = true;
            break;
        case NeighborLook::Normal:
            invadeCaption = "invateButton";
            visit = true;
            break;
    }
    if (visit) registerButton(visitButton(), "visitFriendButton", &NeighborStatTooltip::visit);
    if (invadeCaption) {
        const DisplayObjectPtr invade = invadeButton();
        registerButton(invade, invadeCaption, &NeighborStatTooltip::invade);
        // Set on every pass, not only for Waiting: when the countdown ends, the pass for Invaded
        // turns the same button on again.
        if (invade)
            GameSkinButtonManager::getInstance().enabledButton(invade,
                                                               look != NeighborLook::Waiting);
    }
    if (look == NeighborLook::Waiting) showTimeLeft();
    labelLowerPart();
}

void NeighborStatTooltip::labelLowerPart() {
    // Captions only: sending gifts, asking for ore and the market take no
    // clicks here.
    for (auto [field, key] : {std::pair{"Text_gift", "friendPanelSendGiftText"},
                              std::pair{"Text_ask", "friendPanelOreText"},
                              std::pair{"Text_market", "friendPanelMarketText"}})
        if (auto t = text(field)) t->setText(textOf(key));
    // The old icon goes first, since showLook comes here a second time for the same build after a
    // countdown and would otherwise leave two icons in the slot.
    if (oreIcon_) oreIcon_->removeFromParent();
    // A missing or null "selfore" becomes the empty kind, for which makeOreIcon returns null.
    oreIcon_ =
        makeOreIcon(record_["selfore"].isNullish() ? std::string() : record_["selfore"].toString());
    auto* slot = dynamic_cast<DisplayContainer*>(part("oreIcon").get());
    if (oreIcon_ && slot) slot->addChild(oreIcon_);
}

void NeighborStatTooltip::showTimeLeft() {
    if (!readyInTime_) return;
    // Rewritten only when the text shown changes, which is once a second.
    std::string left = TimeFormatter::formatWithShorthandUnitsInhrs(readyInTime_->timeLeft());
    if (left == shownTime_) return;
    shownTime_ = std::move(left);
    if (auto t = text("Text_time")) t->setText(shownTime_);
}

// Ends the countdown. The listener is dropped before the look changes, so the change to Invaded
// happens once and not on every later frame.
void NeighborStatTooltip::onFrame() {
    if (readyInTime_ && readyInTime_->timeLeft() > 0) {
        showTimeLeft();
        return;
    }
    frames_.dispose();
    showLook(NeighborLook::Invaded);
}

void NeighborStatTooltip::populateAndShow(const DisplayObject& anchor) {
    // Cleared before measuring, so that the outline of an earlier showing can't count towards the
    // bounds of the new one.
    graphics().clear();
    const Rect bounds = getBounds(this);
    graphics().lineStyle(1, 0x000000);
    graphics().drawRect(bounds.x, bounds.y, bounds.width, bounds.height);
    // An anchor whose origin is at (200, 100) on the stage puts the card at (304, 212), turned
    // into the parent's coordinates. A card without a parent takes the stage point as it is.
    const Point at = anchor.localToGlobal({0, 0});
    const Point onStage{at.x + ANCHOR_DX, at.y + ANCHOR_DY};
    const Point local = parent() ? parent()->globalToLocal(onStage) : onStage;
    setPosition(local.x, local.y);
    setVisible(true);
    if (actions_) actions_->setOverSpecialUI(true);
}

// Also runs on a build that is already dropped, as when a hidden card gets its next record, so
// each step has to allow for that.
void NeighborStatTooltip::dropBuild() {
    readyInTime_.reset();
    rollOut_.dispose();
    if (art_) art_->removeFromParent();
    if (oreIcon_) oreIcon_->removeFromParent();
    frames_.dispose();
}

void NeighborStatTooltip::hide() {
    dropBuild();
    graphics().clear();
    setVisible(false);
}

void NeighborStatTooltip::visit() {
    // A copy of its own, so the record handed over stays the same even if the card is given
    // another neighbour during the call.
    const Value record = record_;
    hide();
    if (!actions_) {
        log::info("neighbour card: no map controller for the visit");
        return;
    }
    actions_->visitNeighbor(record);
    actions_->setOverSpecialUI(false);
}

void NeighborStatTooltip::invade() {
    const GameSession* session = GameSession::activeSession();
    // Outside the DEV environment, or with no session, both levels must be at least 6: own level 7
    // against a neighbour of level 5 only brings up the hint. Without an active player the own
    // level counts as 0. The card stays open after the hint.
    if (!session || session->environment() != GameSession::DEV) {
        const Player* player = GameObjectManager::getInstance().activePlayer();
        const int own = player ? player->level() : 0;
        if (own < INVADE_LEVEL || record_["level"].toInt32() < INVADE_LEVEL) {
            ConfirmRequest hint;
            hint.message = textOf("invade_hint");
            services().popups().showConfirm(std::move(hint), true, IPopupService::IMMEDIATE);
            return;
        }
    }
    const Value record = record_;
    const double invasion = neighborlooks::seconds(record, "invasiontime");
    hide();
    if (!actions_) {
        log::info("neighbour card: no map controller for the invasion");
        return;
    }
    // A time above 1 is the second at which an invasion ended, so 5000 collects its loot; 0, which
    // also stands for a missing time, starts a new invasion.
    if (invasion > neighborlooks::INVADING)
        actions_->invadeCollect(record);
    else if (invasion < neighborlooks::INVADING)
        actions_->invadeNeighbor(record);
}

}  // namespace dvk
