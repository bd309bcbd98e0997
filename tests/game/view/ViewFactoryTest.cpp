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
        EXPECT_FALSE(factory.getViewInstance("dvk.gameUI.NoSuchThing"));
        // the direct route does not depend on the loader's cache
        EXPECT_TRUE(ViewFactory::create("dvk.gameUI.CommonButton"));
        TavroLoadService::destroyInstance();
    }
}

TEST_F(ViewFactoryTest, ADirectLookupOfAMissingNameThrowsNamingIt) {
    try {
        ViewFactory::create("dvk.gameUI.Missing");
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
    factory.init("/assets/ui/vip.json\r");
    factory.init("/assets/ui/vip.json");
    ASSERT_EQ(loader.items.size(), 2u);  // every call loads
    EXPECT_EQ(loader.items[0]->url(), "/assets/ui/vip.json");
    EXPECT_EQ(loader.items[0]->priority(), ViewFactory::LIBRARY_PRIORITY);
    EXPECT_FALSE(loader.items[0]->useCache());
    loader.items[0]->setData(LoadData::ofText("x"));
    test::FakeLoadService::fail(loader.items[1]);
    EXPECT_EQ(events, (std::vector<std::string>{ViewFactory::VIEWFACTORY_INITED,
                                                ViewFactory::VIEWFACTORY_FAILED}));
    EXPECT_EQ(factory.loader(), loader.items[0]);
}

TEST(CCColorsTable, SharedValues) {
    EXPECT_EQ(CCColors::STEEL_GREY, CCColors::ROUND_RECT_BORDER);
    EXPECT_EQ(CCColors::RED, CCColors::BONUS_RED);
    EXPECT_EQ(CCColors::EXP_BLUE, 0x24CEE0u);
}

}  // namespace
}  // namespace dvk
