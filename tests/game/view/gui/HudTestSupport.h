/*
 * Builds a HUD that runs without a server, a real clock or real screens, and lets tests read back
 * what it asked for. HudTest::SetUp fills the global stores, registers the recorders by address
 * with the services and creates the HUD, which starts when start() puts it on the stage. From then
 * on the HUD reads its surroundings through the lambdas of HudHost, so changing a fixture field
 * such as loading, battle or step takes effect at the next call. Calls going out end up as strings
 * and counters in the recorders, which drop the callbacks they are given. Time moves only through
 * after(), which advances the virtual clock and then updates the tweens.
 */
#pragma once
// What the HUD tests share: the generated UI art, a small game database
// (levels, the PVE lock queue, one campaign region), texts and settings, an
// active player, recording ports and screens, and a HUD started on a stage
// over a virtual clock.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/control/gui/GuiController.h"
#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/services/GameServices.h"
#include "game/services/IAnalyticsService.h"
#include "game/services/IFormationScreenService.h"
#include "game/services/IGuiScreens.h"
#include "game/services/IHoverTipService.h"
#include "game/services/IMessageBoxService.h"
#include "game/services/IQuestService.h"
#include "game/services/IShopService.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/view/gui/GUI.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"
#include "so/GameShareObjectStorage.h"

namespace dvk::testing {

// The ids matter to the code below: setPveLock() writes a record of type 4, matching the TimeQueue
// row here, and the 150 points given in SetUp lie between the thresholds 100 and 300 of the first
// two levels.
inline constexpr const char* kHudDatabase = R"(<dvk:database xmlns:dvk="urn:test">
<Group id="Level">
  <Level id="1" levelupexp="100" power="21"/>
  <Level id="2" levelupexp="300" power="23"/>
  <Level id="3" levelupexp="600" power="25"/>
  <Level id="4" levelupexp="1000" power="27"/>
  <Level id="5" levelupexp="1600" power="29"/>
  <Level id="6" levelupexp="2400" power="31"/>
  <Level id="7" levelupexp="40005" power="33"/>
  <Level id="8" levelupexp="50000" power="35"/>
</Group>
<Group id="TimeQueue">
  <TimeQueue id="4" max_time="1800" max_times="0" gap_time="0"/>
</Group>
</dvk:database>)";

// One object serves as both the quest and the help service, so a test finds quest actions and
// tutorial steps in the same place. SetUp registers it twice for that reason.
struct RecordingQuests : IQuestService, IUserHelpService {
    std::vector<std::string> actions;
    int nextSteps = 0, stops = 0;
    std::vector<std::int32_t> levelUps;
    // An input, not a record: tests set it to decide what inHelpingForNewUser() answers.
    bool newUserTutorial = false;
    Value updateQuestsTasks(const std::string& action, const std::string&, bool, std::int32_t,
                            bool) override {
        // Only the action name is kept; the empty array tells the caller that there are no tasks
        // to handle.
        actions.push_back(action);
        return Value::array();
    }
    void showLevelUpEffect(std::int32_t level) override { levelUps.push_back(level); }
    void doNextStep() override { ++nextSteps; }
    void stopHelp() override { ++stops; }
    bool inHelpingForNewUser() const override { return newUserTutorial; }
    // Also an input. Left empty it means that no step is current; a test sets an id such as 90105
    // to put the player in one.
    std::optional<std::int32_t> stepId;
    std::optional<std::int32_t> currentStepId() const override { return stepId; }
};

// Keeps the second argument only, so two events that differ just in the first look the same here.
struct RecordingAnalytics : IAnalyticsService {
    std::vector<std::string> actions;
    void track(const std::string&, const std::string& action) override {
        actions.push_back(action);
    }
};

struct RecordingShop : IShopService {
    int shops = 0;
    std::vector<std::string> offers;
    void showShop() override { ++shops; }
    // Writes one entry per missing resource, so a call with two rows adds two strings. The
    // callback is dropped, and a purchase therefore never completes in these tests.
    void showNeedResource(const std::vector<ResourceShortfall>& rows,
                          std::function<void(int)>) override {
        for (const auto& r : rows) offers.push_back(r.prop + ":" + std::to_string(r.num));
    }
};

struct RecordingMessages : IMessageBoxService {
    std::vector<std::string> confirms;
    // Neither callback is kept, so a confirmation stays unanswered: tests can check its text but
    // not what follows a choice.
    void showConfirm(const std::string& text, std::function<void()>, std::function<void()>,
                     const std::string&, const std::string&) override {
        confirms.push_back(text);
    }
};

struct RecordingFormations : IFormationScreenService {
    int opened = 0;            // the formation editor
    int preBattleOpened = 0;   // the pre-battle formation popup
    void openFormationEditor() override { ++opened; }
    void openDefaultFormation() override { ++preBattleOpened; }
};

