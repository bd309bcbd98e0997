/*
 * Drives one shared bar that is built once and refilled on each show(). show() marks the building,
 * fills the bar by state and then by kind, and slides it in; the click-out listener is attached
 * only when that slide ends. Button handlers take the building from shown_, hide the bar, and then
 * call the host's harvest or openScreen. While a production runs, tick() refreshes the finish
 * button until the time is up and the main button turns to collecting. mainCollects_ carries that
 * choice from the filling steps to clickMain(), so showKind() has to run after showState().
 */
#include "game/view/tooltip/BuildingClickTips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/model/Building.h"
#include "game/model/BuildingUpgrade.h"
#include "game/model/SpeedUp.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/TimeFormatter.h"
#include "game/util/TimePeriod.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

constexpr const char* kSmelter = "230012";
constexpr const char* kAcademy = "230009";
constexpr const char* kTraining = "230013";
// About 28.6 ms, so the countdown ticks 35 times a second; tick() therefore compares with what it
// last wrote before touching the display.
constexpr double kFrameMs = 1000.0 / 35.0;
// The buttons showOnly() chooses between. upgrade_b is not among them: showKind() switches it
// separately.
const char* const kButtons[] = {"collect_b", "finish_b", "pet_b", "tech_b", "train"};

// A missing part, or one that is not a Clip, is skipped, because the cast then yields null.
void gotoFrame(const DisplayObjectPtr& part, int frame) {
    if (auto clip = std::dynamic_pointer_cast<Clip>(part)) clip->gotoAndStop(frame);
}

void setVisible(const DisplayObjectPtr& part, bool on) {
    if (part) part->setVisible(on);
}

}  // namespace

BuildingClickTips::BuildingClickTips(Guard g)
    : Singleton(g), view_(std::make_shared<DisplayContainer>()) {
    build();
}

BuildingClickTips::~BuildingClickTips() {
    // The slide callbacks capture this, and the HUD can still hold view_ after the bar object is
    // gone.
    Tween::killTweensOf(static_cast<const Tweenable*>(view_.get()));
}

DisplayObjectPtr BuildingClickTips::part(const std::string& name) const {
    return bar_ ? bar_->getChildByName(name) : nullptr;
}

// Null both for a missing part and for one that is not a text field, so callers test the result.
std::shared_ptr<TextField> BuildingClickTips::text(const std::string& name) const {
    return std::dynamic_pointer_cast<TextField>(part(name));
}

// A symbol that cannot be created is logged and leaves bar_ null. part() then finds nothing and
// show() returns at once, so the game runs on without the bar.
void BuildingClickTips::build() {
    try {
        bar_ = std::dynamic_pointer_cast<Clip>(ViewFactory::create(SYMBOL));
    } catch (const std::exception& e) {
        GameLog::printError("BuildingClickTips: ", e.what());
    }
    view_->setVisible(false);
    if (!bar_) return;
    const Rect b = bar_->getBounds(bar_.get());
    // Shifts the bar by half its size so that view_'s position stands for the bar's middle; the y
    // values in show() and hide() count on this.
    bar_->setPosition(-b.width / 2, -b.height / 2);
    view_->addChild(bar_);
    if (auto t = text("collect")) t->setText(AppConfig::text.getValue("building_click_collect"));
    if (auto t = text("upgrade2")) t->setText(AppConfig::text.getValue("building_click_upgrade"));
    setVisible(part("upgrade1"), false);
    gotoFrame(part("tech_b"), 1);
    auto& buttons = GameSkinButtonManager::getInstance();
    buttons.registerButton(part("collect_b"), "", [this] { clickMain(); });
    for (const char* name : {"pet_b", "tech_b", "train"})
        buttons.registerButton(part(name), "", [this] {
            // Locked before hide() so that the building stays alive until its screen has been
            // asked for.
            auto b = shown_.lock();
            hide();
            if (b) clickScreen(*b);
        });
    for (const char* name : {"finish_b", "upgrade_b"}) {
        DisplayObjectPtr button = part(name);
        if (!button) continue;
        gotoFrame(button, 1);
        button->setButtonMode(true);
        const bool finish = std::string(name) == "finish_b";
        listeners_ += button->listen(MouseEvent::CLICK, [this, finish](Event& e) {
            // Keeps this click from travelling on to the stage, where onStageClick() listens.
            e.stopPropagation();
            auto b = shown_.lock();
            hide();
            if (b && host_.openScreen)
                host_.openScreen(finish ? BuildingScreen::Finish : BuildingScreen::Upgrade, *b);
        });
    }
    // Set by a press and not cleared by the release; hide() resets it.
    listeners_ += view_->listen(MouseEvent::MOUSE_DOWN, [this](Event&) { isDownOver = true; });
}

