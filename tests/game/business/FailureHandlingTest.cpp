// The default failure handling and the server's error popup.

#include "CommandTestSupport.h"
#include "game/business/BuyPetCommand.h"
#include "game/business/LoadGameCommand.h"
#include "proxy/ProtocolEvent.h"

namespace dvk::test {
namespace {

// Drives commands into failure and checks the popup, the stale mark and the state that follow. A
// test sends a LoadGame command and answers it through the proxy with a faulty entry or a
// transport event; the failure handling then writes to the shared log through the ports, as
// "confirm:" for a fault with its own message and as "serverError:" for the general one. Both ways
// mark PlayerResync as stale, which stays set until it is cleared. The remaining tests call the
// message builder and the base command directly.
class FailureHandlingTest : public CommandTest {
protected:
    void send() { std::make_shared<LoadGameCommand>(nullptr)->execute(); }
    // Wraps the given members into a reply of one entry. The command name is set first and the
    // members are copied over it, so a case lists just what matters to it.
    Value entry(Value members) {
        Value e = Value::object({{"commandName", "LoadGame"}});
        for (const auto& [k, v] : members.asObject()) e.set(k, v);
        return Value::array({e});
    }
};

TEST_F(FailureHandlingTest, EachFaultShowsItsPopup) {
    struct Case {
        const char* label;
        std::function<void(RecordingProxy&)> answer;
        std::string popup;
    };
    // An errorCode at the top of the entry decides by its presence, so 0 counts too, and its
    // message is shown in the confirm box. One inside "data" fails the command even with status 1,
    // but leads to the general popup. Lambdas that call entry() capture this; the others do not
    // need it.
    const std::vector<Case> cases = {
        {"an error code at the entry's top",
         [this](RecordingProxy& p) {
             p.replyEntries(0,
                            entry(Value::object(
                                {{"status", 0}, {"errorCode", 201}, {"errorMsg", "Not enough"}})));
         },
         "confirm:Server error Message: Not enough"},
        {"an error code of 0 counts as present",
         [this](RecordingProxy& p) {
             p.replyEntries(
                 0, entry(Value::object({{"status", 0}, {"errorCode", 0}, {"errorMsg", "zero"}})));
         },
         "confirm:Server error Message: zero"},
        {"an error code only in the data",
         [this](RecordingProxy& p) {
             p.replyEntries(0, entry(Value::object(
                                   {{"status", 1}, {"data", Value::object({{"errorCode", 5}})}})));
         },
         "serverError:Server error"},
        {"a falsy status",
         [this](RecordingProxy& p) {
             p.replyEntries(0, entry(Value::object({{"status", false}})));
         },
         "serverError:Server error"},
        {"no entry at all", [](RecordingProxy& p) { p.replyEntries(0, Value::array()); },
         "serverError:Server error"},
        {"a transport failure",
         [](RecordingProxy& p) {
             p.fail(0, ProtocolEvent::make(ProtocolEvent::TIMEOUT, "no answer"));
         },
         "serverError:Server error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The answers address the command at index 0, so the commands of earlier cases have to go
        // first.
        proxy->sent.clear();
        log.clear();
        send();
        c.answer(*proxy);
        // Compares the whole log, so a second popup or a stray loading call would fail the case
        // too.
        EXPECT_EQ(log, std::vector<std::string>{c.popup});
        EXPECT_TRUE(PlayerResync::isStale());
        // The mark outlives a case; without clearing it, the next check would pass even if nothing
        // had set it.
        PlayerResync::clear();
    }
}

// The parts are the "server_error" text, the "errorMsg" label and the server's message, joined by
// one space each. A text that already ends in a space does not get a second one, and when there is
// no message no space is left at the end: "Server error Message:".
TEST_F(FailureHandlingTest, TheErrorBoxTextJoinsItsPartsWithTheirSpacing) {
    struct Case {
        const char* texts;
        Value entry;
        std::string message;
    };
    const Value withMessage = Value::object({{"errorCode", 1}, {"errorMsg", "Not enough"}});
    const std::vector<Case> cases = {
        {"server_error=Server error\nerrorMsg=Message:\n", withMessage,
         "Server error Message: Not enough"},
        {"server_error=Server error \nerrorMsg=Message: \n", withMessage,
         "Server error Message: Not enough"},
        {"server_error=Server error\n", withMessage, "Server error Not enough"},
        {"server_error=Server error\nerrorMsg=Message:\n", Value::object({{"errorCode", 1}}),
         "Server error Message:"},
        {"", withMessage, "Not enough"},
        // a message the server sent as a number, or as true, is shown as text
        {"server_error=Server error\nerrorMsg=Message:\n",
         Value::object({{"errorCode", 7}, {"errorMsg", 5}}), "Server error Message: 5"},
        {"server_error=Server error\nerrorMsg=Message:\n",
         Value::object({{"errorCode", 7}, {"errorMsg", 2.5}}), "Server error Message: 2.5"},
        {"server_error=Server error\nerrorMsg=Message:\n",
         Value::object({{"errorCode", 7}, {"errorMsg", true}}), "Server error Message: true"},
        // nothing to show: null, a list or an object
        {"server_error=Server error\nerrorMsg=Message:\n",
         Value::object({{"errorCode", 7}, {"errorMsg", nullptr}}), "Server error Message:"},
        {"server_error=Server error\nerrorMsg=Message:\n",
         Value::object({{"errorCode", 7}, {"errorMsg", Value::array({1, 2})}}),
         "Server error Message:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts);
        // populate() replaces the former texts, it does not add to them: the third case has no
        // "errorMsg" label although the second one set it, and expects "Server error Not enough".
        AppConfig::text.populate(c.texts);
        EXPECT_EQ(AmfErrorManager::messageOf(c.entry), c.message);
    }
}

TEST_F(FailureHandlingTest, OkOfTheServersErrorPopupReturnsHomeInOrder) {
    auto& s = ports;
    s.closeAllPopups = [this] { log.push_back("closeAll"); };
    s.exitBattleWorld = [this] { log.push_back("exitBattle"); };
    // Logs both arguments, so the expected "enter:HOME:DEFAULT" pins their order as well.
    s.enterMapWorld = [this](const std::string& a, const std::string& h) {
        log.push_back("enter:" + a + ":" + h);
    };
    s.stopHelp = [this] { log.push_back("stopHelp"); };
    s.goHome = [this] { log.push_back("goHome"); };
    send();
    proxy->replyEntries(0,
                        entry(Value::object({{"status", 0}, {"errorCode", 1}, {"errorMsg", "x"}})));
    // confirmOk is the OK handler caught from the confirm box. Calling an empty std::function
    // would throw, so the test stops here if no box was opened.
    ASSERT_TRUE(confirmOk);
    // Drops what sending and the popup logged, so the list below holds nothing but the effects of
    // OK.
    log.clear();
    confirmOk();
    // The busy screen comes up first and popups close before the battle is left; the map is
    // entered before help stops and the player goes home.
    EXPECT_EQ(log, (std::vector<std::string>{"showLoading", "closeAll", "exitBattle",
                                             "enter:HOME:DEFAULT", "stopHelp", "goHome"}));
}

// This command goes through the same default handling as LoadGame: an I/O error gives one general
// popup and no other log entry.
TEST_F(FailureHandlingTest, AFailedPetPurchaseIsReported) {
    auto pet = std::make_shared<PlayerPet>();
    pet->setItemid("910101");
    std::make_shared<BuyPetCommand>("700201", viewOf(MapObjectRef::Kind::Pet, pet))->execute();
    proxy->fail(0, ProtocolEvent::make(ProtocolEvent::IO_ERROR, "reset"));
    EXPECT_EQ(log, std::vector<std::string>{"serverError:Server error"});
}

// The base class has no request of its own, so execute() throws instead of silently doing nothing;
// its name and tracking code can still be read.
TEST_F(FailureHandlingTest, ExecuteOfAnAbstractCommandFails) {
    AbstractCommand plain("plain");
    EXPECT_THROW(plain.execute(), std::logic_error);
    EXPECT_EQ(plain.toString(), "[Command = plain]");
    EXPECT_EQ(plain.trackingCode(), "none");
}

TEST_F(FailureHandlingTest, QuestRecordsAndSendCallbacks) {
    auto cmd = std::make_shared<LoadGameCommand>(nullptr);
    EXPECT_EQ(cmd->updateQuest().size(), 0u);
    // A null value is ignored and does not become an element of the list.
    cmd->updateQuestPush(Value());
    EXPECT_EQ(cmd->updateQuest().size(), 0u);
    cmd->updateQuestPush(Value::array({1, 2}));
    cmd->updateQuestPush(Value::array({3}));
    // Pushed arrays are joined element by element: [1, 2] and then [3] give [1, 2, 3], not a list
    // of lists.
    EXPECT_TRUE(cmd->updateQuest().deepEquals(Value::array({1, 2, 3})));
    cmd->onRequestSendStarted();  // no callback: nothing happens
    int sends = 0;
    cmd->setOnConnectionOpenCallback([&] { ++sends; });
    cmd->onRequestSendStarted();
    cmd->onRequestSendStarted();
    // The callback is kept after its first use, so a request that starts sending twice reports
    // twice.
    EXPECT_EQ(sends, 2);
}

}  // namespace
}  // namespace dvk::test
