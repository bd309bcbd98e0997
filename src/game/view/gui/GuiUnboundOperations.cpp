// The HUD's operations that no control of its art calls: the music and
// full-screen toggles, the area handling, the purchase and panel actions
// without a bar, the event screens, the battle UI and the registered
// activity icons.

#include <cmath>
#include <exception>

#include "game/activity/ActivityManager.h"
#include "game/business/GambleCommand.h"
#include "game/control/gui/GuiController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/services/IGuiScreens.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/ViewFactory.h"
#include "game/view/gui/GUI.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

IGuiScreens& screens() {
    return GuiController::getInstance().screens();
}

}  // namespace

// Either remembered volume above 0 counts as on, and a volume never set counts as 0. From the
// default state with both unset, the first call gives the map music 0.5 and the battle music 0;
// the next call finds 0.5 and sets both to 0.
void GUI::onMusicToggle() {
    ISoundService& sound = services().sound();
    const bool on = musicSet_.value_or(0) > 0 || battleMusicSet_.value_or(0) > 0;
    double music = 0, battle = 0;
    if (!on) {
        // The music of the shown world: the map's at home and on a visit,
        // the battle's elsewhere.
        const bool mapWorld = state_ == DEFAULT || state_ == NEIGHBOR;
        (mapWorld ? music : battle) = 0.5;
    }
    // Both groups are written on every call, so the world that is not shown stays silent when the
    // other one starts.
    sound.setGroupVolume(ISoundService::MUSIC_GROUP, music);
    sound.setGroupVolume(ISoundService::BATTLE_MUSIC_GROUP, battle);
    musicSet_ = music;
    battleMusicSet_ = battle;
}

void GUI::onFullScreenToggle() {
    services().hoverTip().hide();
    const bool full = host_.fullScreen && host_.fullScreen();
    if (host_.setFullScreen) host_.setFullScreen(!full);
    // full holds the mode from before the switch, so the task counts on entering full screen and
    // not on leaving it.
    if (!full)
        services().quests().updateQuestsTasks(TaskActions::WINDOW_CONTROL_FULLSCREEN, "", false, 1,
                                              true);
    if (host_.reapplyZoom) host_.reapplyZoom();
    if (host_.tutorialStep && host_.tutorialStep()) services().help().doNextStep();
}

// areaCancel runs first, so the state and cursor set after it have the last word. onAreaMove keeps
// the same order.
void GUI::onAreaClear() {
    areaCancel();
    if (host_.setAreaState) host_.setAreaState("CLEAR");
    if (host_.setCursor) host_.setCursor(IconFactory::getClearCursor());
}

void GUI::onAreaMove() {
    areaCancel();
    if (host_.setAreaState) host_.setAreaState("READY_PLACING");
    if (host_.setCursor) host_.setCursor(IconFactory::getMoveCursor());
}

void GUI::onAreaCancel() {
    areaCancel();
    if (host_.setAreaState) host_.setAreaState("HOME");
}

void GUI::onBuyWoodClick() {
    services().shop().showNeedResource({{"wood", 1000}}, [](int) {});
}

void GUI::onOreDetailClick() {
    oreDetailShown_ = !oreDetailShown_;
}

void GUI::onGiftsClick() {
    GuiController::getInstance().openGiftsPopup();
}

void GUI::onHorseRaceClick() {
    const auto step = services().help().currentStepId();
    // The step id is compared as decimal text: 901 and 90112 block the click, 1901 does not.
    if (step && std::to_string(*step).rfind("901", 0) == 0) return;
    // A player with login days, or a sequencer that has no race entry to
    // run, gets the screen at once.
    Player* p = GameObjectManager::getInstance().activePlayer();
    // doAction runs only when the login-day test fails, which includes having no active player.
    // When it returns true, this method opens no screen itself.
    if ((p && p->loginday > 0) ||
        !ActivityManager::instance().doAction(ActivityManager::HORSE_RACE))
        screens().openHorseRace();
    // step was read before the race was started, so only help that was already running at the
    // click is stopped.
    if (step) services().help().stopHelp();
}

// Level 10 is the first to get in. Level 9, or no active player, leads to the tip.
void GUI::onActivityRankClick() {
    Player* p = GameObjectManager::getInstance().activePlayer();
    if (p && p->level() >= 10)
        screens().openActivityRank();
    else
        services().messages().showConfirm(AppConfig::text.getValue("TheArenaTip0"), nullptr,
                                          nullptr, "", "");
}

void GUI::onVipPrivilegeClick() {
    screens().openVipPrivilege();
}

void GUI::onVipx() {
    screens().openVipBeginner();
}

void GUI::onDailyBoardClick() {
    Player* p = GameObjectManager::getInstance().activePlayer();
    screens().openDailyLogin(p ? p->loginday : 0, p && p->dailyLoginActivity);
}

void GUI::onGambleClick() {
    openGamble(false);
}

void GUI::onGambleExchangeClick() {
    openGamble(true);
}

