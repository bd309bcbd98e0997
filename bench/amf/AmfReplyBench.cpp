// Decoding the gateway's own replies (Login, LoadGame and LoadWallRoad of a
// new player, and of a player with 300 placed objects), the tree freed
// inside the time, against bytearray-node decoding the same bytes, in one
// run. The replies come from the gateway core with the game's handlers, as
// dvk-gateway sends them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "proxy/DeploymentSettings.h"
#include "proxy/GameSession.h"
#include "proxy/RequestEnvelope.h"
#include "runtime/amf/AMFPacket.h"
#include "server/GatewayCore.h"
#include "server/GatewayExtensions.h"
#include "server/game/GameStore.h"

namespace {

using namespace dvk;
using Bytes = std::vector<std::uint8_t>;

double wallNowMs() {
    using namespace std::chrono;
    return static_cast<double>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// One signed call of `command` through the core; the reply's body value.
Value call(gateway::GatewayCore& core, const GameSession& session, const std::string& command,
           const std::string& key) {
    Value records = Value::array({Value::object(
        {{"method", command}, {"params", Value::array()}, {"updateQuest", Value::array()}})});
    amf::AMFPacket p;
    p.messages.push_back(
        {gateway::GatewayCore::OPERATION, "/0",
         Value::object({{"request", RequestEnvelope::build(session, records, key, wallNowMs())}})});
    gateway::HttpReply reply = core.handle(p.encode());
    amf::AMFPacket answer = amf::AMFPacket::decode(reply.body);
    if (answer.messages.size() != 1 || !answer.messages[0].body["response"][0]["status"].truthy())
        throw std::runtime_error(command + " was refused");
    return answer.messages[0].body;
}

// The reply bodies by name, each as the AMF3 bytes the gateway wrote.
const std::map<std::string, Bytes>& replies() {
    static std::map<std::string, Bytes> out = [] {
        std::string root = DVK_SOURCE_DIR;
        auto settings = DeploymentSettings::load(root + "/assets/deploy/test.settings");
        std::string key = settings.get(DeploymentSettings::SIGNING_KEY);
        std::string state = (std::filesystem::temp_directory_path() /
                             ("dvk-amf-reply-bench-" + std::to_string(getpid()) + ".db"))
                                .string();
        gateway::GatewayCore core(settings);
        gateway::GatewayOptions options;
        options.extra["database"] = root + "/assets/database.local.xml";
        options.extra["state"] = state;
        gateway::registerGameHandlers(core, options);

        std::map<std::string, Bytes> bodies;
        auto keep = [&](const std::string& name, const Value& body) {
            bodies[name] = amf::encodeAmf3(body);
        };
        GameSession session{Value::object({{"uid", "bench-amf-reply"}})};
        Value login = call(core, session, "Login", key);
        keep("Login", login);
        const Value& data = login["response"][0]["data"];
        session.gameuid = data["gameuid"].toString();
        session.authcode = data["authcode"].toInt32();
        keep("LoadGame new player", call(core, session, "LoadGame", key));
        keep("LoadWallRoad new player", call(core, session, "LoadWallRoad", key));

        // 300 objects on the 24 x 24 home: buildings, roads, walls, props, garbage
        {
            gateway::GameStore store(state);
            const std::int64_t gameuid = std::stoll(session.gameuid);
            const char* kinds[][2] = {{"building", "210001"},
                                      {"road_wall", "230001"},
                                      {"road_wall", "240001"},
                                      {"prop", "260001"},
                                      {"garbage", "250001"}};
            for (int i = 0; i < 300; ++i) {
                gateway::ObjectRecord o;
                o.gameuid = gameuid;
                o.kind = kinds[i % 5][0];
                o.itemid = kinds[i % 5][1];
                o.iso_x = i % 24;
                o.iso_y = i / 24;
                o.construct_step = 3;
                o.updatetime = 1767225600;
                store.insertObject(o);
            }
        }
        keep("LoadGame 300 objects", call(core, session, "LoadGame", key));
        keep("LoadWallRoad 300 objects", call(core, session, "LoadWallRoad", key));
        std::filesystem::remove(state);
        return bodies;
    }();
    return out;
}

// Microseconds per call of `op`, timed as the node script times its side:
// after a warm-up, for at least a second and 20 calls.
template <class Op>
double timePerCallUs(Op op) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 50; ++i) op();
    int calls = 0;
    const auto start = Clock::now();
    Clock::duration spent{};
    while (spent < std::chrono::seconds(1) || calls < 20) {
        op();
        ++calls;
        spent = Clock::now() - start;
    }
    return std::chrono::duration<double, std::micro>(spent).count() / calls;
}

// Ours: the decode and the freeing of the tree, as a reply's handling does.
void decodeAndFree(const Bytes& bytes) {
    Value v = amf::decodeAmf3(bytes);
    benchmark::DoNotOptimize(v);
}

void BM_DecodeReply(benchmark::State& state, std::string name) {
    const Bytes& bytes = replies().at(name);
    for (auto _ : state) decodeAndFree(bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// bytearray-node on the same bytes, timed by node itself (process start and
// warm-up excluded), and ours right after it, timed the same way, in rounds
// that alternate (DVK_AMF_ROUNDS, 5): the ratio is node's time over ours,
// its median and range over the rounds.
void BM_AgainstBytearrayNode(benchmark::State& state, std::string name) {
    const Bytes& bytes = replies().at(name);
#ifndef DVK_NODE
    (void)bytes;
    state.SkipWithError("node is not installed");
    for (auto _ : state) {
    }
#else
    char path[] = "/tmp/dvk-amf-reply-bench-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        for (auto _ : state) {
        }
        return;
    }
    close(fd);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::string cmd = "NODE_PATH='" DVK_NODE_MODULES "' '" DVK_NODE "' '" DVK_BENCH_SCRIPT "' '" +
                      std::string(path) + "'";
    const char* roundsText = std::getenv("DVK_AMF_ROUNDS");
    const int rounds = roundsText && std::atoi(roundsText) > 0 ? std::atoi(roundsText) : 5;
    std::vector<double> ratios, nodeTimes, ourTimes;
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r) {
            double nodeUs = -1, encodeUs = -1;
            FILE* out = popen(cmd.c_str(), "r");
            if (!out) break;
            if (std::fscanf(out, "decode_us %lf encode_us %lf", &nodeUs, &encodeUs) != 2)
                nodeUs = -1;
            pclose(out);
            if (nodeUs < 0) break;
            double oursUs = timePerCallUs([&] { decodeAndFree(bytes); });
            nodeTimes.push_back(nodeUs);
            ourTimes.push_back(oursUs);
            ratios.push_back(nodeUs / oursUs);
        }
    }
    std::remove(path);
    if (ratios.empty()) {
        state.SkipWithError(
            "bytearray-node not available (ctest -R amf_interop_npm_setup installs it)");
        return;
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["node_us"] = median(nodeTimes);
    state.counters["dvk_us"] = median(ourTimes);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
#endif
}

const char* const kReplies[] = {"Login", "LoadGame new player", "LoadWallRoad new player",
                                "LoadGame 300 objects", "LoadWallRoad 300 objects"};

[[maybe_unused]] const bool registered = [] {
    for (const char* name : kReplies) {
        benchmark::RegisterBenchmark((std::string("BM_DecodeReply/") + name).c_str(),
                                     BM_DecodeReply, std::string(name))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_AgainstBytearrayNode/") + name).c_str(),
                                     BM_AgainstBytearrayNode, std::string(name))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
