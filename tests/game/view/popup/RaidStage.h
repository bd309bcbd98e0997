#pragma once
// The raid gate's popups on a real stage: the formation editor's stage (the
// sample database, a level-3 player with 50 points, recorded commands,
// pictures from the generated art) with the raid texts, confirms that are
// recorded and answered by the test, and the player's bag and raid record
// set per case. The virtual clock starts at midnight UTC; the device's zone
// is UTC+12 unless a case sets another, so "now" is noon on the device and
// an entry an hour ago falls on the same date.

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "FormationEditorStage.h"
#include "game/model/Raid.h"
#include "game/util/DateUtil.h"
#include "game/view/popup/RaidLevelPopup.h"
#include "game/view/popup/RaidPopup.h"

namespace dvk::test {

struct RaidConfirms : RecordedBoxes {
    void showConfirm(const std::string& text, std::function<void()> ok, std::function<void()>,
                     const std::string&, const std::string&) override {
        confirms.push_back(text);
        confirm = std::move(ok);
    }
    std::vector<std::string> confirms;
    std::function<void()> confirm;
};

class RaidStage : public FormationEditorStage {
protected:
    static constexpr const char* kZone = "UTC-12";
    void SetUp() override {
        setenv("TZ", kZone, 1);
        tzset();
        FormationEditorStage::SetUp();
        AppConfig::text.populate(
            "raidPopupTitle=Raid entry\nraidPopupEnter=Enter\nbuyAllUseMoney=Buy all for {0}\n"
            "buyForSomeMoney={0} gems\nrequesttofriend=Ask friends\nraidPopupAttack=Raid\n"
            "raidPopupCount=Entries left:\nraidPopupTime=Cooldown:\nraidFightNow=Fight now\n"
            "raidMoreCount=One more entry\nraidUseMoneyToFight=Fight now for {0}?\n"
            "raidUserMoneyToMoreCount=One more for {0}?\nraidAttack=Attack\n"
            "requiresLevel=Requires level \nmoneyNotEnoughTips=Not enough gems\nclose=Close\n"
            "raid_key=Raid key\nenergy_potion=Energy potion\nbond=Bond\ngem0=Own ore\n"
            "server_error=Server error\nerrorMsg=Message:\nrequestNotOffered=Not offered\n");
        MapConfig::getInstance().populate({{"assets_url", "/assets/"},
                                           {"pet_assets_url", "/assets/pet/$.anim"},
                                           {"npc_assets_url", "/assets/npcs/$.png"},
                                           {"petIcon_assets_url", "/assets/icon/pet/$.png"}});
        context.setMessages(&confirms);
        registry().setActivePlayerPackage(Value::object({{"item", Value::array()}}));
        player->points = 50;
        RaidLevelPopup::setStartBattle([this](int raid, int level) {
            battles.push_back({raid, level});
        });
    }
    void TearDown() override {
        RaidLevelPopup::setStartBattle({});
        FormationEditorStage::TearDown();
        unsetenv("TZ");
        tzset();
    }
    static GameObjectManager& registry() { return GameObjectManager::getInstance(); }
    static double nowSeconds() {
        return std::floor(DateUtil::getDatabaseMillisForRightNow() / 1000);
    }
    // The sample raid with other entry needs (and levels or rewards).
    static Raid raidWith(const std::string& need, const std::string& levels = "1,2,3",
                         const std::string& reward = "") {
        Raid raid = *registry().raidMap().find(1);
        raid.enter_need = need;
        raid.level_ids = levels;
        if (!reward.empty()) raid.reward = reward;
        return raid;
    }
    void hold(const std::string& itemId, int count) {
        registry().updatePlayerPackageById(Value(itemId), "item", count);
    }
    int held(const std::string& itemId) {
        const Value entry = registry().getPackageItemById(Value(itemId));
        return entry.isObject() ? entry["count"].toInt32() : 0;
    }
    // The player's record of the sample raid.
    void record(int allowed, int used, double last) {
        player->raidInfo = Value::array({Value::object({{"raid_id", 1},
                                                        {"allow_enter_count", allowed},
                                                        {"today_enter_count", used},
                                                        {"last_enter_time", last}})});
    }
    template <class T>
    std::shared_ptr<T> shown() {
        auto popups = PopupManager::instance().activePopups();
        return popups.empty() ? nullptr : std::dynamic_pointer_cast<T>(popups.back());
    }
    RaidPopup& openEntry(const Raid& raid) {
        PopupManager::instance().closeAll();
        frames(1);
        RaidPopup::open(raid);
        frames(2);
        auto popup = shown<RaidPopup>();
        if (!popup) throw std::runtime_error("no entry popup");
        return *popup;
    }
    RaidLevelPopup& openLevels(const Raid& raid) {
        PopupManager::instance().closeAll();
        frames(1);
        RaidLevelPopup::open(raid);
        frames(2);
        auto popup = shown<RaidLevelPopup>();
        if (!popup) throw std::runtime_error("no levels popup");
        return *popup;
    }
    static std::string text(const ClipPtr& clip, const char* name) {
        auto field = clip ? clip->getChild<TextField>(name) : nullptr;
        return field ? field->text() : "<no " + std::string(name) + ">";
    }
    void click(const DisplayObjectPtr& o) {
        stage.renderChanges();
        const Point p = centre(*o);
        press(p);
        release(p);
    }
    // The parameters of the last command sent.
    Value lastParams() { return proxy->command(proxy->sent.size() - 1)->params()[0]; }
    void failLast() {
        proxy->fail(proxy->sent.size() - 1, Value::object({{"code", 201}, {"message", "no"}}));
    }

    struct Battle {
        int raid, level;
    };
    RaidConfirms confirms;
    std::vector<Battle> battles;
};

}  // namespace dvk::test