// The host is stored even without a registry. Parts missing from the symbol are not registered.
void BuildingClickTips::setHost(BuildingClickTipsHost host) {
    host_ = std::move(host);
    if (!host_.registerNamed) return;
    for (const char* name : {"collect_b", "upgrade_b", "pet_b", "tech_b"})
        if (DisplayObjectPtr p = part(name)) host_.registerNamed(name, p);
}

// Refills the bar even if it is already open. The building is compared by dataid with the last one
// shown, and that memory survives hide(), so reopening the bar for the same building counts as the
// same selection.
void BuildingClickTips::show(const std::shared_ptr<IClickTipsBuilding>& building, Point) {
    if (!building || !bar_) return;
    if (auto hud = host_.hud.lock()) hud->addChild(view_);
    PlayerBuilding& record = building->record();
    // Selection: the same building sets the mark; another swaps the flicker.
    if (hasLast_ && lastDataid_ == record.dataid()) {
        sameBuilding_ = true;
    } else {
        emptyLevelHolder();
        // The earlier building may have been destroyed meanwhile; the weak pointer then gives null
        // and there is nothing to restore.
        if (auto previous = last_.lock()) {
            previous->setFlicker(false);
            previous->showBuildingStatusIcon();
        }
        last_ = building;
        lastDataid_ = record.dataid();
        hasLast_ = true;
        sameBuilding_ = false;
    }
    building->setFlicker(true);
    shown_ = building;
    building->hideBuildingStatusIcon();
    const Building* row = record.building();
    if (auto t = text("text")) t->setText(AppConfig::text.getValue(row ? row->name : ""));
    // Ends the countdown of the building shown before; showState() starts a new one only for a
    // running production.
    stopCountdown();
    showState(record);
    showKind(record);

    // Over the HUD's bottom row, sliding in from a third below it.
    const double h = bar_->height();
    const double row_h = host_.bottomRowHeight ? host_.bottomRowHeight() : 0;
    // With a stage 768 high, a bar of 120 and a row of 60, y is 768 - 60 - 60 = 648, so the bar
    // spans 588 to 708 and ends where the row begins. The slide starts at 768 - 40 = 728.
    const double y = host_.stageHeight - h / 2 - row_h;
    // A slide-out may still be running, and its completion would make the view invisible again
    // after it has been reopened.
    Tween::killTweensOf(static_cast<const Tweenable*>(view_.get()));
    clickOut_.dispose();
    view_->setPosition(host_.stageWidth / 2, host_.stageHeight - h / 3);
    view_->setVisible(true);
    Tween::to(*view_, kSlideInSecs, TweenVars().to("y", y).onComplete([this] { slideEnded(); }));
    if (!services().help().inHelpingForNewUser() && host_.startMove) host_.startMove(*building);
}

// Sets buttons and caption by production state: running shows the finish button with price and
// countdown, ready makes the main button harvest, and waiting makes it open a screen.
// mainCollects_ is cleared first so that a ready state of the previous building does not carry
// over.
void BuildingClickTips::showState(PlayerBuilding& record) {
    mainCollects_ = false;
    if (record.isProducing()) {
        setVisible(part("collect_b"), false);
        setVisible(part("train"), false);
        setVisible(part("finish_b"), true);
        captionAbove("finish_b", 2, "building_click_finish");
        TimePeriod period = record.productionTimePeriod();
        // timeLeft() is in milliseconds; 90500 becomes 90 whole seconds for the price.
        const auto seconds = static_cast<std::int32_t>(std::floor(period.timeLeft() / 1000));
        if (auto finish = std::dynamic_pointer_cast<DisplayContainer>(part("finish_b")))
            if (auto num = finish->getChild<TextField>("num"))
                num->setText(std::to_string(finishPrice(seconds)));
        // Forgetting the last written frame and time makes the first tick write both, even if they
        // equal those of the building shown before.
        shownFrame_ = -1;
        shownTime_.clear();
        // Called once directly so that the bar does not slide in with old numbers until the first
        // interval has passed.
        tick();
        countdown_ = Runtime::scheduler().interval(kFrameMs, [this] { tick(); });
    } else if (record.isReadyToHarvest()) {
        mainCollects_ = true;
        setVisible(part("collect_b"), true);
        for (const char* n : {"finish_b", "train", "pet_b"}) setVisible(part(n), false);
        captionAbove("collect_b", 1, "building_click_collect");
    } else if (record.isWaittingProducing()) {
        setVisible(part("collect_b"), true);
        for (const char* n : {"finish_b", "train", "pet_b"}) setVisible(part(n), false);
        captionAbove("collect_b", 1, "produce");
    }
}