// All openings go into one list, which preserves their order across different screens. Numbers are
// joined to the name without a space, so region 3 is "region3".
struct RecordingScreens : IGuiScreens {
    std::vector<std::string> opened;
    // Filled by tests and emptied by the HUD through takeUnlockedPet(); levels works the same way
    // with takeLevelToCelebrate().
    std::vector<std::string> unlockedPets;
    std::vector<std::int32_t> levels;
    void openBag() override { opened.push_back("bag"); }
    void openEquipment() override { opened.push_back("equipment"); }
    void openArena() override { opened.push_back("arena"); }
    void openDailyReward() override { opened.push_back("dailyReward"); }
    void openTraining() override { opened.push_back("training"); }
    void openWorldMap() override { opened.push_back("worldMap"); }
    int regionButtonRefreshes = 0;
    void refreshPveRegionButtons() override { ++regionButtonRefreshes; }
    // Reports success for whatever id it gets, so the path for a region that will not open is not
    // reached with this recorder.
    bool openPveRegion(std::int32_t id) override {
        opened.push_back("region" + std::to_string(id));
        return true;
    }
    // The callback is never run, so the lock is not lifted by opening the screen.
    void openCleanTimeQueue(std::int32_t id, const std::string&, std::function<void()>) override {
        opened.push_back("cleanTimeQueue" + std::to_string(id));
    }
    void openHorseRace() override { opened.push_back("horseRace"); }
    void openActivityRank() override { opened.push_back("activityRank"); }
    void openVipPrivilege() override { opened.push_back("vipPrivilege"); }
    void openVipBeginner() override { opened.push_back("vipBeginner"); }
    void openDailyLogin(std::int32_t day, bool activity) override {
        opened.push_back("dailyLogin" + std::to_string(day) + (activity ? "+activity" : ""));
    }
    void openGamble(bool exchange) override {
        opened.push_back(exchange ? "gambleExchange" : "gamble");
    }
    // Hands out the oldest entry and removes it, so repeated calls go through the pets in order
    // and end with nullopt. Without the removal, a caller that asks until nothing is left would
    // not stop.
    std::optional<std::string> takeUnlockedPet() override {
        if (unlockedPets.empty()) return std::nullopt;
        std::string p = unlockedPets.front();
        unlockedPets.erase(unlockedPets.begin());
        return p;
    }
    bool showUnlockPet(const std::string& id) override {
        opened.push_back("unlockPet" + id);
        return true;
    }
    std::optional<std::int32_t> takeLevelToCelebrate() override {
        if (levels.empty()) return std::nullopt;
        std::int32_t l = levels.front();
        levels.erase(levels.begin());
        return l;
    }
};

// A local store in memory; `failing` makes every write fail.
struct MemoryStore : IShareObjectManager {
    // std::less<> lets find() take the string_view directly, without building a string for the
    // lookup.
    std::map<std::string, Value, std::less<>> values;
    bool failing = false;
    bool add(std::string_view key, const Value& value) override {
        // A failed write leaves the earlier value in place. Only add() looks at this flag;
        // clearing still works.
        if (failing) return false;
        values[std::string(key)] = value;
        return true;
    }
    // erase() returns the number of entries removed, so the result is false when the key was not
    // there.
    bool clearKey(std::string_view key) override { return values.erase(std::string(key)) > 0; }
    bool clear() override {
        values.clear();
        return true;
    }
    // A missing key yields a default Value, not an error, and so cannot be told apart from a
    // stored default Value.
    Value get(std::string_view key) override {
        auto it = values.find(key);
        return it == values.end() ? Value() : it->second;
    }
    // Bitmaps are not kept: saving reports failure and reading finds nothing.
    bool saveBitmapData(const StoredBitmap&, std::string_view) override { return false; }
    std::optional<StoredBitmap> getBtimapData(std::string_view) override { return std::nullopt; }
};

inline void useHudArt() {
    // The registry is global and outlives a test, so the art is loaded by the first test that
    // needs it and reused by the later ones of the same process.
    if (!SymbolRegistry::global().has(GUI::MAIN_UI))
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
}

class HudTest : public ::testing::Test {
protected:
    // Declared first on purpose of lifetime: members are destroyed in reverse order, so the
    // virtual runtime outlives the stage, the player and the HUD that use it.
    ScopedVirtualRuntime rt;
    Stage stage{1024, 768};
    RecordingQuests quests;
    RecordingAnalytics analytics;
    RecordingShop shop;
    RecordingMessages messages;
    RecordingFormations formations;
    RecordingScreens screens;
    // Empty means no tutorial step. The host lambda returns the current value, so a test may set
    // or reset it while the HUD is running.
    std::optional<HudTutorialStep> step;
    bool loading = false, battle = false;
    std::vector<double> zooms;
    int cursorsRemoved = 0;
    std::shared_ptr<Player> player;
    std::shared_ptr<GUI> hud;
    // A view of the store that GameShareObjectStorage owns, for setting failing or reading values;
    // it must not be deleted here.
    MemoryStore* store = nullptr;