// The gamble rows are fetched once a day, or when the player has none.
void GUI::openGamble(bool exchange) {
    Player* p = GameObjectManager::getInstance().activePlayer();
    if (!p) return GameLog::printError("gamble: no active player");
    constexpr double kDayMs = 86400000;
    // Seconds become milliseconds and then whole days: 172799 s gives day 1 and 172800 s gives day
    // 2. What counts is the day number, not 24 hours passed, so rows fetched one second before the
    // change are already old after it.
    const double updatedDay = std::trunc(p->updatetime * 1000 / kDayMs);
    const double today = std::trunc(DateUtil::getDatabaseMillisForRightNow() / kDayMs);
    // Only the list being asked for is tested, so a filled gamble list does not spare the fetch of
    // an empty exchange list.
    const bool empty = exchange ? p->gambleexchange().empty() : p->gamble().empty();
    if (updatedDay == today && !empty) return screens().openGamble(exchange);
    const char* act = exchange ? GambleCommand::GETEXCHAGE : GambleCommand::GETGAMBLE;
    // On this path the screen opens from the callback, not before. exchange is captured by value
    // because openGamble has returned by the time a later answer arrives.
    std::make_shared<GambleCommand>(act, Value::array({Value(1), Value(2)}), 0,
                                    [exchange](const Value&) { screens().openGamble(exchange); })
        ->execute();
}

void GUI::show91Link() {
    if (link_) link_->setVisible(true);
}

// Puts the object behind the HUD's other children and slides it up into place once it is on the
// stage. A null object is handed back and changes nothing, not even the state.
DisplayObjectPtr GUI::addBattleUI(DisplayObjectPtr object, bool startBattleScreen) {
    if (!object) return object;
    addChildAt(object, 0);
    auto slideIn = [object] {
        // The resting place is read when the slide starts, so a position set before the object
        // reaches the stage still counts. A y of 100 jumps to 130 and returns to 100 in 0.2 s.
        const double y = object->y();
        object->setY(y + 30);
        Tween::to(object, 0.2, TweenVars().to("y", y));
    };
    if (object->stage()) {
        slideIn();
    } else {
        // The flag is shared by the handler's copies and lets the slide run once, even if the
        // object later leaves the stage and comes back.
        auto pending = std::make_shared<bool>(true);
        listeners_ += object->listen(display_event::ADDED_TO_STAGE, [slideIn, pending](Event&) {
            if (!*pending) return;
            *pending = false;
            slideIn();
        });
    }
    if (startBattleScreen) {
        object->setMouseEnabled(true);
        setState(BATTLE);
    }
    return object;
}

// Creates the icon, stacks it under the last one and files it under its index. An exception and a
// null result from the factory both end in nullptr with nothing registered.
DisplayObjectPtr GUI::registerActivityIcon(const std::string& className,
                                           std::function<void()> click, const std::string& index,
                                           bool visible) {
    DisplayObjectPtr icon;
    try {
        icon = ViewFactory::create(className);
    } catch (const std::exception& e) {
        GameLog::printError("activity icon: ", e.what());
    }
    if (!icon) {
        GameLog::printError("activity icon: no art ", className);
        return nullptr;
    }
    // The bar is never shown; the icons are reached through the registry.
    if (!activityBar_) activityBar_ = std::make_shared<DisplayContainer>();
    double y = 0;
    if (!activityIcons_.empty()) {
        const DisplayObjectPtr& last = activityIcons_.back().clip;
        // The first icon sits at 0; after one at 0 with height 50 the next goes to 53. Hidden
        // icons take up room here too.
        y = last->y() + last->height() + 3;
    }
    icon->setY(y);
    activityBar_->addChild(icon);
    icon->setButtonMode(true);
    icon->setUseHandCursor(true);
    icon->setVisible(visible);
    // The callback is looked up at click time, so registering an index again also changes what an
    // earlier icon with that index does.
    listeners_ += icon->listen(MouseEvent::CLICK, [this, index](Event&) {
        auto it = activityClicks_.find(index);
        if (it != activityClicks_.end() && it->second) it->second();
    });
    pushChildMapWithName(index, icon);
    activityIcons_.push_back({icon, index});
    activityClicks_[index] = std::move(click);
    return icon;
}

// Closes the gaps left by hidden icons: i counts the visible ones, so three icons 50 high land at
// 0, 55 and 110. Hidden icons keep their old y.
void GUI::refreshActivityIcon() {
    int i = 0;
    for (const ActivityIcon& a : activityIcons_) {
        if (!a.clip->visible()) continue;
        a.clip->setY(i * (a.clip->height() + 5));
        ++i;
    }
}

// With a repeated index the icon registered first is returned.
DisplayObjectPtr GUI::getActivityIconByIndex(const std::string& index) const {
    for (const ActivityIcon& a : activityIcons_)
        if (a.index == index) return a.clip;
    return nullptr;
}

}  // namespace dvk
