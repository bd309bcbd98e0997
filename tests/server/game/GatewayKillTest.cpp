// dvk-gateway killed (SIGKILL) at random moments while a client re-sends
// purchases until each is answered: every purchase is applied once, its
// re-sends answer what it answered, and the state file stays sound.
// DVK_KILL_PURCHASES sets a longer run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include "GameStore.h"
#include "GatewayProcess.h"
#include "RawHttp.h"

namespace dvk::test {
namespace {

std::string integrity(const std::string& path) {
    gateway::SqlDatabase db(path);
    gateway::SqlStatement st(db.handle(), "PRAGMA integrity_check");
    return st.step() ? st.text(0) : "no answer";
}

class GatewayKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        char path[] = "/tmp/dvk-kill-state-XXXXXX";
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        close(fd);
        statePath = path;
    }
    void TearDown() override {
        gateway.stop(SIGKILL);
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            unlink((statePath + suffix).c_str());
    }
    void restart() {
        gateway.start(statePath);
        ++starts;
        ASSERT_EQ(integrity(statePath), "ok") << "after start " << starts;
    }
    // The gateway's answer to one call sent with request key `key`.
    Value send(const std::vector<std::pair<std::string, Value>>& commands, const std::string& key) {
        RawConnection c;
        if (!c.open(gateway.port())) return Value();
        return callReply(c.exchange(
            postText(std::string(kGatewayPath) + "?rid=" + key, signedCall(session, commands)),
            3000));
    }

    // The farms bought so far (the player starts with other buildings).
    static int farms(gateway::GameStore& store, std::int64_t gameuid) {
        int n = 0;
        for (const auto& o : store.objects(gameuid, "building")) n += o.itemid == "220001";
        return n;
    }
    int buildingsNow() {
        gateway::GameStore store(statePath);
        auto p = store.playerByUid("kill-test-user");
        return p ? farms(store, p->gameuid) : 0;
    }

    std::string statePath;
    GatewayProcess gateway;
    GameSession session{Value::object({{"uid", "kill-test-user"}})};
    int starts = 0;
};

TEST_F(GatewayKillTest, APurchaseIsAppliedOnceWhereverTheGatewayIsKilled) {
    const char* env = std::getenv("DVK_KILL_PURCHASES");
    const int purchases = env && *env ? std::atoi(env) : 12;
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    restart();
    Value login = send({{"Login", Value::object()}}, "login");
    ASSERT_TRUE(login.isObject());
    session.gameuid = login["body"]["response"][0]["data"]["gameuid"].toString();
    session.authcode = login["body"]["response"][0]["data"]["authcode"].toInt32();
    ASSERT_FALSE(session.gameuid.empty());

    std::map<std::string, Value> answers;  // the first answer to each purchase
    int kills = 0, sends = 0, appliedUnanswered = 0;
    // The 2 x 2 farms go on free opened land: the starting blocks less the
    // tiles of the starting roads, walls, prop, main city and garbage.
    std::vector<std::pair<int, int>> spots;
    const std::vector<std::pair<int, int>> taken = {{10, 12}, {11, 12}, {12, 12}, {9, 9},
                                                    {10, 9},  {14, 14}, {10, 2},  {13, 5},
                                                    {3, 10},  {6, 13},  {12, 13}};
    for (int x = 0; x < 16; x += 2)
        for (int y = 0; y < 16; y += 2) {
            if (x < 8 && y < 8) continue;    // not opened
            if (x >= 12 && y < 4) continue;  // the main city
            bool free = true;
            for (const auto& [tx, ty] : taken)
                free = free && !(tx >= x && tx < x + 2 && ty >= y && ty < y + 2);
            if (free) spots.push_back({x, y});
        }
    ASSERT_GE(spots.size(), std::size_t(purchases)) << "room for every farm";
    auto purchase = [&spots](int k) {
        return std::vector<std::pair<std::string, Value>>{
            {"building/Buy",
             Value::object(
                 {{"itemid", "700002"}, {"iso_x", spots[k].first}, {"iso_y", spots[k].second}})}};
    };
    for (int k = 0; k < purchases; ++k) {
        std::string key = "buy-" + std::to_string(k);
        for (;;) {
            if (gateway.port() == 0) restart();
            bool kill = rng() % 2 == 0;
            std::thread killer;
            if (kill) {
                auto delay = std::chrono::microseconds(rng() % 8000);
                pid_t pid = gateway.pid();
                killer = std::thread([=] {
                    std::this_thread::sleep_for(delay);
                    ::kill(pid, SIGKILL);
                });
            }
            Value reply = send(purchase(k), key);
            ++sends;
            if (killer.joinable()) {
                killer.join();
                gateway.stop(SIGKILL);
                ++kills;
            }
            if (!reply.isObject()) {
                // no answer: send it again (count the kills that came after
                // the purchase was applied but before its answer left)
                if (gateway.port() == 0 && buildingsNow() > k) ++appliedUnanswered;
                continue;
            }
            ASSERT_EQ(reply["target"].toString(), "/0/onResult");
            const Value& entry = reply["body"]["response"][0];
            if (!answers.count(key)) answers[key] = entry;
            EXPECT_EQ(entry["data"]["dataid"].toInt32(), answers[key]["data"]["dataid"].toInt32())
                << key;
            break;
        }
    }
    // After one more restart every purchase re-sent answers as it did first.
    if (gateway.port() == 0) restart();
    gateway.stop(SIGKILL);
    restart();
    int bought = 0;
    for (const auto& [key, first] : answers) {
        int k = std::atoi(key.c_str() + 4);
        Value again = send(purchase(k), key);
        ASSERT_TRUE(again.isObject()) << key;
        EXPECT_EQ(again["body"]["response"][0]["data"]["dataid"].toInt32(),
                  first["data"]["dataid"].toInt32())
            << key;
        if (first["status"].toInt32() == 1) ++bought;
    }
    gateway.stop();
    EXPECT_EQ(integrity(statePath), "ok");
    gateway::GameStore store(statePath);
    auto player = store.playerByUid("kill-test-user");
    ASSERT_TRUE(player);
    EXPECT_EQ(farms(store, player->gameuid), bought);
    EXPECT_EQ(bought, purchases) << "every purchase was affordable";
    EXPECT_EQ(player->coin, 5000 - 100 * bought);
    std::printf(
        "kill test: %d purchases, %d sends, %d kills (%d after the purchase was applied, before "
        "its answer), %d starts (seed %u)\n",
        purchases, sends, kills, appliedUnanswered, starts, seed);
}

}  // namespace
}  // namespace dvk::test
