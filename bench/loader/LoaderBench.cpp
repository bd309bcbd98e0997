// 200 small symbol libraries (a JSON document and its atlas page each)
// loaded through the load queue from dvk-gateway with a cold disk cache,
// against the same files fetched with plain libcurl, ten at a time.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <fstream>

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

void BM_LoadQueueColdDiskCache(benchmark::State& state) {
    Fixture& f = fixture();
    net::CurlHttpTransport curl(Runtime::loop());
    net::HttpTransport::Scoped scoped(curl);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path cacheDir = f.dir / ("cache" + std::to_string(run++));
        auto disk = std::make_shared<DiskCache>(cacheDir.string());
        DiskCachedTransport transport(
            disk, []() -> net::HttpTransport& { return net::HttpTransport::current(); },
            [] { return std::string("666666"); });
        TavroLoadItem::setTransport(&transport);
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        SymbolRegistry::global().clear();
        std::vector<std::shared_ptr<TavroLoadSwf>> items;
        for (int i = 0; i < kLibraries; ++i)
            items.push_back(
                std::make_shared<TavroLoadSwf>(f.url("art/lib" + std::to_string(i) + ".json")));
        int finished = 0;
        ListenerGroup hooks;
        for (auto& item : items) {
            for (const char* t : {TavroLoadEvent::LOAD_COMPLETE, TavroLoadErrorEvent::LOAD_ERROR,
                                  TavroLoadErrorEvent::LOAD_SECURITY_ERROR})
                hooks += item->listen(t, [&finished](Event&) { ++finished; });
        }
        state.ResumeTiming();

        for (auto& item : items) TavroLoadService::getInstance().load(item);
        Runtime::loop().run([&] { return finished == kLibraries; });

        state.PauseTiming();
        for (auto& item : items)
            if (item->data().kind != LoadData::Kind::Movie) state.SkipWithError("a library failed");
        TavroLoadItem::setTransport(nullptr);
        fs::remove_all(cacheDir);
        state.ResumeTiming();
    }
    TavroLoadService::destroyInstance();
    SymbolRegistry::global().clear();
}

std::size_t discard(char*, std::size_t size, std::size_t n, void* sink) {
    auto* bytes = static_cast<std::string*>(sink);
    bytes->append(size * n, '\0');
    return size * n;
}

void BM_PlainCurlTenAtATime(benchmark::State& state) {
    Fixture& f = fixture();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (auto _ : state) {
        CURLM* multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 10L);
        std::vector<std::string> bodies(f.files.size());
        std::size_t next = 0;
        int running = 0, active = 0;
        auto start = [&] {
            while (active < 10 && next < f.files.size()) {
                CURL* e = curl_easy_init();
                std::string u = f.url(f.files[next]);
                curl_easy_setopt(e, CURLOPT_URL, u.c_str());
                curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, discard);
                curl_easy_setopt(e, CURLOPT_WRITEDATA, &bodies[next]);
                curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
                curl_multi_add_handle(multi, e);
                ++next;
                ++active;
            }
        };
        start();
        while (active > 0) {
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
                if (m->msg != CURLMSG_DONE) continue;
                if (m->data.result != CURLE_OK) state.SkipWithError("a fetch failed");
                curl_multi_remove_handle(multi, m->easy_handle);
                curl_easy_cleanup(m->easy_handle);
                --active;
            }
            start();
            if (active > 0) curl_multi_poll(multi, nullptr, 0, 5, nullptr);
        }
        curl_multi_cleanup(multi);
    }
}

BENCHMARK(BM_PlainCurlTenAtATime)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_LoadQueueColdDiskCache)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
