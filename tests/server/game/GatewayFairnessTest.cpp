// dvk-gateway's workers under three floods that once denied service: bodies
// declared and never sent, clients that ask for a large file and never read
// it, and one player's many calls at once. Beside each, 200 good clients of
// other players are answered, none later than 1 s.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "GatewayProcess.h"
#include "RawHttp.h"

namespace dvk::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Holds open connections doing something hostile until stopped.
class Flood {
public:
    ~Flood() { stop(); }
    void add(std::function<void(const std::atomic<bool>& done)> body) {
        threads_.emplace_back([this, body] { body(done_); });
    }
    void stop() {
        done_ = true;
        for (auto& t : threads_)
            if (t.joinable()) t.join();
        threads_.clear();
    }

private:
    std::atomic<bool> done_{false};
    std::vector<std::thread> threads_;
};

struct GoodRun {
    int failures = 0;
    double worstMs = 0;
};

// `clients` players, twenty to an address, each making `calls` Echo calls.
GoodRun goodClients(int port, int clients, int calls) {
    std::mutex m;
    GoodRun run;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            std::string source = "127.0.1." + std::to_string(i / 20 + 1);
            std::string uid = "good-" + std::to_string(i);
            GameSession session{Value::object({{"uid", uid}})};
            RawConnection c;
            while (!go) std::this_thread::yield();
            bool opened = c.open(port, source.c_str());
            for (int k = 0; k < calls; ++k) {
                auto t = Clock::now();
                std::string body = signedCall(session, {{"Echo", Value::object({{"who", uid}})}});
                Value reply =
                    opened ? callReply(c.exchange(postText(kGatewayPath, body), 3000)) : Value();
                double ms = msSince(t);
                bool ok = reply["body"]["response"][0]["data"]["who"].toString() == uid;
                std::lock_guard lock(m);
                run.worstMs = std::max(run.worstMs, ms);
                if (!ok) ++run.failures;
            }
        });
    go = true;
    for (auto& t : threads) t.join();
    return run;
}

TEST(GatewayFairnessTest, GoodClientsAreAnsweredWithinASecondBesideEachFlood) {
    fs::path dir = fs::path(testing::TempDir()) / ("dvk-fairness-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream big(dir / "large.bin", std::ios::binary);
        std::string block(1 << 20, 'z');
        for (int i = 0; i < 16; ++i) big << block;
    }
    struct Row {
        const char* name;
        std::function<void(Flood&, int port)> start;
    };
    const std::vector<Row> rows = {
        {"bodies of 16 MiB declared and never sent",
         [](Flood& flood, int port) {
             // ten addresses, thirty connections each: 4.7 GiB declared, the
             // largest body allowed on each
             for (int a = 0; a < 10; ++a)
                 flood.add([port, a](const std::atomic<bool>& done) {
                     std::string source = "127.0.2." + std::to_string(a + 1);
                     std::vector<RawConnection> held(30);
                     for (auto& c : held)
                         if (c.open(port, source.c_str()))
                             c.send(std::string("POST ") + kGatewayPath +
                                    " HTTP/1.1\r\nHost: x\r\nContent-Length: 16777216\r\n\r\n");
                     while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                 });
         }},
        {"clients that ask for a large file and never read",
         [](Flood& flood, int port) {
             for (int i = 0; i < 16; ++i)
                 flood.add([port](const std::atomic<bool>& done) {
                     RawConnection c;
                     if (!c.open(port, "127.0.2.20", 4096)) return;
                     c.send("GET /assets/large.bin HTTP/1.1\r\nHost: x\r\n\r\n");
                     while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                 });
         }},
        {"one player's sixty calls at once",
         [](Flood& flood, int port) {
             GameSession hog{Value::object({{"uid", "hog"}})};
             std::vector<std::pair<std::string, Value>> commands(64, {"Login", Value::object()});
             std::string call = postText(kGatewayPath, signedCall(hog, commands));
             for (int i = 0; i < 60; ++i)
                 flood.add([port, call, i](const std::atomic<bool>& done) {
                     std::string source = "127.0.2." + std::to_string(30 + i / 30);
                     RawConnection c;
                     while (!done) {
                         if (!c.isOpen() && !c.open(port, source.c_str())) return;
                         if (c.exchange(call, 10000).status != 200) c.close();
                     }
                 });
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GatewayProcess gateway;
        fs::remove(dir / "state.db");
        int port = gateway.start((dir / "state.db").string(),
                                 {"--assets", dir.string(), "--assets-max-bytes", "40000000"});
        Flood flood;
        row.start(flood, port);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        GoodRun good = goodClients(port, 200, 3);
        flood.stop();
        std::printf("%s: 200 good clients x 3 calls, worst %.1f ms, %d failed\n", row.name,
                    good.worstMs, good.failures);
        EXPECT_EQ(good.failures, 0);
        EXPECT_LT(good.worstMs, 1000.0);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dvk::test
