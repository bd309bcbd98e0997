// The loader through libcurl against dvk-gateway --assets on a free port:
// libraries, pictures, XML, missing and refused files, file:// addresses
// and the disk cache.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "AssetFiles.h"
#include "../../support/GatewayProcess.h"
#include "Screenshot.h"
#include "net/loader/TavroLoadImage.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadUrl.h"
#include "net/loader/TavroLoadXML.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/DiskCachedTransport.h"
#include "net/loader/cache/NoTavroManager.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

// Collects how one load ended. It listens for completion and both kinds of error but not for
// start, progress or cancel, so a load that ends normally leaves exactly one entry in events.
struct Outcome {
    std::vector<std::string> events;
    std::string error;
    bool done = false;
    ListenerGroup hooks;
    void watch(EventDispatcher& d) {
        for (const char* t : {TavroLoadEvent::LOAD_COMPLETE, TavroLoadErrorEvent::LOAD_ERROR,
                              TavroLoadErrorEvent::LOAD_SECURITY_ERROR}) {
            hooks += d.listen(t, [this](Event& e) {
                events.push_back(e.type());
                if (auto* err = e.as<TavroLoadErrorEvent>()) error = err->error;
                done = true;
            });
        }
    }
};

// Members are destroyed in reverse order, so curl has to outlive useCurl, which refers to it. The
// destructor drops both by hand before the gateway member goes.
struct GatewayLoaderTest : ::testing::Test {
    AssetFiles files{"dvk-loader-assets"};
    std::unique_ptr<GatewayProcess> gateway;
    std::unique_ptr<net::CurlHttpTransport> curl;
    std::unique_ptr<net::HttpTransport::Scoped> useCurl;

    GatewayLoaderTest() { freshCurl(); }
    ~GatewayLoaderTest() override {
        useCurl.reset();
        curl.reset();  // its kept-alive connections would hold a stopping gateway
    }
    // Swaps in a transport without open connections. The scope is released first because it refers
    // to the old transport, which the next assignment destroys.
    void freshCurl() {
        useCurl.reset();
        curl = std::make_unique<net::CurlHttpTransport>(Runtime::loop());
        useCurl = std::make_unique<net::HttpTransport::Scoped>(*curl);
    }

    // Puts a file beside the asset folder and links to it from inside, so that out.txt is a valid
    // name whose target lies outside the served tree. The process id in the name keeps parallel
    // runs apart.
    void SetUp() override {
        fs::path outside = files.dir.parent_path() / ("dvk-outside-" + std::to_string(::getpid()));
        std::ofstream(outside) << "secret";
        fs::create_symlink(outside, files.dir / "out.txt");
        // The limit of 1000 bytes is what makes big.txt answer 413. The library, picture and XML
        // files have to stay below it, or the tests that load them fail.
        gateway = std::make_unique<GatewayProcess>(
            std::vector<std::string>{"--assets", files.dir.string(), "--assets-max-bytes", "1000"});
        // A fatal failure here makes gtest skip the test body, so no test runs against a gateway
        // without a port.
        ASSERT_GT(gateway->port(), 0) << "dvk-gateway did not report its port";
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
    }
    // Runs before the fixture's destructor, so the service goes while the transport still exists.
    // The rest is process-wide state that would leak into the next test: the item transport, which
    // the disk cache test points at one of its locals, the asset host and the registered symbols.
    void TearDown() override {
        TavroLoadService::destroyInstance();
        TavroLoadItem::setTransport(nullptr);
        TavroLoadItem::setAssetHost("");
        fs::remove(files.dir.parent_path() / ("dvk-outside-" + std::to_string(::getpid())));
        SymbolRegistry::global().clear();
    }
    // Turns the loop until the condition holds or 15 seconds have passed. Running out of time is
    // not reported here; the caller notices it because the expected result is absent.
    void runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        Runtime::loop().run([&] { return done() || std::chrono::steady_clock::now() > deadline; });
    }
    // Listeners are attached before the load starts, since a cached address can answer before
    // load() returns. After a timeout the outcome comes back with no events.
    Outcome load(const LoadItemPtr& item) {
        Outcome o;
        o.watch(*item);
        TavroLoadService::getInstance().load(item);
        runUntil([&] { return o.done; });
        return o;
    }
    TavroLoader& engine() { return *TavroLoadService::getInstance().engine(); }
};

