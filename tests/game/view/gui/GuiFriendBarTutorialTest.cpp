// The friend bar's tutorial hooks against the real step engine: the invite
// button found as "inviteFriendBtn", its click and the friends the social
// container invited, and the NPC friend's row
// and pillage button found by their names, the button kept only through
// the tutorial's pillage steps.
#include <gtest/gtest.h>

#include <map>

#include "game/analytics/KqmProxyManager.h"
#include "game/control/help/UserHelpController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialSteps.h"
#include "game/util/AppConfig.h"
#include "game/view/gui/GuiFriendListBar.h"
#include "proxy/GameSession.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::testing {
namespace {

struct Reports : IQuestService {
    std::vector<std::string> sent;  // action, item id, count, direct
    Value updateQuestsTasks(const std::string& action, const std::string& itemId, bool,
                            std::int32_t count, bool report) override {
        // Puts a report into one string: an invite without an item id reads
        // "InviteFriend||1|direct", the two bars side by side marking the empty id.
        sent.push_back(action + "|" + itemId + "|" + std::to_string(count) +
                       (report ? "|direct" : "|carried"));
        return Value::array();
    }
};

// A hosting container whose invite dialog answers at once.
struct Container : ISocialContainer {
    Value answer;
    std::vector<std::string> calls;
    Value property(const std::string&) const override { return {}; }
    void call(const std::string& name, Value, std::function<void(const Value&)> cb) override {
        // The name is noted before the callback runs, and the callback runs inside the call, so a
        // test can check the results as soon as the click returns.
        calls.push_back(name);
        if (cb) cb(answer);
    }
};

// Runs the real tutorial controller with recorded quest reports and feeds, so that a click on the
// bar can be followed through to the step it leads to.
class GuiFriendBarTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The art has to be loaded before the bar is created, because the bar's parts are looked
        // up in it.
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        AppConfig::text.populate("friendPanelPillageText=Pillage\n");
        session = std::make_shared<GameSession>(Value::object());
        GameSession::setActiveSession(session);
        player = std::make_shared<Player>();
        // Differs from the NPC's gameuid 1, so the NPC's row is not taken for the player's own.
        player->gameuid = "77";
        GameObjectManager::getInstance().setActivePlayer(player);
        auto help = std::make_shared<UserHelp>();
        help->id = 901;
        // All four steps name the same button and are enforced, so the step id is the one thing
        // that differs between them.
        for (int id : {90116, 90117, 90118, 90119}) {
            UserHelpStep s;
            s.id = id;
            s.action_type = "onclick";
            s.action_item = "ui_friend_invading_button_NPC";
            s.enforcement = "1";
            help->pushStep(s);
        }
        tutorial.userHelps().put(901, help);
        services().setHelp(&tutorial);
        services().setQuests(&reports);
        FriendBarLinks links;
        // A later object under the same name replaces the earlier one, so the map holds the latest
        // registration.
        links.registerNamed = [this](const std::string& name, const DisplayObjectPtr& object) {
            named[name] = object;
        };
        links.postFeed = [this](const std::string& feed) { feeds.push_back(feed); };
        // Created last, with its links already filled in, because it registers the invite button
        // while it is being created.
        bar = GuiFriendListBar::create(std::move(links));
    }
    void TearDown() override {
        // The services hold plain pointers to members of this fixture, so they are cleared before
        // those members are destroyed.
        services().setHelp(nullptr);
        services().setQuests(nullptr);
        KqmProxyManager::reset();
        GameObjectManager::getInstance().setActivePlayer(nullptr);
        GameSession::setActiveSession(nullptr);
        SymbolRegistry::global().clear();
        AppConfig::clear();
    }
    void showNpc() {
        bar->setFriendBar({Value::object({{"id", 1},
                                          {"gameuid", 1},
                                          {"uid", "1"},
                                          {"fgameuid", 1},
                                          {"name", "Nora"},
                                          {"level", 3}})});
    }

    // Members are destroyed in reverse order, so the runtime and the services outlive the bar and
    // the tutorial that were declared after them.
    ScopedVirtualRuntime runtime;
    GameServices context;
    std::shared_ptr<GameSession> session;
    std::shared_ptr<Player> player;
    UserHelpController tutorial;
    Reports reports;
    std::map<std::string, DisplayObjectPtr> named;
    std::vector<std::string> feeds;
    std::shared_ptr<GuiFriendListBar> bar;
};

