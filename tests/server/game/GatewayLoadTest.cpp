// dvk-gateway under hostile clients: heads sent a byte at a time, idle
// connections, many clients at once, one address holding too many
// connections, and a stop in the middle of it all. The load run reports
// the latencies it measured; its bound (1 s) is far above them.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "GatewayProcess.h"
#include "RawHttp.h"

namespace dvk::test {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

int envNumber(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Sends heads one byte every `everyMs` from `source`, connecting again each
// time the gateway cuts it off; counts the cuts.
class Drippers {
public:
    Drippers(int port, const char* source, int count, int everyMs) {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([=, this] {
                std::string head = std::string("POST ") + kGatewayPath +
                                   " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
                while (!done_) {
                    RawConnection c;
                    if (!c.open(port, source)) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(everyMs));
                        continue;
                    }
                    for (std::size_t k = 0; !done_; ++k) {
                        if (!c.send(std::string(1, head[k % head.size()])) ||
                            c.closedByPeer(everyMs)) {
                            ++cuts_;
                            break;
                        }
                    }
                }
            });
    }
    ~Drippers() { stop(); }
    void stop() {
        done_ = true;
        for (auto& t : threads_)
            if (t.joinable()) t.join();
    }
    int cuts() const { return cuts_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<int> cuts_{0};
    std::vector<std::thread> threads_;
};

class GatewayLoadTest : public ::testing::Test {
protected:
    void SetUp() override { port = gateway.start("", {"--head-timeout", "1000"}); }

    // One Echo call of player `uid` on `c`; true when answered as it should be.
    static bool echo(RawConnection& c, const std::string& uid, int timeoutMs) {
        GameSession session{Value::object({{"uid", uid}})};
        std::string body = signedCall(session, {{"Echo", Value::object({{"who", uid}})}});
        Value reply = callReply(c.exchange(postText(kGatewayPath, body), timeoutMs));
        return reply.isObject() && reply["target"].toString() == "/0/onResult" &&
               reply["body"]["response"][0]["data"]["who"].toString() == uid;
    }

