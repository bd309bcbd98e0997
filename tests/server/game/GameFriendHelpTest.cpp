// The gateway's answers to friend help: a help on a friend who exists, and
// the owner's answer to his friends' helps, both taken without a change.

#include <gtest/gtest.h>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

TEST(GameFriendHelpTest, TheAnswerToAFriendsHelpIsTakenAndChangesNothing) {
    RuleData rules;
    ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
    GameStore store{""};
    GameSettings settings;
    settings.now = [] { return std::int64_t{1767225600}; };
    GameService service(store, rules, settings);
    auto login = service.handle(
        {"device-7", "", "Login", Value::array({Value::object({{"snsname", "Bo"}})})});
    ASSERT_TRUE(login.ok);
    const std::string gameuid = login.data["gameuid"].toString();
    const PlayerRecord before = *store.playerByUid("device-7");
    for (const char* answer : {"ok", "cancel"}) {
        SCOPED_TRACE(answer);
        auto r =
            service.handle({"device-7", gameuid, "ConfirmHelp",
                            Value::array({Value::object({{"fgameuid", 1}, {"type", answer}})})});
        EXPECT_TRUE(r.ok) << r.errorMsg;
    }
    const PlayerRecord after = *store.playerByUid("device-7");
    EXPECT_EQ(after.coin, before.coin);
    EXPECT_EQ(after.exp, before.exp);
    EXPECT_EQ(after.power, before.power);
}

}  // namespace
}  // namespace dvk::gateway