TEST_F(GatewayLoaderTest, LibraryPictureXmlAndAMissingFile) {
    auto lib = std::make_shared<TavroLoadSwf>(gateway->url("/assets/lib/ui.json"));
    EXPECT_EQ(load(lib).events, std::vector<std::string>{TavroLoadEvent::LOAD_COMPLETE});
    ASSERT_EQ(lib->data().kind, LoadData::Kind::Movie);
    // A library loaded with the default context puts its classes where a lookup without an address
    // finds them. The lookup by address further down works as well.
    EXPECT_TRUE(TavroLoadService::getInstance().hasClassDefinition("TestIcon"));
    auto icon = TavroLoadService::getInstance().getClassDefinition("TestIcon");
    ASSERT_TRUE(icon);
    EXPECT_NE(icon(), nullptr);
    EXPECT_TRUE(TavroLoadService::getInstance().hasDomainClassDefinition(lib->url(), "TestRoot"));

    auto pic = std::make_shared<TavroLoadImage>(gateway->url("/assets/pic.png"));
    load(pic);
    ASSERT_EQ(pic->data().kind, LoadData::Kind::Bitmap);
    EXPECT_EQ(pic->data().bitmap->bitmapData()->width(), 3);
    // Pixels are alpha first, so 0xFFFF0000 is opaque red.
    EXPECT_EQ(pic->data().bitmap->bitmapData()->getPixel32(1, 1), 0xFFFF0000u);

    auto xml = std::make_shared<TavroLoadXML>(gateway->url("/assets/data.xml"));
    load(xml);
    ASSERT_EQ(xml->data().kind, LoadData::Kind::Xml);
    EXPECT_STREQ(xml->data().xml->child("root").child("item").attribute("id").value(), "1");

    auto missing = std::make_shared<TavroLoadUrl>(gateway->url("/assets/none.txt"));
    auto o = load(missing);
    EXPECT_EQ(o.events, std::vector<std::string>{TavroLoadErrorEvent::LOAD_ERROR});
    EXPECT_NE(o.error.find("404"), std::string::npos) << o.error;
    // The failed load has to give its slot back too, or repeated failures would use up the queue.
    EXPECT_EQ(engine().currentDownloads(), 0);
}

TEST_F(GatewayLoaderTest, IsolatedLibraryIsFoundOnlyByAddress) {
    LoaderContext isolated;
    isolated.isolated = true;
    auto lib = std::make_shared<TavroLoadSwf>(gateway->url("/assets/lib/ui.json"), 0, isolated);
    load(lib);
    ASSERT_EQ(lib->data().kind, LoadData::Kind::Movie);
    // The same library file as in the test before, but with isolated set its classes stay out of
    // the shared lookup and need the library's address.
    EXPECT_FALSE(TavroLoadService::getInstance().hasClassDefinition("TestRoot"));
    auto root = TavroLoadService::getInstance().getDomainClassDefinition(lib->url(), "TestRoot");
    ASSERT_TRUE(root);
    EXPECT_NE(root(), root());  // a fresh instance each time
}

TEST_F(GatewayLoaderTest, RefusesTraversalLinksFoldersAndOversizedFiles) {
    // Each path is paired with the status the error text must contain. An empty status asks just
    // for a failure: libcurl by default folds "/assets/../main.cpp" into "/main.cpp" before
    // sending, so that request need not reach the asset handler. In the encoded paths %2e is a dot
    // and %2f a slash, so "lib/..%2f..%2fdata.xml" means "lib/../../data.xml".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/assets/../main.cpp", ""},
        {"/assets/%2e%2e/%2e%2e/etc/passwd", "403"},
        {"/assets/lib/..%2f..%2fdata.xml", "403"},
        {"/assets/out.txt", "403"},
        {"/assets/lib", "403"},
        {"/assets/big.txt", "413"},
        {"/assets/copy.settings", "403"},
    };
    for (const auto& [path, status] : cases) {
        SCOPED_TRACE(path);
        auto item =
            std::make_shared<TavroLoadUrl>(gateway->url(path), 0, net::QueryParams{}, "GET", 0);
        auto o = load(item);
        ASSERT_EQ(o.events.size(), 1u);
        // Either kind of error event is accepted; what counts is that there is one ending and it
        // is not a completion.
        EXPECT_NE(o.events[0], TavroLoadEvent::LOAD_COMPLETE);
        if (!status.empty()) {
            EXPECT_NE(o.error.find(status), std::string::npos) << o.error;
        }
    }
}

TEST_F(GatewayLoaderTest, ReplyAboveTheClientCapFailsNamingTheAddress) {
    struct Seen {
        std::string error;
        bool done = false;
    } s;
    net::HttpCallbacks cb;
    cb.onError = [&](std::string e) {
        s.error = e;
        s.done = true;
    };
    // An unexpected success also ends the wait. The error then stays empty and the search for the
    // address fails at once instead of after the timeout.
    cb.onComplete = [&](net::Bytes) { s.done = true; };
    auto url = gateway->url("/assets/data.xml");
    // The 10 is the largest reply accepted, in bytes, and data.xml is longer than that.
    auto stream = curl->get({url, {}, 10}, cb);
    runUntil([&] { return s.done; });
    EXPECT_NE(s.error.find(url), std::string::npos) << s.error;
}

