// 200 small symbol libraries (a JSON document and its atlas page each)
// loaded through the load queue from dvk-gateway with a cold disk cache,
// against the same files fetched with plain libcurl, ten at a time, each
// document parsed and each page decoded; the last benchmark runs both in
// each iteration and reports their ratio.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../../tests/support/GatewayProcess.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/DiskCachedTransport.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace {

using namespace dvk;
namespace fs = std::filesystem;

constexpr int kLibraries = 200;

struct Fixture {
    fs::path dir = fs::temp_directory_path() / ("dvk-loader-bench-" + std::to_string(::getpid()));
    std::unique_ptr<GatewayProcess> gateway;
    std::vector<std::string> files;  // relative to /assets/

    Fixture() {
        fs::remove_all(dir);
        fs::create_directories(dir / "art");
        for (int i = 0; i < kLibraries; ++i) {
            std::string n = "lib" + std::to_string(i);
            auto page =
                BitmapData::create(16, 16, 0xFF000000u | static_cast<std::uint32_t>(i * 997));
            page->savePng((dir / "art" / (n + "_0.png")).string());
            std::ofstream(dir / "art" / (n + ".json"))
                << R"({"pages": [{"imagePath": ")" << n
                << R"(_0.png", "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 16, "height": 16}]}],
                   "symbols": {"Bench)"
                << i << R"(": {"kind": "bitmap", "region": "r"}}})";
            files.push_back("art/" + n + ".json");
            files.push_back("art/" + n + "_0.png");
        }
        gateway =
            std::make_unique<GatewayProcess>(std::vector<std::string>{"--assets", dir.string()});
    }
    ~Fixture() {
        gateway.reset();
        fs::remove_all(dir);
    }
    std::string url(const std::string& rel) const { return gateway->url("/assets/" + rel); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// One pass through the load queue with a cold disk cache.
struct QueueRun {
    fs::path cacheDir;
    std::shared_ptr<DiskCache> disk;
    std::unique_ptr<DiskCachedTransport> transport;
    std::vector<std::shared_ptr<TavroLoadSwf>> items;
    int finished = 0;
    ListenerGroup hooks;

    // Without `diskCache` the items fetch straight from the transport.
    QueueRun(const Fixture& f, int run, bool diskCache = true)
        : cacheDir(f.dir / ("cache" + std::to_string(run))),
          disk(std::make_shared<DiskCache>(cacheDir.string())) {
        transport = std::make_unique<DiskCachedTransport>(
            disk, []() -> net::HttpTransport& { return net::HttpTransport::current(); },
            [] { return std::string("666666"); });
        TavroLoadItem::setTransport(diskCache ? transport.get() : nullptr);
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        SymbolRegistry::global().clear();
        for (int i = 0; i < kLibraries; ++i)
            items.push_back(
                std::make_shared<TavroLoadSwf>(f.url("art/lib" + std::to_string(i) + ".json")));
        for (auto& item : items) {
            for (const char* t : {TavroLoadEvent::LOAD_COMPLETE, TavroLoadErrorEvent::LOAD_ERROR,
                                  TavroLoadErrorEvent::LOAD_SECURITY_ERROR})
                hooks += item->listen(t, [this](Event&) { ++finished; });
        }
    }
    void go() {
        for (auto& item : items) TavroLoadService::getInstance().load(item);
        Runtime::loop().run([&] { return finished == kLibraries; });
    }
    bool ok() const {
        for (auto& item : items)
            if (item->data().kind != LoadData::Kind::Movie) return false;
        return true;
    }
    ~QueueRun() {
        hooks.dispose();
        TavroLoadItem::setTransport(nullptr);
        disk->flush();
        fs::remove_all(cacheDir);
    }
};

void BM_LoadQueueColdDiskCache(benchmark::State& state) {
    Fixture& f = fixture();
    net::CurlHttpTransport curl(Runtime::loop());
    net::HttpTransport::Scoped scoped(curl);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto q = std::make_unique<QueueRun>(f, run++);
        state.ResumeTiming();
        q->go();
        state.PauseTiming();
        if (!q->ok()) state.SkipWithError("a library failed");
        q.reset();
        state.ResumeTiming();
    }
    TavroLoadService::destroyInstance();
    SymbolRegistry::global().clear();
}

std::size_t keep(char* data, std::size_t size, std::size_t n, void* sink) {
    auto* bytes = static_cast<std::string*>(sink);
    bytes->append(data, size * n);
    return size * n;
}