TEST_F(GuiFriendBarTutorialTest, TheInviteButtonIsFoundByNameAndReportsTheFriendsInvited) {
    ASSERT_TRUE(bar->part("b6"));
    EXPECT_EQ(named["inviteFriendBtn"], bar->part("b6"));
    struct Case {
        const char* what;
        int step;  // 0: none
        bool container;
        Value answer;  // the friends the container's dialog invited
        // Empty means that no step is current after the click.
        std::optional<int> after;
        bool reported;
    };
    // The click moves step 90116 on to 90117 with or without a container. The report and the feed
    // depend on the dialog's answer instead: at least one invited friend is needed, with or
    // without a step.
    const std::vector<Case> cases = {
        {"in a step, a friend invited", 90116, true, Value::array({"friend-1"}), 90117, true},
        {"without a step, a friend invited", 0, true, Value::array({"friend-1"}), std::nullopt,
         true},
        {"nobody invited", 0, true, Value::array(), std::nullopt, false},
        {"in a step without a container", 90116, false, Value(), 90117, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the step an earlier round moved on to; otherwise the cases without a step would
        // start in 90117.
        tutorial.stopHelp();
        reports.sent.clear();
        feeds.clear();
        auto container = std::make_shared<Container>();
        container->answer = c.answer;
        KqmProxyManager::instance().init(KqmProxyManager::CONTAINERMODE,
                                         c.container ? container : nullptr);
        if (c.step) tutorial.setCurrentStep(c.step);
        MouseEvent click(MouseEvent::CLICK, {});
        bar->part("b6")->dispatchEvent(click);
        EXPECT_EQ(tutorial.currentStepId(), c.after);
        // The dialog is asked for once per click, and even when nobody ends up invited.
        EXPECT_EQ(container->calls, c.container ? std::vector<std::string>{"showInviteFriends"}
                                                : std::vector<std::string>{});
        EXPECT_EQ(reports.sent, c.reported ? std::vector<std::string>{"InviteFriend||1|direct"}
                                           : std::vector<std::string>{});
        EXPECT_EQ(feeds,
                  c.reported ? std::vector<std::string>{"800063"} : std::vector<std::string>{});
    }
}

TEST_F(GuiFriendBarTutorialTest, TheNpcRowKeepsItsPillageButtonOnlyThroughItsSteps) {
    struct Case {
        const char* what;
        int step;  // 0: none
        bool pillageShown;
    };
    // The button stays for 90116 and 90117 and is gone from 90118 on in these cases, and also when
    // no step is running.
    const std::vector<Case> cases = {
        {"step 90116", 90116, true},
        {"step 90117, the last that keeps it", TutorialSteps::NPC_INVADE_BUTTON_UNTIL, true},
        {"step 90118", 90118, false},
        {"no step", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial.stopHelp();
        if (c.step) tutorial.setCurrentStep(c.step);
        // Emptied so that the names checked below must have been registered by this round's
        // filling.
        named.clear();
        // Starts every round with the button showing, so a hidden button is the work of showNpc()
        // and not left over from the round before.
        bar->rows()[0]->part("b2")->setVisible(true);
        showNpc();
        const auto& row = bar->rows()[0];
        EXPECT_EQ(row->part("b2")->visible(), c.pillageShown);
        EXPECT_EQ(GuiFriendPanel::npcFriendPanel, row.get());
        // Both names are registered whether or not the button is visible, so the tutorial can find
        // them in each of these cases.
        EXPECT_EQ(named["ui_friend_button_NPC"], row);
        EXPECT_EQ(named["ui_friend_invading_button_NPC"], row->part("b2"));
    }
}

}  // namespace
}  // namespace dvk::testing