// Military and academy buildings get one action button, no upgrade part or level, and the title
// further right; other kinds get the upgrade price and the level picture. A record without a
// building row counts as another kind, with an empty price.
void BuildingClickTips::showKind(PlayerBuilding& record) {
    const Building* row = record.building();
    const std::string type = row ? row->type() : "";
    const std::string id = row ? row->id : "";
    auto title = text("text");
    if (type == Building::MILITARY || type == Building::ACADEMY) {
        for (const char* n : {"upgrade_b", "upgrade2", "lv"}) setVisible(part(n), false);
        // Tested before the type, since a smelter of the military type would otherwise get the
        // recruiting button.
        if (id == kSmelter) {
            showOnly("collect_b", "Smelt");
        } else if (type == Building::MILITARY) {
            showOnly("pet_b", "zhaomu");
        } else if (id == kAcademy) {
            showOnly("tech_b", "Tech");
        } else if (id == kTraining) {
            showOnly("train", "training");
        }
        if (title) title->setX(kWideTitleX);
        return;
    }
    for (const char* n : {"upgrade2", "upgrade_b", "lv"}) setVisible(part(n), true);
    for (const char* n : {"tech_b", "pet_b"}) setVisible(part(n), false);
    if (title) title->setX(kNarrowTitleX);
    if (auto up = std::dynamic_pointer_cast<DisplayContainer>(part("upgrade_b")))
        if (auto num = up->getChild<TextField>("num"))
            num->setText(row ? upgradePrice(*row, record.level()) : "");
    if (auto holder = std::dynamic_pointer_cast<DisplayContainer>(part("level"))) {
        // The holder is emptied first, or level pictures would pile up with each show().
        holder->removeChildren();
        holder->addChild(std::make_shared<Image>(
            MapConfig::getInstance().getIconAssectUrl(std::to_string(record.level())),
            kLevelPictureW, kLevelPictureH));
    }
}

void BuildingClickTips::showOnly(const std::string& button, const std::string& captionKey) {
    for (const char* n : kButtons) setVisible(part(n), button == n);
    // The main button is shared with harvesting; clearing the flag makes its click open the
    // building's screen instead.
    if (button == "collect_b") mainCollects_ = false;
    captionAbove(button, 1, captionKey);
}

// heights is how many caption heights the text stands above the button: with the button at y 80
// and a caption 20 high, 2 gives 40 and 1 gives 60.
void BuildingClickTips::captionAbove(const std::string& button, double heights,
                                     const std::string& key) {
    auto caption = text("collect");
    DisplayObjectPtr target = part(button);
    if (!caption) return;
    caption->setText(AppConfig::text.getValue(key));
    if (target) caption->setY(target->y() - heights * caption->height());
}

void BuildingClickTips::tick() {
    auto b = shown_.lock();
    // The building can vanish while the bar is open; the timer then ends itself.
    if (!b) {
        stopCountdown();
        return;
    }
    PlayerBuilding& record = b->record();
    TimePeriod period = record.productionTimePeriod();
    const double left = period.timeLeft();
    auto finish = std::dynamic_pointer_cast<DisplayContainer>(part("finish_b"));
    // Production ended while the bar was open: the finish button gives way to the main one, which
    // from now on harvests.
    if (left <= 0) {
        stopCountdown();
        mainCollects_ = true;
        setVisible(part("collect_b"), true);
        if (auto caption = text("collect"))
            caption->setText(AppConfig::text.getValue("building_click_collect"));
        setVisible(finish, false);
        return;
    }
    if (!finish) return;
    const double now = DateUtil::getDatabaseMillisForRightNow();
    const double e = now - record.updatetime();
    // The time since updatetime is added to both the passed and the whole time. With a length of
    // 60000, 15000 passed and 20000 since the update, the frame is floor(35000 / 80000 * 100) =
    // 43.
    const double whole = period.length() + e;
    const int frame =
        whole > 0 ? static_cast<int>(std::floor((period.timePassed() + e) / whole * 100)) : 0;
    if (frame != shownFrame_) {
        shownFrame_ = frame;
        // Clip frames start at 1, so a progress of 0 shows frame 1.
        gotoFrame(finish->getChildByName("progress"), std::max(frame, 1));
    }
    const std::string time = TimeFormatter::formatWithShorthandUnits(left);
    if (time != shownTime_) {
        shownTime_ = time;
        if (auto t = finish->getChild<TextField>("time")) t->setText(time);
    }
}

void BuildingClickTips::stopCountdown() {
    countdown_.dispose();
}

// Listening starts only here, so clicks made during the slide do not close the bar.
void BuildingClickTips::slideEnded() {
    // The new player's step moves on instead of a click elsewhere closing
    // the bar.
    if (services().help().inHelpingForNewUser()) {
        services().help().doNextStep();
        return;
    }
    if (host_.stage)
        clickOut_ = host_.stage->listen(MouseEvent::CLICK, [this](Event&) { onStageClick(); });
}

