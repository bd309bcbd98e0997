// The player's formation changes: the upgrade price and its refusals,
// enabling (one default after), saving, the empty list, the quest reports
// on success and, on a failed reply, everything given back before the popup.

#include "CommandTestSupport.h"
#include "game/business/FormationActions.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/services/IMessageBoxService.h"

namespace dvk::test {
namespace {

using formationactions::Result;

// Runs the formation actions against a player with two stored formations and checks the local
// change, the command sent and what the reply does. An action changes the player at once and
// returns a Result; a successful reply then sends the quest reports, and a failed one takes the
// change back. SetUp() prepares the records and a confirm port that takes a snapshot of the player
// at the moment the popup opens. The helpers at the end of the class read the newest command and
// the stored list, so lastParams() and failLast() need a command to have been sent.
class FormationActionsTest : public CommandTest {
protected:
    // Keeps the texts of the message boxes. The close callback is dropped, so whatever an action
    // attaches to it never runs in these tests.
    struct Boxes : IMessageBoxService {
        void showMessage(const std::string& text, std::function<void()>) override {
            shown.push_back(text);
        }
        std::vector<std::string> shown;
    };

    void SetUp() override {
        CommandTest::SetUp();
        AppConfig::text.populate(
            "server_error=Server error\nerrorMsg=Message:\nerrorCode1401=Formation is empty\n");
        context.setMessages(&boxes);
        player = &makePlayer();
        // Formation 1 is the default and holds numbers, while formation 2 holds its id, status and
        // level as strings and has an additional key. The mixture shows whether an action or its
        // undoing changes types or loses members.
        player->zhenfa = Value::array({Value::object({{"zhenfaid", 1},
                                                      {"status", 1},
                                                      {"level", 1},
                                                      {"positioninfo", "910101,0,0,0,0,0,0,0,0"}}),
                                       Value::object({{"zhenfaid", "2"},
                                                      {"status", "0"},
                                                      {"level", "2"},
                                                      {"positioninfo", "0,920101,0,0,0,0,0,0,0"},
                                                      {"extra", 7}})});
        // Records coins, points and the list while the popup is being opened. Looking after the
        // reply would not tell whether the player was restored before or after it.
        ports.showConfirm = [this](const std::string& m, std::function<void()>) {
            log.push_back("popup:" + m);
            atPopup = Value::object(
                {{"coin", player->coin}, {"points", player->points}, {"zhenfa", listText()}});
        };
    }
    // Answers the newest command with an error entry. With nothing sent, size() - 1 would wrap
    // around to a huge index.
    void failLast() {
        Value entry = Value::object({{"commandName", "battle/UpdateZhenFa"},
                                     {"status", 0},
                                     {"errorCode", 201},
                                     {"errorMsg", "Not enough"}});
        proxy->replyEntries(proxy->sent.size() - 1, Value::array({entry}));
    }
    Value lastParams() { return proxy->command(proxy->sent.size() - 1)->params()[0]; }
    PlayerZhenFa record(std::int32_t id) { return PlayerZhenFa::of(player->zhenfa, id); }
    // Counts the records whose status reads as 1, after conversion, so the number 1 and the string
    // "1" both count.
    std::int32_t defaults() {
        std::int32_t n = 0;
        for (std::size_t i = 0; i < player->zhenfa.size(); ++i)
            n += player->zhenfa[i]["status"].toInt32() == 1;
        return n;
    }
    // Every record's members with their types, in order.
    std::string listText() const {
        // Strings get a quote mark after the equals sign, so status 1 reads "status=1" and status
        // "0" reads "status='0". A level put back as 2 instead of "2" therefore makes the texts
        // differ.
        std::string out;
        for (std::size_t i = 0; i < player->zhenfa.size(); ++i) {
            out += "{";
            for (const auto& [key, v] : player->zhenfa[i].asObject())
                out += key + (v.isString() ? "='" : "=") + v.toString() + " ";
            out += "}";
        }
        return out;
    }
    static FormationPositions cells(const char* text) { return FormationPositions::parse(text); }