    // Settings, texts, database and player come before the HUD is created, so that they are in
    // place whenever it reads them. The HUD is not on the stage yet, which leaves a test free to
    // change the player or replace the HUD before start().
    void SetUp() override {
        useHudArt();
        auto memory = std::make_unique<MemoryStore>();
        // Taken before the move, since the unique_ptr is empty afterwards.
        store = memory.get();
        GameShareObjectStorage::installInstance(std::move(memory));
        AppConfig::game.populate(
            "MAP_ZOOM_LEVELS=0.5,0.75,1\nMAP_ZOOM_DEFAULT_INDEX=2\nPOWER_TICK_TIME=1800000\n"
            "ENERGY_REGENERATION_AMOUNT=1\n");
        AppConfig::text.populate(
            "energyTooltip={0}/{1}\nlevelTooltip={0}/{1}\ncoinTooltip={0} coins\n"
            "essenceTooltip={0} essence\nTheArenaTip0=arena from level 6\nshangdian=Shop\n");
        pugi::xml_document doc;
        // A failed ASSERT here leaves SetUp; gtest then skips the test body but still runs
        // TearDown, where resetting an empty hud does no harm.
        ASSERT_TRUE(doc.load_string(kHudDatabase));
        GameObjectManager::getInstance().init(doc);
        player = std::make_shared<Player>();
        GameObjectManager::getInstance().setActivePlayer(player);
        player->setUserLevelAndMaxEnergy(150);
        services().setQuests(&quests);
        services().setHelp(&quests);
        services().setAnalytics(&analytics);
        services().setShop(&shop);
        services().setMessages(&messages);
        services().setFormations(&formations);
        services().setScreens(&screens);
        hud = std::make_shared<GUI>(host());
    }
    // Releases the fixture's hold on the HUD, then stops the tweens, which belong to a shared
    // engine and would otherwise run on into the next test.
    void TearDown() override {
        hud.reset();
        Tween::killAll();
    }

    // The lambdas capture the fixture, so the returned host must not be used after it is gone.
    // Ports not set here stay as HudHost declares them; a derived fixture can add its own to the
    // returned copy.
    HudHost host() {
        HudHost h;
        h.stageWidth = 1024;
        h.stageHeight = 768;
        h.zoomStage = [this](double f) { zooms.push_back(f); };
        h.loadingVisible = [this] { return loading; };
        h.inBattle = [this] { return battle; };
        h.tutorialStep = [this] { return step; };
        h.removeAllCursors = [this] { ++cursorsRemoved; };
        return h;
    }
    void start() {
        stage.addChild(hud);
        // ASSERT returns from this helper only, so after a failure the calling test still goes on
        // with its next line.
        ASSERT_TRUE(hud->started());
    }
    // Moves the clock and brings the tweens to that moment.
    void after(double ms) {
        // The clock has to move first, because the update places the tweens by the current time.
        // There is a single update for the whole span: after(100) then after(150) gives two looks
        // at the motion, at 100 and 250 ms.
        rt.advance(ms);
        TweenEngine::instance().update();
    }
    // Sends by hand the event that reports a change of the active player, for tests that have
    // written to the player directly.
    void update() {
        ActivePlayerUpdateEvent e(ActivePlayerUpdateEvent::UPDATE);
        GameObjectManager::getInstance().dispatchEvent(e);
    }
    // Shown: visible itself and on every container up to the HUD.
    bool shown(const DisplayObjectPtr& o) const {
        // Visibility is tested before the comparison with the HUD, so a hidden HUD counts too. A
        // null object, or one whose parents never lead to the HUD, runs out of the loop and is not
        // shown, even if its own flag is set.
        for (const DisplayObject* d = o.get(); d; d = d->parent()) {
            if (!d->visible()) return false;
            if (d == hud.get()) return true;
        }
        return false;
    }
    // Both arguments are in database seconds, the unit nowSeconds() returns: the moment the lock
    // began and the length or end value stored as activatetime.
    void setPveLock(double startSeconds, double activateSeconds) {
        Value rec = Value::object({{"typeid", 4},
                                   {"times", 0},
                                   {"activatetime", activateSeconds},
                                   {"updatetime", startSeconds}});
        // The player takes a list of records, so the single one is wrapped in an array.
        player->assignUserTimeQueue(Value::array({rec}));
    }
    double nowSeconds() const { return DateUtil::getDatabaseMillisForRightNow() / 1000; }
};

}  // namespace dvk::testing