void BuildingClickTips::onStageClick() {
    if (services().help().inHelpingForNewUser()) return;
    // A newly selected building survives one stage click, which only sets the mark; the next click
    // closes the bar. A building selected again has the mark already and closes on the first.
    if (!sameBuilding_) {
        sameBuilding_ = true;
        return;
    }
    clickOut_.dispose();
    hide();
}

// Slides the bar out and gives the building its normal look back. shown_ and mainCollects_ are
// left alone, which clickMain() relies on when it reads the flag after hiding.
void BuildingClickTips::hide() {
    isDownOver = false;
    // isDownOver is reset before this test, so it is cleared even when the bar is already hidden.
    if (!view_->visible()) return;
    stopCountdown();
    clickOut_.dispose();
    Tween::killTweensOf(static_cast<const Tweenable*>(view_.get()));
    const double h = bar_ ? bar_->height() : 0;
    Tween::to(*view_, kSlideOutSecs,
              TweenVars().to("y", host_.stageHeight + h / 2).onComplete([this] {
                  view_->setVisible(false);
              }));
    emptyLevelHolder();
    if (auto b = shown_.lock()) {
        b->showBuildingStatusIcon();
        b->setFlicker(false);
    }
}

void BuildingClickTips::emptyLevelHolder() {
    if (auto holder = std::dynamic_pointer_cast<DisplayContainer>(part("level")))
        holder->removeChildren();
}

void BuildingClickTips::clickMain() {
    auto b = shown_.lock();
    hide();
    if (!b) return;
    if (mainCollects_) {
        if (host_.harvest) host_.harvest(*b);
        return;
    }
    clickScreen(*b);
}

// Picks the screen by building id, not by the button pressed. An id other than the three named
// ones, or a missing row, opens Produce.
void BuildingClickTips::clickScreen(IClickTipsBuilding& b) {
    if (!host_.openScreen) return;
    const Building* row = b.record().building();
    const std::string id = row ? row->id : "";
    BuildingScreen screen = BuildingScreen::Produce;
    if (id == kSmelter) screen = BuildingScreen::Smelt;
    if (id == kAcademy) screen = BuildingScreen::Tech;
    if (id == kTraining) screen = BuildingScreen::Training;
    host_.openScreen(screen, b);
}

// Takes the first row, in id order, whose duration covers the time. With rows of 60 s for 1 and
// 300 s for 2, 61 s costs 2, and 301 s also costs 2 because the last row serves anything longer.
// No rows give 0.
std::int32_t BuildingClickTips::finishPrice(std::int32_t s) {
    const auto& rows = GameObjectManager::getInstance().getSpeedUps();
    std::vector<const SpeedUp*> sorted;
    for (const auto& entry : rows) sorted.push_back(entry.second);
    // The scan below depends on order, so the rows are sorted by id rather than taken in the
    // container's order.
    std::sort(sorted.begin(), sorted.end(),
              [](const SpeedUp* a, const SpeedUp* b) { return a->id < b->id; });
    if (sorted.empty()) return 0;
    const SpeedUp* first = GameObjectManager::getInstance().getSpeedUpById(RecordKey("1"));
    if (first && s <= first->time_duration) return first->cash_cost;
    const SpeedUp* before = nullptr;
    for (const SpeedUp* row : sorted) {
        if (row->time_duration >= s) {
            // A covering row that costs 0 takes the price of the row before it, if there is one.
            if (row->cash_cost == 0 && before) return before->cash_cost;
            return row->cash_cost;
        }
        before = row;
    }
    return sorted.back()->cash_cost;
}

// building.upgrade is a comma-separated list of upgrade ids, and the level is the index of the
// next one: with "a,b,c", level 0 prices a, level 2 prices c and level 3 gives an empty text.
std::string BuildingClickTips::upgradePrice(const Building& building, std::int32_t level) {
    std::vector<std::string> entries;
    std::string entry;
    for (char c : building.upgrade) {
        if (c == ',') {
            entries.push_back(entry);
            entry.clear();
        } else {
            entry += c;
        }
    }
    // The last entry has no comma after it and is added here; an empty list stays without entries.
    if (!building.upgrade.empty()) entries.push_back(entry);
    const auto next = static_cast<std::size_t>(level) + 1;
    if (level < 0 || next > entries.size()) return "";
    const std::string& id = entries[next - 1];
    const BuildingUpgrade* row =
        GameObjectManager::getInstance().buildingUpgradeMap().find(RecordKey(id));
    if (!row) {
        GameLog::printError("BuildingClickTips: building ", building.id, " names upgrade \"", id,
                            "\", which is no BuildingUpgrade row; no price");
        return "";
    }
    return std::to_string(row->coin_cost);
}

}  // namespace dvk