// The plain libcurl baseline, doing what the load queue must do with the
// same files: one multi handle whose connections stay open between runs
// (as the queue's transport keeps its own), ten transfers at a time, each
// document parsed once and each page decoded with the same decoder.
class PlainCurl {
public:
    PlainCurl() : multi_(curl_multi_init()) {
        curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, 10L);
    }
    ~PlainCurl() { curl_multi_cleanup(multi_); }
    PlainCurl(const PlainCurl&) = delete;
    PlainCurl& operator=(const PlainCurl&) = delete;

    // One pass; false when a fetch or a decode failed.
    bool once(const Fixture& f) {
        bool ok = true;
        std::vector<std::string> bodies(f.files.size());
        std::size_t next = 0;
        int running = 0, active = 0;
        auto start = [&] {
            while (active < 10 && next < f.files.size()) {
                CURL* e = curl_easy_init();
                std::string u = f.url(f.files[next]);
                curl_easy_setopt(e, CURLOPT_URL, u.c_str());
                curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, keep);
                curl_easy_setopt(e, CURLOPT_WRITEDATA, &bodies[next]);
                curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(next));
                curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
                curl_multi_add_handle(multi_, e);
                ++next;
                ++active;
            }
        };
        start();
        while (active > 0) {
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
                if (m->msg != CURLMSG_DONE) continue;
                if (m->data.result != CURLE_OK) ok = false;
                char* index = nullptr;
                curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &index);
                curl_multi_remove_handle(multi_, m->easy_handle);
                curl_easy_cleanup(m->easy_handle);
                --active;
                ok = decode(f.files[reinterpret_cast<std::size_t>(index)],
                            bodies[reinterpret_cast<std::size_t>(index)]) &&
                     ok;
            }
            start();
            if (active > 0) curl_multi_poll(multi_, nullptr, 0, 5, nullptr);
        }
        return ok;
    }

private:
    static bool decode(const std::string& file, const std::string& body) {
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0)
            return BitmapData::decodePng(reinterpret_cast<const std::uint8_t*>(body.data()),
                                         body.size(), file) != nullptr;
        return nlohmann::json::parse(body, nullptr, false).is_object();
    }
    CURLM* multi_;
};

void BM_PlainCurlTenAtATime(benchmark::State& state) {
    Fixture& f = fixture();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    PlainCurl plain;
    for (auto _ : state)
        if (!plain.once(f)) state.SkipWithError("a fetch failed");
}

// CPU time of the calling thread: the loop's own share of a run.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Both in each iteration, the load queue's time given as a ratio to the
// plain fetches beside it, with a cold disk cache as the program runs and
// without one (the queue's own work alone). The CPU time of the loop's
// thread and of the baseline's are given beside: on a loaded machine they
// vary less than the wall times.
void BM_LoadQueueAgainstPlainCurl(benchmark::State& state) {
    Fixture& f = fixture();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    PlainCurl plain;
    net::CurlHttpTransport curl(Runtime::loop());
    net::HttpTransport::Scoped scoped(curl);
    using Clock = std::chrono::steady_clock;
    double plainMs = 0, queueMs = 0, loopCpuMs = 0, plainCpuMs = 0;
    int run = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        double p0 = threadCpuMs();
        if (!plain.once(f)) state.SkipWithError("a fetch failed");
        plainCpuMs += threadCpuMs() - p0;
        auto t1 = Clock::now();
        QueueRun q(f, run++, state.range(0) != 0);
        auto t2 = Clock::now();
        double c0 = threadCpuMs();
        q.go();
        loopCpuMs += threadCpuMs() - c0;
        auto t3 = Clock::now();
        if (!q.ok()) state.SkipWithError("a library failed");
        plainMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        queueMs += std::chrono::duration<double, std::milli>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
    }
    state.counters["plain_ms"] = plainMs / static_cast<double>(state.iterations());
    state.counters["queue_ms"] = queueMs / static_cast<double>(state.iterations());
    state.counters["plain_cpu_ms"] = plainCpuMs / static_cast<double>(state.iterations());
    state.counters["loop_cpu_ms"] = loopCpuMs / static_cast<double>(state.iterations());
    state.counters["ratio"] = plainMs > 0 ? queueMs / plainMs : 0;
    TavroLoadService::destroyInstance();
    SymbolRegistry::global().clear();
}

BENCHMARK(BM_PlainCurlTenAtATime)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_LoadQueueColdDiskCache)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_LoadQueueAgainstPlainCurl)
    ->ArgName("disk_cache")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
