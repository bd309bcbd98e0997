/*
 * Gives the popup tests in this directory a prepared stage: SetUp fixes the device zone, texts,
 * picture URLs and callbacks, and TearDown undoes the process-wide parts of that. A test usually
 * sets the player's state and the clock first, then opens a popup through a helper that runs the
 * frames it needs, clicks it, and reads the command that was sent. The callbacks write into
 * members such as published, tutorialSteps and finished, so a test checks side effects by reading
 * those. The open helpers throw when the expected popup is not on top, because they return
 * references and have no null to hand back.
 */
#pragma once
// The login reward boards on the formation editor's stage (the sample
// database, recorded commands, pictures from the generated art) with their
// texts, a new-player tutorial that counts its steps, and the device's
// zone at UTC+10 so a calendar date there differs from the UTC one.

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "FormationEditorStage.h"
#include "game/view/popup/activity/DailyLoginPopup.h"
#include "game/view/popup/activity/DailyLoginReward.h"

namespace dvk::test {

class LoginBoardsStage : public FormationEditorStage {
protected:
    // POSIX TZ strings count hours west of UTC, so the minus sign puts this zone ten hours ahead:
    // 00:10 on 4 March here is 14:10 on 3 March in UTC.
    static constexpr const char* kZone = "XYZ-10";
    void SetUp() override {
        setenv("TZ", kZone, 1);
        // Changing the environment variable alone does not make the C library reread the zone;
        // tzset does.
        tzset();
        FormationEditorStage::SetUp();
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
        // Each line is key=text, and {0} is filled in by the popup, so "Day {0}" becomes "Day 3".
        // The space after "Reward" in ActivityTips matters: the tip test expects "Reward 100005".
        AppConfig::text.populate(
            "ActivityDailyReward=Daily login gift\nloginRewardTip=Log in every day for a gift\n"
            "loginRewardDay=Day {0}\nReceived=Received\npvp_reward_text=Claim\n"
            "ActivityLoginTitle=Login rewards\nActivityLoginText=Come back every day.\n"
            "ActivityLoginDays=You have logged in {0} days in a row\n"
            "ActivityLoginReward=Rewards by day\nActivityLevelReward=Level rewards\n"
            "logindays=Day {0}\nupgradeToLevel=Level {0}\nReceive=Receive\n"
            "ReceiveSuc=Received!\nActivityTips=Reward \nclose=Close\n");
        // The $ stands for the picture key, so the key coin2 gives "/assets/gift/coin2.png" under
        // gift_assets_url.
        MapConfig::getInstance().populate({{"assets_url", "/assets/"},
                                           {"gift_assets_url", "/assets/gift/$.png"},
                                           {"icon_assets_url", "/assets/icon/$.png"},
                                           {"petIcon_assets_url", "/assets/icon/pet/$.png"}});
        // The gift panel is one static instance that survives being closed, so it is dropped here
        // to keep the state of an earlier test out.
        DailyLoginReward::reset();
        DailyLoginReward::setPublish(
            [this](const std::string& name, DisplayObjectPtr) { published.push_back(name); });
        // The lambda reads newPlayer when it is called, so a test may change the flag after SetUp,
        // as long as it does so before opening the panel.
        ports.inHelpingForNewUser = [this] { return newPlayer; };
        ports.doNextStep = [this] { ++tutorialSteps; };
        ports.finishActivity = [this](const std::string& a) { finished.push_back(a); };
    }
    // The panel and the publish hook go first, while the stage still exists; the zone is restored
    // last, after the base class has finished.
    void TearDown() override {
        DailyLoginReward::reset();
        // The hook is static and its lambda captures this fixture, so leaving it set would keep a
        // dangling pointer for the next test.
        DailyLoginReward::setPublish({});
        FormationEditorStage::TearDown();
        unsetenv("TZ");
        tzset();
    }
    // Server milliseconds of a date and time on the device (zone kZone).
    static double localMs(int year, int month, int day, int hour, int minute) {
        // std::tm counts years from 1900 and months from 0, so March 2027 is stored as 127 and 2.
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        // A negative value lets mktime work out daylight saving from the zone itself.
        tm.tm_isdst = -1;
        return static_cast<double>(std::mktime(&tm)) * 1000;
    }
    void setNow(double serverMs) { runtime.clock().setWall(serverMs); }
    // The step string is a comma-separated list of day:state entries; "1:1,2:0" means day 1 is
    // claimed and day 2 is not.
    void loginActivity(int loginday, const std::string& step) {
        player->setLoginActivity(Value::object({{"loginday", loginday}, {"step", step}}));
    }
    DailyLoginReward& openGifts() {
        DailyLoginReward::open();
        frames(2);
        auto panel = DailyLoginReward::instance();
        if (!panel) throw std::runtime_error("no gift panel");
        return *panel;
    }
    // Looks only at the last active popup. The result is null both when nothing is open and when
    // the top popup is of another type.
    template <class T>
    std::shared_ptr<T> shown() {
        auto popups = PopupManager::instance().activePopups();
        return popups.empty() ? nullptr : std::dynamic_pointer_cast<T>(popups.back());
    }
    // Earlier popups are closed and given a frame to go, so a loop can open one board per case and
    // shown() finds the new one. The returned reference owns nothing; it must not be used once the
    // board has closed and been released.
    DailyLoginPopup& openBoard(const DailyLoginPopup::Input& input) {
        PopupManager::instance().closeAll();
        frames(1);
        DailyLoginPopup::open(input);
        frames(2);
        auto board = shown<DailyLoginPopup>();
        if (!board) throw std::runtime_error("no login board");
        return *board;
    }
    // A missing clip or field yields a marker such as "<no count>", so it cannot pass for a field
    // that exists but is blank.
    static std::string text(const ClipPtr& clip, const char* name) {
        auto field = clip ? clip->getChild<TextField>(name) : nullptr;
        return field ? field->text() : "<no " + std::string(name) + ">";
    }
    // Pending changes are rendered first so that the centre is computed from the current layout.
    // The press and release then go to that same point on the stage.
    void click(const DisplayObjectPtr& o) {
        stage.renderChanges();
        const Point p = centre(*o);
        press(p);
        release(p);
    }
    // Needs at least one sent command, since the index is the size minus one.
    Value lastParams() { return proxy->command(proxy->sent.size() - 1)->params()[0]; }
    // Answers the newest command with an error object, the counterpart of proxy->replyLast for a
    // refused request.
    void failLast() {
        proxy->fail(proxy->sent.size() - 1, Value::object({{"code", 201}, {"message", "no"}}));
    }
    std::string lastCommand() { return proxy->command(proxy->sent.size() - 1)->name(); }

    bool newPlayer = false;
    int tutorialSteps = 0;
    std::vector<std::string> finished;
};

}  // namespace dvk::test