TEST_F(GatewayLoaderTest, FileAddressesAndRelativeAddresses) {
    auto lib = std::make_shared<TavroLoadSwf>("file://" + (files.dir / "lib" / "ui.json").string());
    load(lib);
    EXPECT_EQ(lib->data().kind, LoadData::Kind::Movie);

    // The host ends in a slash and the address below begins with one, so joining them has to cope
    // with both.
    TavroLoadItem::setAssetHost(gateway->url("/"));
    auto pic = std::make_shared<TavroLoadImage>("/assets/pic.png");
    load(pic);
    EXPECT_EQ(pic->data().kind, LoadData::Kind::Bitmap);
}

TEST_F(GatewayLoaderTest, DiskCacheRefetchesDamagedEntriesAndServesTheNextRun) {
    fs::path folder = files.dir / "cache";
    // The address is taken now because the gateway no longer exists when the last part of the test
    // asks for it.
    auto url = gateway->url("/assets/pic.png");
    auto run = [&](DiskCachedTransport& t) {
        TavroLoadItem::setTransport(&t);
        // With no memory cache the second request for the same address has to go through the
        // transport under test. Otherwise the counts below would say nothing about the disk.
        TavroLoadService::getInstance().initialize(std::make_shared<NoTavroManager>(), nullptr);
        auto pic = std::make_shared<TavroLoadImage>(url);
        load(pic);
        return pic->data().kind == LoadData::Kind::Bitmap;
    };
    auto disk = std::make_shared<DiskCache>(folder.string());
    ASSERT_TRUE(disk->usable());
    // The transport behind the cache is given as a function, so the current one is looked up when
    // it is called and not captured here.
    DiskCachedTransport first(
        disk, []() -> net::HttpTransport& { return net::HttpTransport::current(); },
        [] { return std::string("666666"); });
    EXPECT_TRUE(run(first));
    EXPECT_EQ(first.fetches(), 1);

    // a cut-short entry is fetched again
    disk->flush();
    // An entry belongs to an address together with the string the transport's third argument
    // returns, so both must match to find the file. The flush comes first so that the file is
    // there to be cut.
    std::string entry = disk->entryPath(url, "666666");
    fs::resize_file(entry, fs::file_size(entry) - 5);
    EXPECT_TRUE(run(first));
    EXPECT_EQ(first.fetches(), 2);

    // the next run: the gateway is gone, the file comes from disk
    disk->flush();
    // Dropping the old connections comes before stopping the gateway, which they would otherwise
    // hold open.
    freshCurl();
    gateway.reset();
    // A new DiskCache on the same folder shares no memory with the first one, so its single hit
    // proves that the entry can be read back from the files alone.
    DiskCachedTransport second(
        std::make_shared<DiskCache>(folder.string()),
        []() -> net::HttpTransport& { return net::HttpTransport::current(); },
        [] { return std::string("666666"); });
    EXPECT_TRUE(run(second));
    EXPECT_EQ(second.hits(), 1);
    EXPECT_EQ(second.fetches(), 0);
}

TEST_F(GatewayLoaderTest, AFetchedPictureShownByABitmapMatchesTheFile) {
    GatewayProcess pictures({"--assets", std::string(DVK_SOURCE_DIR) + "/tests/screenshots"});
    ASSERT_GT(pictures.port(), 0);
    auto pic = std::make_shared<TavroLoadImage>(pictures.url("/assets/loader/fetched_picture.png"));
    load(pic);
    ASSERT_EQ(pic->data().kind, LoadData::Kind::Bitmap);
    // A second Bitmap over the fetched pixels is drawn, so the comparison covers display as well
    // as decoding.
    auto shown = std::make_shared<Bitmap>(pic->data().bitmap->bitmapData());
    EXPECT_TRUE(testing::matchesScreenshot(*shown, "loader/fetched_picture"));

    // the comparison does see a picture that is off
    auto changed = pic->data().bitmap->bitmapData()->clone();
    // The clone keeps the fetched picture unchanged while a 6 by 6 corner is painted opaque green.
    changed->fillRect({0, 0, 6, 6}, 0xFF00FF00);
    testing::ScreenshotOptions quiet;
    // The mismatch is intended, so it should leave no output behind.
    quiet.writeOutput = false;
    EXPECT_FALSE(testing::matchesScreenshot(Bitmap(changed), "loader/fetched_picture", quiet));
    // This has to happen inside the test, because the local gateway is destroyed before the
    // fixture's destructor runs.
    freshCurl();  // lets the picture gateway stop at once
}

TEST(DiskCache, UnusableFolderIsLoggedAndKeepsNothing) {
    // Folders cannot be created under /proc, not even by root, so the failure does not depend on
    // who runs the test.
    DiskCache cache("/proc/dvk-no-such-place/cache");
    EXPECT_FALSE(cache.usable());
    EXPECT_FALSE(cache.write("http://h/a", "", net::Bytes{1}));
    EXPECT_FALSE(cache.read("http://h/a", "").has_value());
}

}  // namespace
}  // namespace dvk