    Boxes boxes;
    Player* player = nullptr;
    Value atPopup;
};

TEST_F(FormationActionsTest, UpgradeChargesTheNextRowAndRefusesWhatCannotBePaid) {
    // Formation 2 at level 2: row 3 asks 1500 coins and 10 points.
    player->coin = 2000;
    player->points = 50;
    EXPECT_EQ(formationactions::upgrade(2, cells("")), Result::Sent);
    // The price is taken when the upgrade is sent, before any reply: 2000 - 1500 = 500 coins and
    // 50 - 10 = 40 points.
    EXPECT_EQ(player->coin, 500);
    EXPECT_EQ(player->points, 40);
    EXPECT_EQ(record(2).level, 3);
    EXPECT_EQ(player->zhenfa[1]["extra"].toInt32(), 7);  // the record keeps its other keys
    EXPECT_TRUE(lastParams().deepEquals(Value::object({{"zhenfaid", 2}, {"act", "upgrade"}})));
    proxy->replyLast(Value::object());
    EXPECT_EQ(quests, std::vector<std::string>{"ShengJiZhengXing|2|1|report"});

    // Each refusal fails for one reason: at level 4 there is no next row, and in the other two
    // cases one currency is ample while the other falls short. Both currencies have to suffice.
    struct Case {
        const char* label;
        std::int32_t formation, level, coin, points;
        Result result;
    } cases[] = {
        {"at the highest level", 2, 4, 99999, 9999, Result::Nothing},
        {"too few coins", 2, 3, 3999, 9999, Result::CannotPay},
        {"too few points", 2, 3, 99999, 19, Result::CannotPay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Writes into the stored record itself, since the upgrade above and the previous case have
        // left another level there.
        player->zhenfa.asArray()[1].set("level", c.level);
        player->coin = c.coin;
        player->points = c.points;
        std::size_t sent = proxy->sent.size();
        // A refused upgrade has to leave coins, points and level as they were and send nothing;
        // the checks below cover each of these.
        EXPECT_EQ(formationactions::upgrade(c.formation, cells("")), c.result);
        EXPECT_EQ(player->coin, c.coin);
        EXPECT_EQ(player->points, c.points);
        EXPECT_EQ(record(2).level, c.level);
        EXPECT_EQ(proxy->sent.size(), sent);
    }
}

// A formation without a record counts as level 1, so the first upgrade stores level 2. It takes
// its positions from the call and does not become the default. The price is 500 coins and 5
// points: 600 leaves 100, and the 5 points are spent to exactly 0, which is allowed.
TEST_F(FormationActionsTest, UpgradeOfAFormationWithoutRecordAddsOne) {
    player->coin = 600;
    player->points = 5;
    EXPECT_EQ(formationactions::upgrade(3, cells("0,930102,0,0,0,0,0,0,0")), Result::Sent);
    PlayerZhenFa three = record(3);
    EXPECT_EQ(three.level, 2);
    EXPECT_EQ(three.status, 0);
    EXPECT_EQ(three.positioninfo.toString(), "0,930102,0,0,0,0,0,0,0");
    EXPECT_EQ(player->coin, 100);
    EXPECT_EQ(player->points, 0);
}

TEST_F(FormationActionsTest, EnablingLeavesExactlyOneDefault) {
    // With this record two formations have status 1. Enabling has to clear the status of all
    // others, not just of the first default it finds.
    player->zhenfa.push(Value::object({{"zhenfaid", 3}, {"status", 1}}));  // a stray second
    EXPECT_EQ(formationactions::enable(2, cells("0,920101,0,0,0,0,0,0,0")), Result::Sent);
    EXPECT_EQ(defaults(), 1);
    EXPECT_EQ(player->getDefaultZhenFaDataid(), 2);
    EXPECT_TRUE(lastParams().deepEquals(Value::object(
        {{"zhenfaid", 2}, {"act", "enabled"}, {"position", "0,920101,0,0,0,0,0,0,0"}})));
    // The report waits for the reply, so a refused change never counts towards a quest.
    EXPECT_TRUE(quests.empty());
    proxy->replyLast(Value::object());
    EXPECT_EQ(quests, std::vector<std::string>{"QiYongXingZhengXing||1|report"});

    // Unchanged default: nothing. A changed one is sent again.
    std::size_t sent = proxy->sent.size();
    EXPECT_EQ(formationactions::enable(2, cells("0,920101,0,0,0,0,0,0,0")), Result::Nothing);
    EXPECT_EQ(proxy->sent.size(), sent);

    // Formation 2 needs corps 1 and 2: the effect met adds its report.
    quests.clear();
    EXPECT_EQ(formationactions::enable(2, cells("910101,920101,0,0,0,0,0,0,0")), Result::Sent);
    proxy->replyLast(Value::object());
    EXPECT_EQ(quests, (std::vector<std::string>{"QiYongXingZhengXing||1|report",
                                                "ShiYongZhengXing||1|report"}));

    // A formation without record gets one at level 1.
    EXPECT_EQ(formationactions::enable(4, cells("0,0,920101,0,0,0,0,0,0")), Result::Sent);
    // Formation 2 has lost its default status to the new record.
    EXPECT_EQ(defaults(), 1);
    EXPECT_EQ(record(4).level, 1);
    EXPECT_EQ(record(4).status, 1);
}

// Placing a pet only reports progress; the formation is not sent by this call.
TEST_F(FormationActionsTest, APetPlacedFromTheListIsReported) {
    formationactions::reportPlacedFromList("910101");
    EXPECT_EQ(quests, std::vector<std::string>{"FanZhiShiBing|910101|1|report"});
    EXPECT_TRUE(proxy->sent.empty());
}

// Nine zeros are a list without pets and are refused like an empty text. The message comes from
// the "errorCode1401" text, and neither the stored list nor the server sees the attempt.
TEST_F(FormationActionsTest, AnEmptyListIsNeverSavedNorEnabled) {
    const std::string before = listText();
    EXPECT_EQ(formationactions::save(2, cells("")), Result::EmptyList);
    EXPECT_EQ(formationactions::enable(2, cells("0,0,0,0,0,0,0,0,0")), Result::EmptyList);
    EXPECT_EQ(boxes.shown, (std::vector<std::string>{"Formation is empty", "Formation is empty"}));
    EXPECT_TRUE(proxy->sent.empty());
    EXPECT_EQ(listText(), before);
}

TEST_F(FormationActionsTest, SavingStoresTheListAndShowsTheBusyScreenUntilTheReply) {
    bool followed = false;
    // The options ask for the busy screen and give a function to run after a successful reply.
    EXPECT_EQ(formationactions::save(5, cells("0,0,0,0,910101,0,0,0,0"),
                                     {true, [&] { followed = true; }, {}}),
              Result::Sent);
    // Saving a formation without a record adds one at level 1 with status 0: storing positions
    // does not make it the default.
    EXPECT_EQ(record(5).status, 0);
    EXPECT_EQ(record(5).level, 1);
    EXPECT_TRUE(lastParams().deepEquals(Value::object(
        {{"zhenfaid", 5}, {"act", "updatepetinfo"}, {"position", "0,0,0,0,910101,0,0,0,0"}})));
    // The busy screen is up and has not been hidden, because the reply is still to come.
    EXPECT_EQ(log, std::vector<std::string>{"showLoading"});
    proxy->replyLast(Value::object());
    EXPECT_EQ(log, (std::vector<std::string>{"showLoading", "hideLoading"}));
    EXPECT_TRUE(followed);
}

// The list is captured once and each case must return to it, so a later case also starts from the
// original records. The cases cover changed records as well as added ones, which have to disappear
// again.
TEST_F(FormationActionsTest, AFailedChangeGivesEverythingBackBeforeThePopup) {
    const std::string before = listText();
    struct Case {
        const char* label;
        std::function<Result()> act;
    } cases[] = {
        {"save of a new formation",
         [] { return formationactions::save(6, cells("920101,0,0,0,0,0,0,0,0")); }},
        {"save of a stored one",
         [] { return formationactions::save(2, cells("920101,0,0,0,0,0,0,0,0")); }},
        {"enabling", [] { return formationactions::enable(2, cells("920101,0,0,0,0,0,0,0,0")); }},
        {"upgrade", [] { return formationactions::upgrade(1, cells("")); }},
        {"upgrade without record", [] { return formationactions::upgrade(7, cells("")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        player->coin = 1000;
        player->points = 50;
        log.clear();
        PlayerResync::clear();
        ASSERT_EQ(c.act(), Result::Sent);
        // Proves that the action really changed the list; otherwise the comparison after the
        // failure would mean nothing.
        EXPECT_NE(listText(), before);
        // An undo that put back the old balance would end at 1000 and lose these coins. Returning
        // just the price gives 1000 - price + 3 + price = 1003.
        player->coin += 3;  // earned meanwhile: stays
        failLast();
        EXPECT_EQ(listText(), before);
        EXPECT_EQ(player->coin, 1003);
        EXPECT_EQ(player->points, 50);
        ASSERT_TRUE(atPopup.isObject());
        EXPECT_EQ(atPopup["zhenfa"].toString(), before);  // given back before the popup
        EXPECT_EQ(atPopup["coin"].toInt32(), 1003);
        // The player is marked for a resync even though the local change was taken back.
        EXPECT_TRUE(PlayerResync::isStale());
        EXPECT_TRUE(quests.empty());
        // Emptied so that the isObject() check of the next case can only pass through that case's
        // own popup.
        atPopup = Value();
    }
}

}  // namespace
}  // namespace dvk::test
