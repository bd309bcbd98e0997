/*
 * Lets player model code run without screens or a server: the code calls its services through
 * GameServices, and the fakes here write down what they were asked. A test changes a fake's plain
 * fields to steer the code, runs it, then compares the recorded calls or invokes a stored callback
 * to play the user's answer. Time moves only when a test advances the runtime. A derived fixture
 * with its own SetUp has to call the base one first, because the registry, store and context are
 * filled there.
 */
#pragma once
// Shared set-up of the player model tests: a small game database, the
// settings of the energy clock, a local store in a temporary folder, a
// virtual clock, and recording fakes of the outside services.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/services/IBuildingViewService.h"
#include "game/services/IFormationScreenService.h"
#include "game/services/IHudService.h"
#include "game/services/ILootService.h"
#include "game/services/IMessageBoxService.h"
#include "game/services/IPetEquipmentService.h"
#include "game/services/IQuestService.h"
#include "game/services/IShopService.h"
#include "runtime/Runtime.h"

namespace dvk::test {

// The target is a plain pointer that the fake does not own, so the player a test puts here must
// outlive its use. It is null until a test sets it.
struct FakeArea : IHomeMapService {
    std::string state = "HOME";
    Player* target = nullptr;
    std::string areaState() const override { return state; }
    Player* targetPlayer() const override { return target; }
};

// Tests switch hudState to "BATTLE" to see work put off until the battle is over.
struct FakeHud : IHudService {
    std::string hudState = "DEFAULT";
    std::vector<std::string> calls;
    std::string state() const override { return hudState; }
    void closeActive(std::int32_t id) override { calls.push_back("close " + std::to_string(id)); }
    void openActive(std::int32_t id) override { calls.push_back("open " + std::to_string(id)); }
    void onGambleShow() override { calls.push_back("gamble"); }
    void removieloginactivity() override { calls.push_back("removeLogin"); }
};

// All methods write to one list, so a test can check the order between different calls as well as
// the calls themselves.
struct FakeQuests : IQuestService {
    std::vector<std::string> calls;
    Value updateQuestsTasks(const std::string& action, const std::string& itemId, bool,
                            std::int32_t count, bool report) override {
        // The entry is action, item and count, with " report" added when asked for: "build", "211"
        // and 1 with reporting become "build 211 1 report". The unnamed flag is not recorded.
        calls.push_back(action + " " + itemId + " " + std::to_string(count) +
                        (report ? " report" : ""));
        return Value::array();
    }
    void loadUserQuest() override { calls.push_back("loadUserQuest"); }
    void addLevelNeedQuest() override { calls.push_back("addLevelNeedQuest"); }
    void showLevelUpEffect(std::int32_t level) override {
        calls.push_back("levelUp " + std::to_string(level));
    }
};

struct FakeNeedResource : IShopService {
    std::vector<std::vector<ResourceShortfall>> offers;
    // Kept but not run. A test calls it to act as the shop that has finished, and a later offer
    // replaces it.
    std::function<void(int)> lastCompletion;
    void showNeedResource(const std::vector<ResourceShortfall>& s,
                          std::function<void(int)> done) override {
        // One offer is one entry, however many shortfalls it lists.
        offers.push_back(s);
        lastCompletion = std::move(done);
    }
};

// Boxes pile up in the order shown and are never removed. A test presses a button by calling the
// stored ok or cancel.
struct FakeMessages : IMessageBoxService {
    struct Box {
        std::string text;
        std::function<void()> ok;
        std::function<void()> cancel;
        std::string okLabel;
        std::string cancelLabel;
    };
    std::vector<Box> boxes;
    void showMessage(const std::string& text, std::function<void()> ok) override {
        // An empty cancel is how a test tells a plain message from a confirm box.
        boxes.push_back({text, ok, {}, {}, {}});
    }
    void showConfirm(const std::string& text, std::function<void()> ok,
                     std::function<void()> cancel, const std::string& okLabel,
                     const std::string& cancelLabel) override {
        boxes.push_back({text, ok, cancel, okLabel, cancelLabel});
    }
};

struct FakeFormations : IFormationScreenService {
    int opened = 0;
    void openDefaultFormation() override { ++opened; }
};

struct FakeLoot : ILootService {
    std::vector<std::pair<LootDrop, double>> shown;  // item and the time it appeared
    std::string refusedItem;                         // a drop of this item cannot be shown
    bool canDrop(const LootDrop& drop) override { return drop.itemId != refusedItem; }
    void showLootIcon(const LootDrop& item, double, double, double) override {
        // The time is read from the scheduler when the icon is shown, so a test can compare the
        // gaps between drops.
        shown.emplace_back(item, Runtime::scheduler().now());
    }
};

// Only the levels held back during a battle are recorded. The strengthen calls do nothing.
struct FakePetEquipment : IPetEquipmentService {
    std::vector<std::int32_t> levelsAfterBattle;
    void addLevelUpAfterBattle(std::int32_t level) override { levelsAfterBattle.push_back(level); }
    void strengthenChangeTab(const std::string&) override {}
    void strengthenResult(bool) override {}
    void strengthenUpdateTime() override {}
};

// The view shares ownership of its building, which therefore lives at least as long as the view.
struct FakeView : IMapObjectView {
    std::shared_ptr<PlayerBuilding> model;
};

struct FakeBuildingViews : IBuildingViewService {
    std::shared_ptr<IMapObjectView> createBuildingView(
        std::shared_ptr<PlayerBuilding> model) override {
        auto v = std::make_shared<FakeView>();
        v->model = std::move(model);
        return v;
    }
};

struct FakeAnalytics : IAnalyticsService {
    const std::string* snsIdSource = nullptr;
    // The source is read on every call, so changes to the string show at once. Without a source
    // the id is empty.
    std::string snsId() const override { return snsIdSource ? *snsIdSource : std::string(); }
    std::string userId() const override { return "user-42"; }
};

// The rows the tests read.
extern const char* const kTestDatabase;

class PlayerModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    GameObjectManager& registry() { return GameObjectManager::getInstance(); }
    // A fresh active player with a gameuid.
    std::shared_ptr<Player> makeActivePlayer(const std::string& gameuid = "777");
    // Opens the local store over the temporary folder (again: a restart).
    void openLocalStore();
    double now() const;  // server now, ms
    // The runtime counts in milliseconds, so 1.5 minutes advance it by 90000.
    void advanceMinutes(double minutes) { runtime_.advance(minutes * 60000); }
    void advanceSeconds(double seconds) { runtime_.advance(seconds * 1000); }
    void advanceMs(double ms) { runtime_.advance(ms); }

    // Declared first, so the runtime is in place before any other member is built. Moving it down
    // would change both that and the order of destruction.
    ScopedVirtualRuntime runtime_;
    // The test's own context, ending before the runtime its managers use.
    GameServices context_;
    std::filesystem::path storeFolder_;
    FakeArea area_;
    FakeHud hud_;
    FakeQuests quests_;
    FakeNeedResource needResource_;
    FakeMessages messages_;
    FakeFormations formations_;
    FakeLoot loot_;
    FakePetEquipment petEquipment_;
    FakeBuildingViews buildingViews_;
    FakeAnalytics analytics_;
    // Setting this to "qq_pengyou" makes a shortage appear as a message box instead of a shop
    // offer.
    std::string snsId_ = "mobile";
};

}  // namespace dvk::test