    GatewayProcess gateway;
    int port = 0;
};

TEST_F(GatewayLoadTest, GoodRequestsAreAnsweredWhileSlowAndIdleClientsHoldConnections) {
    const int clients = envNumber("DVK_LOAD_CLIENTS", 200);
    const int callsEach = envNumber("DVK_LOAD_CALLS", 5);
    const int slow = 20;
    Drippers drippers(port, "127.0.0.2", slow, 100);
    std::vector<RawConnection> idle(50);
    for (std::size_t i = 0; i < idle.size(); ++i)
        ASSERT_TRUE(idle[i].open(port, i % 2 ? "127.0.0.3" : "127.0.0.4"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    std::mutex m;
    std::vector<double> latencies;
    std::atomic<int> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    auto started = Clock::now();
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            // twenty clients to an address, as many players behind one router
            std::string source = "127.0.1." + std::to_string(i / 20 + 1);
            RawConnection c;
            while (!go) std::this_thread::yield();
            if (!c.open(port, source.c_str())) {
                ++failures;
                return;
            }
            for (int k = 0; k < callsEach; ++k) {
                auto t = Clock::now();
                bool ok = echo(c, "load-" + std::to_string(i), 5000);
                double ms = msSince(t);
                std::lock_guard lock(m);
                latencies.push_back(ms);
                if (!ok) ++failures;
            }
        });
    go = true;
    for (auto& t : threads) t.join();
    double wall = msSince(started);
    // keep the drippers at it past the head deadline
    while (msSince(started) < 1500) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    drippers.stop();

    ASSERT_EQ(latencies.size(), static_cast<std::size_t>(clients * callsEach));
    std::sort(latencies.begin(), latencies.end());
    double median = latencies[latencies.size() / 2];
    double p99 = latencies[latencies.size() * 99 / 100];
    double worst = latencies.back();
    std::printf(
        "load: %d clients x %d calls beside %d slow and %zu idle connections: "
        "median %.1f ms, p99 %.1f ms, worst %.1f ms, all in %.0f ms\n",
        clients, callsEach, slow, idle.size(), median, p99, worst, wall);
    EXPECT_EQ(failures, 0);
    EXPECT_LT(worst, 1000.0);
    EXPECT_GT(drippers.cuts(), 0) << "slow heads are cut at the head deadline";
}

TEST_F(GatewayLoadTest, OneAddressHoldsABoundedNumberOfConnections) {
    std::vector<RawConnection> many(40);
    for (auto& c : many) ASSERT_TRUE(c.open(port, "127.0.0.5"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int refused = 0;
    for (auto& c : many) refused += c.closedByPeer(0) ? 1 : 0;
    EXPECT_EQ(refused, 40 - 32);
    RawConnection other;
    ASSERT_TRUE(other.open(port, "127.0.0.6"));
    EXPECT_TRUE(echo(other, "after-the-crowd", 2000));
    // an address that let its connections go may connect again
    many.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RawConnection again;
    ASSERT_TRUE(again.open(port, "127.0.0.5"));
    EXPECT_TRUE(echo(again, "back-again", 2000));
}

TEST_F(GatewayLoadTest, OtherPlayersAreAnsweredBetweenTheCommandsOfLongCalls) {
    // players sending the largest calls allowed, back to back
    std::atomic<bool> done{false};
    std::mutex m;
    double longest = 0;
    std::vector<std::thread> busy;
    for (int i = 0; i < 4; ++i)
        busy.emplace_back([&, i] {
            GameSession s{Value::object({{"uid", "long-" + std::to_string(i)}})};
            std::vector<std::pair<std::string, Value>> commands(64, {"Login", Value::object()});
            RawConnection c;
            if (!c.open(port, "127.0.0.10")) return;
            while (!done) {
                auto t = Clock::now();
                std::string call = postText(kGatewayPath, signedCall(s, commands));
                if (c.exchange(call, 5000).status != 200) break;
                std::lock_guard lock(m);
                longest = std::max(longest, msSince(t));
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RawConnection c;
    ASSERT_TRUE(c.open(port, "127.0.0.11"));
    double worst = 0;
    for (int i = 0; i < 20; ++i) {
        auto t = Clock::now();
        EXPECT_TRUE(echo(c, "short-calls", 2000));
        worst = std::max(worst, msSince(t));
    }
    done = true;
    for (auto& b : busy) b.join();
    std::printf(
        "beside four players' 64-command calls (longest %.1f ms): a short call %.1f ms "
        "at worst\n",
        longest, worst);
    EXPECT_LT(worst, 1000.0);
}

TEST_F(GatewayLoadTest, KeptAliveCallsAreNotDelayed) {
    RawConnection c;
    ASSERT_TRUE(c.open(port));
    ASSERT_TRUE(echo(c, "warm-up", 2000));
    const int calls = 20;
    auto t = Clock::now();
    for (int i = 0; i < calls; ++i) ASSERT_TRUE(echo(c, "kept-alive", 2000));
    double each = msSince(t) / calls;
    std::printf("kept-alive calls: %.2f ms each\n", each);
    EXPECT_LT(each, 500.0);
}

TEST_F(GatewayLoadTest, AStopEndsTheGatewayPromptlyWhateverItIsServing) {
    Drippers drippers(port, "127.0.0.7", 10, 50);
    // a body that is never finished
    RawConnection halfBody;
    ASSERT_TRUE(halfBody.open(port, "127.0.0.8"));
    ASSERT_TRUE(halfBody.send(std::string("POST ") + kGatewayPath +
                              " HTTP/1.1\r\nContent-Length: 100000\r\n\r\nabc"));
    // and players sending the largest calls allowed, as fast as they can
    std::atomic<bool> done{false};
    std::vector<std::thread> busy;
    for (int i = 0; i < 6; ++i)
        busy.emplace_back([&, i] {
            GameSession s{Value::object({{"uid", "busy-" + std::to_string(i)}})};
            std::vector<std::pair<std::string, Value>> commands(64, {"Login", Value::object()});
            std::string call = postText(kGatewayPath, signedCall(s, commands));
            RawConnection c;
            while (!done) {
                if (!c.isOpen() && !c.open(port, "127.0.0.9")) break;
                if (c.exchange(call, 3000).status < 0) c.close();
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto t = Clock::now();
    int status = gateway.stop(SIGTERM);
    double ms = msSince(t);
    done = true;
    for (auto& b : busy) b.join();
    drippers.stop();
    std::printf("stop under load: the gateway ended %.1f ms after SIGTERM\n", ms);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_LT(ms, 2000.0);
}

}  // namespace
}  // namespace dvk::test
