// Decoding and encoding a LoadGame-sized reply, ours and bytearray-node's on
// the same bytes (the reply body as one AMF3 value), in one run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "LoadGameReply.h"
#include "runtime/amf/AMFPacket.h"

namespace {

using namespace dvk;

const Value& body() {
    static Value v = bench::loadGameReply();
    return v;
}
const std::vector<std::uint8_t>& bodyBytes() {
    static std::vector<std::uint8_t> b = amf::encodeAmf3(body());
    return b;
}
const std::vector<std::uint8_t>& packetBytes() {
    static std::vector<std::uint8_t> b = [] {
        amf::AMFPacket p;
        p.messages.push_back({"/0/onResult", "null", body()});
        return p.encode();
    }();
    return b;
}

// The decode alone: each tree is freed outside the timed part (see below).
void BM_DecodeLoadGameValue(benchmark::State& state) {
    for (auto _ : state) {
        Value v = amf::decodeAmf3(bodyBytes());
        benchmark::DoNotOptimize(v);
        state.PauseTiming();
        v = Value();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bodyBytes().size()));
    state.counters["bytes"] = static_cast<double>(bodyBytes().size());
}
BENCHMARK(BM_DecodeLoadGameValue)->Unit(benchmark::kMicrosecond);

// Freeing a decoded tree, decoded outside the timed part.
void BM_DestroyLoadGameValue(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Value v = amf::decodeAmf3(bodyBytes());
        state.ResumeTiming();
        v = Value();
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_DestroyLoadGameValue)->Unit(benchmark::kMicrosecond);

// Decode and free together, as a reply's handling does.
void BM_DecodeAndDestroyLoadGameValue(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(amf::decodeAmf3(bodyBytes()));
}
BENCHMARK(BM_DecodeAndDestroyLoadGameValue)->Unit(benchmark::kMicrosecond);

void BM_EncodeLoadGameValue(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(amf::encodeAmf3(body()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bodyBytes().size()));
}
BENCHMARK(BM_EncodeLoadGameValue)->Unit(benchmark::kMicrosecond);

void BM_DecodeLoadGamePacket(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(amf::AMFPacket::decode(packetBytes()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * packetBytes().size()));
}
BENCHMARK(BM_DecodeLoadGamePacket)->Unit(benchmark::kMicrosecond);

// Microseconds per call of `op`, timed as the node script times its side:
// after a warm-up, for at least a second and 20 calls. `op` returns what it
// built, freed outside the timed part.
template <class Op>
double timePerCallUs(Op op) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(op());
    Clock::duration spent{};
    int calls = 0;
    while (spent < std::chrono::seconds(1) || calls < 20) {
        const auto start = Clock::now();
        auto built = op();
        spent += Clock::now() - start;
        benchmark::DoNotOptimize(built);
        ++calls;
    }
    return std::chrono::duration<double, std::micro>(spent).count() / calls;
}

// bytearray-node on the same bytes, timed by node itself (process start and
// warm-up excluded), and ours right after it, timed the same way: the ratios
// (node time over ours) are taken side by side. Decoding excludes freeing the
// tree, which BM_DestroyLoadGameValue measures.
void BM_BytearrayNodeLoadGame(benchmark::State& state) {
#ifndef DVK_NODE
    state.SkipWithError("node is not installed");
    for (auto _ : state) {
    }
#else
    char path[] = "/tmp/dvk-amf-bench-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        for (auto _ : state) {
        }
        return;
    }
    close(fd);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bodyBytes().data()),
               static_cast<std::streamsize>(bodyBytes().size()));
    std::string cmd = "NODE_PATH='" DVK_NODE_MODULES "' '" DVK_NODE "' '" DVK_BENCH_SCRIPT "' '" +
                      std::string(path) + "'";
    double decodeUs = -1, encodeUs = -1, ourDecodeUs = 0, ourEncodeUs = 0;
    for (auto _ : state) {
        FILE* out = popen(cmd.c_str(), "r");
        if (!out) break;
        if (std::fscanf(out, "decode_us %lf encode_us %lf", &decodeUs, &encodeUs) != 2)
            decodeUs = -1;
        pclose(out);
        ourDecodeUs = timePerCallUs([] { return amf::decodeAmf3(bodyBytes()); });
        ourEncodeUs = timePerCallUs([] { return amf::encodeAmf3(body()); });
    }
    std::remove(path);
    if (decodeUs < 0) {
        state.SkipWithError(
            "bytearray-node not available (ctest -R amf_interop_npm_setup installs it)");
        return;
    }
    state.counters["node_decode_us"] = decodeUs;
    state.counters["node_encode_us"] = encodeUs;
    state.counters["dvk_decode_us"] = ourDecodeUs;
    state.counters["dvk_encode_us"] = ourEncodeUs;
    state.counters["decode_ratio"] = decodeUs / ourDecodeUs;
    state.counters["encode_ratio"] = encodeUs / ourEncodeUs;
#endif
}
BENCHMARK(BM_BytearrayNodeLoadGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
