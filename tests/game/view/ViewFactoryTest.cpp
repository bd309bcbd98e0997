/*
 * Checks the two ways to a view by name and the loading of libraries. Lookups on a factory object
 * go through the loader's cache and give null when they find nothing, while the static route reads
 * the symbol registry and throws. For loading, a fake service holds the requested items and the
 * test ends them itself, by setting data or by failing them, so it decides the order in which the
 * results arrive. Results come back as events and through the callback given to a call.
 */
#include <gtest/gtest.h>

#include "../../sound/FakeLoadService.h"
#include "game/view/ViewFactory.h"
#include "game/view/enum/CCColors.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/NoTavroManager.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

struct ViewFactoryTest : ::testing::Test {
    void SetUp() override { SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json"); }
    void TearDown() override {
        // The loader is a singleton, so it is removed here even when a failed assertion has left a
        // test early.
        TavroLoadService::destroyInstance();
        SymbolRegistry::global().clear();
    }
};

TEST_F(ViewFactoryTest, LookupsWithTheCacheOffGiveNoneWhileDirectLookupsWork) {
    struct Case {
        bool cache;
        bool found;
    } cases[] = {{true, true}, {false, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.cache ? "cache on" : "cache off");
        // The two managers share an interface, so the factory code is the same in both rounds and
        // only the cache behind it differs.
        std::shared_ptr<ITavroCacheManager> cache;
        if (c.cache)
            cache = std::make_shared<TavroCacheManager>();
        else
            cache = std::make_shared<NoTavroManager>();
        TavroLoadService::getInstance().initialize(cache,
                                                   std::make_shared<TavroBandwidthProfiler>());
        ViewFactory factory(TavroLoadService::getInstance());
        EXPECT_EQ(static_cast<bool>(factory.getViewClass("dvk.gameUI.CommonButton")), c.found);
        EXPECT_EQ(factory.getViewInstance("dvk.gameUI.CommonButton") != nullptr, c.found);
        // An unknown name gives null whether the cache is on or off; it does not throw.
        EXPECT_FALSE(factory.getViewInstance("dvk.gameUI.NoSuchThing"));
        // the direct route does not depend on the loader's cache
        EXPECT_TRUE(ViewFactory::create("dvk.gameUI.CommonButton"));
        TavroLoadService::destroyInstance();
    }
}

TEST_F(ViewFactoryTest, ADirectLookupOfAMissingNameThrowsNamingIt) {
    try {
        ViewFactory::create("dvk.gameUI.Missing");
        // Reached only when nothing was thrown; without it the test would pass silently in that
        // case.
        FAIL() << "no error";
    } catch (const SymbolNotFoundError& e) {
        EXPECT_STREQ(e.what(), "no symbol named dvk.gameUI.Missing");
    }
}

TEST_F(ViewFactoryTest, InitLoadsALibraryOutsideTheCacheAndSaysHowItWent) {
    test::FakeLoadService loader;
    ViewFactory factory(loader);
    std::vector<std::string> events;
    auto a = factory.listen(ViewFactory::VIEWFACTORY_INITED,
                            [&](Event& e) { events.push_back(e.type()); });
    auto b = factory.listen(ViewFactory::VIEWFACTORY_FAILED,
                            [&](Event& e) { events.push_back(e.type()); });
    // The trailing carriage return must be gone from the requested address. The second call then
    // asks for the same address, which shows that repeated requests are not merged.
    factory.init("/assets/ui/vip.json\r");
    factory.init("/assets/ui/vip.json");
    ASSERT_EQ(loader.items.size(), 2u);  // every call loads
    EXPECT_EQ(loader.items[0]->url(), "/assets/ui/vip.json");
    EXPECT_EQ(loader.items[0]->priority(), ViewFactory::LIBRARY_PRIORITY);
    // The library is loaded past the cache, so each call really goes to the load service.
    EXPECT_FALSE(loader.items[0]->useCache());
    loader.items[0]->setData(LoadData::ofText("x"));
    test::FakeLoadService::fail(loader.items[1]);
    EXPECT_EQ(events, (std::vector<std::string>{ViewFactory::VIEWFACTORY_INITED,
                                                ViewFactory::VIEWFACTORY_FAILED}));
    // The second load ended later but failed, so the factory still points to the last one that
    // succeeded.
    EXPECT_EQ(factory.loader(), loader.items[0]);
}

TEST_F(ViewFactoryTest, EachInitHearsHowItsOwnLoadWent) {
    test::FakeLoadService loader;
    ViewFactory factory(loader);
    std::vector<std::string> heard;
    factory.init("/assets/a.anim", [&](bool ok) { heard.push_back(ok ? "a loaded" : "a failed"); });
    factory.init("/assets/b.anim", [&](bool ok) { heard.push_back(ok ? "b loaded" : "b failed"); });
    // Without a callback, the end of this load must reach neither of the other two callers.
    factory.init("/assets/c.anim");
    ASSERT_EQ(loader.items.size(), 3u);
    // The second ends first: only its own caller hears of it.
    test::FakeLoadService::fail(loader.items[1]);
    EXPECT_EQ(heard, std::vector<std::string>{"b failed"});
    // The third load ends before the first, so a result matched by order of arrival would be
    // reported to the wrong caller.
    loader.items[2]->setData(LoadData::ofText("x"));
    loader.items[0]->setData(LoadData::ofText("x"));
    EXPECT_EQ(heard, (std::vector<std::string>{"b failed", "a loaded"}));
    EXPECT_EQ(factory.pendingCount(), 0u);
}

// A load service that holds its items only weakly, as one that has handed
// them to a transfer may: the factory itself keeps what it asked for.
struct WeakLoadService : test::FakeLoadService {
    // Does not call the base class, whose list would keep a strong reference and hide whether the
    // factory holds the item itself.
    void load(const LoadItemPtr& item) override { held.push_back(item); }
    std::vector<std::weak_ptr<ITavroLoadItem>> held;
};

TEST_F(ViewFactoryTest, EachInitInARowLoadsAndTellsHowItWentEvenWhenTheLoaderLetsGo) {
    struct Case {
        const char* what;
        std::vector<bool> succeed;  // per call, in the order they end
        std::vector<std::string> events;
    };
    const std::string ok = ViewFactory::VIEWFACTORY_INITED, bad = ViewFactory::VIEWFACTORY_FAILED;
    const std::vector<Case> cases = {
        {"two that load", {true, true}, {ok, ok}},
        {"the first fails", {false, true}, {bad, ok}},
        {"three, the last fails", {true, true, false}, {ok, ok, bad}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeakLoadService loader;
        ViewFactory factory(loader);
        std::vector<std::string> events;
        auto a = factory.listen(ViewFactory::VIEWFACTORY_INITED,
                                [&](Event& e) { events.push_back(e.type()); });
        auto b = factory.listen(ViewFactory::VIEWFACTORY_FAILED,
                                [&](Event& e) { events.push_back(e.type()); });
        // All calls are made before any load ends, so a later call that replaced an earlier item
        // would show up as an expired pointer below.
        for (std::size_t i = 0; i < c.succeed.size(); ++i) factory.init("/assets/ui/vip.json");
        ASSERT_EQ(loader.held.size(), c.succeed.size()) << "every call loads";
        // The factory counts a load as pending from the call until its result has been told.
        EXPECT_EQ(factory.pendingCount(), c.succeed.size());
        LoadItemPtr last;
        for (std::size_t i = 0; i < c.succeed.size(); ++i) {
            // The lock succeeds only while someone still owns the item, and here that can only be
            // the factory.
            LoadItemPtr item = loader.held[i].lock();
            ASSERT_TRUE(item) << "load " << i << " was let go before it ended";
            if (c.succeed[i]) {
                item->setData(LoadData::ofText("x"));
                // Follows the last success, not the last call: in the third case the final load
                // fails, so the second item is expected.
                last = item;
            } else {
                test::FakeLoadService::fail(item);
            }
        }
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(factory.pendingCount(), 0u) << "nothing is held once told";
        EXPECT_EQ(factory.loader(), last);
    }
}

TEST(CCColorsTable, SharedValues) {
    // These names are meant to stay equal in pairs, so changing the value of one means changing
    // its partner too.
    EXPECT_EQ(CCColors::STEEL_GREY, CCColors::ROUND_RECT_BORDER);
    EXPECT_EQ(CCColors::RED, CCColors::BONUS_RED);
    EXPECT_EQ(CCColors::EXP_BLUE, 0x24CEE0u);
}

}  // namespace
}  // namespace dvk
