// dvk-gateway under signed Login/LoadGame calls (each with its request key,
// as the client sends them) from 1, 8 and 64 clients on kept-alive
// connections, each client a player of its own: calls a second and the
// 99th percentile of their latency. When DVK_GATEWAY_BASELINE names another
// build of the gateway, it runs the same load first and the counters give
// the ratio of the two. The gateway's processor time for each call (user
// and system, from /proc) tells its cost apart from the waits of a machine
// that is busy with other work.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "GatewayProcess.h"
#include "RawHttp.h"

namespace {

using namespace dvk;
using namespace dvk::test;
using Clock = std::chrono::steady_clock;

struct LoadResult {
    double callsPerSecond = 0;
    double p99Ms = 0;
    double medianMs = 0;
    double cpuMicrosPerCall = 0;
    int failures = 0;
};

// The processor time a process has used so far (user and system), in seconds.
double processorSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // the fields after the command's name, which may hold blanks: state is field 3
    auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::atof(field.c_str());
        if (i == 15) stime = std::atof(field.c_str());
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string call(const GameSession& s, const std::string& name, const std::string& rid) {
    std::string path = std::string(kGatewayPath) + "?rid=" + rid;
    return postText(path, signedCall(s, {{name, Value::object({{"snsname", "bench"}})}}));
}

// True when the call was answered as a success: an onResult whose replies
// carry no error, so refusals are not counted as served calls. Read from
// the bytes (AMF writes texts as they are, a member name in full the first
// time), so the clients' own work stays small beside the gateway's.
bool succeeded(const HttpAnswer& a) {
    return a.status == 200 && a.body.find("/0/onResult") != std::string::npos &&
           a.body.find("errorCode") == std::string::npos;
}

// Sixteen clients to an address, below the gateway's bound per address.
std::string sourceOf(int client) {
    return "127.0.1." + std::to_string(client / 16 + 1);
}

LoadResult runLoad(const std::string& executable, int clients, double seconds) {
    std::string state = std::filesystem::temp_directory_path() /
                        ("dvk-gateway-bench-" + std::to_string(getpid()) + ".db");
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(state + suffix);
    LoadResult result;
    {
        GatewayProcess gateway;
        gateway.useExecutable(executable);
        int port = gateway.start(state);
        std::vector<GameSession> players;
        for (int i = 0; i < clients; ++i) {
            GameSession s{Value::object({{"uid", "bench-" + std::to_string(i)}})};
            RawConnection c;
            c.open(port, sourceOf(i).c_str());
            Value reply = callReply(c.exchange(call(s, "Login", "first-" + std::to_string(i))));
            const Value& data = reply["body"]["response"][0]["data"];
            s.gameuid = data["gameuid"].toString();
            s.authcode = data["authcode"].toInt32();
            players.push_back(s);
        }
        std::mutex m;
        std::vector<double> latencies;
        std::atomic<int> failures{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        auto until = Clock::now() + std::chrono::duration<double>(seconds + 0.2);
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] {
                RawConnection c;
                c.open(port, sourceOf(i).c_str());
                std::vector<double> mine;
                while (!go) std::this_thread::yield();
                for (int k = 0; Clock::now() < until; ++k) {
                    std::string request = call(players[i], k % 2 ? "LoadGame" : "Login",
                                               std::to_string(i) + "-" + std::to_string(k));
                    auto t = Clock::now();
                    HttpAnswer a = c.exchange(request, 10000);
                    if (a.status < 0) {
                        // a kept-alive connection ends after its 1000th request
                        c.open(port, sourceOf(i).c_str());
                        a = c.exchange(request, 10000);
                    }
                    mine.push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - t).count());
                    if (!succeeded(a)) {
                        ++failures;
                        c.open(port, sourceOf(i).c_str());
                    }
                }
                std::lock_guard lock(m);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
        auto started = Clock::now();
        const double cpuBefore = processorSeconds(gateway.pid());
        go = true;
        for (auto& t : threads) t.join();
        double wall = std::chrono::duration<double>(Clock::now() - started).count();
        const double cpu = processorSeconds(gateway.pid()) - cpuBefore;
        std::sort(latencies.begin(), latencies.end());
        if (!latencies.empty()) {
            result.callsPerSecond = static_cast<double>(latencies.size()) / wall;
            result.p99Ms = latencies[latencies.size() * 99 / 100];
            result.medianMs = latencies[latencies.size() / 2];
            result.cpuMicrosPerCall = cpu * 1e6 / static_cast<double>(latencies.size());
        }
        result.failures = failures;
    }
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(state + suffix);
    return result;
}

void BM_GatewayLoginLoadGame(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const char* baseline = std::getenv("DVK_GATEWAY_BASELINE");
    const char* secondsText = std::getenv("DVK_GATEWAY_BENCH_SECONDS");
    const double seconds = secondsText ? std::atof(secondsText) : 2.0;
    LoadResult base, now;
    for (auto _ : state) {
        if (baseline && *baseline) base = runLoad(baseline, clients, seconds);
        now = runLoad(DVK_GATEWAY_EXE, clients, seconds);
    }
    state.counters["calls_per_s"] = now.callsPerSecond;
    state.counters["p99_ms"] = now.p99Ms;
    state.counters["median_ms"] = now.medianMs;
    state.counters["cpu_us_per_call"] = now.cpuMicrosPerCall;
    state.counters["failures"] = now.failures + base.failures;
    if (baseline && *baseline) {
        state.counters["base_calls_per_s"] = base.callsPerSecond;
        state.counters["base_p99_ms"] = base.p99Ms;
        state.counters["base_cpu_us_per_call"] = base.cpuMicrosPerCall;
        state.counters["ratio"] =
            base.callsPerSecond > 0 ? now.callsPerSecond / base.callsPerSecond : 0;
    }
}
BENCHMARK(BM_GatewayLoginLoadGame)
    ->Arg(1)
    ->Arg(8)
    ->Arg(64)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
