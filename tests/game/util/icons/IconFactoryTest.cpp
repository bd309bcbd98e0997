/*
 * Checks the icon factory against the art in icons.json: sizes, which calls build new objects and
 * which hand out kept ones, what unknown words and ids give, the badge for a platform, and two
 * screenshots. The fixture loads the art into the global symbol registry before a test, and the
 * factory looks its pictures up there by name. Cursors stay in the factory between calls, so
 * teardown has to reset the factory as well as clear the registry. Expected sizes are worked out
 * from the natural size of the art.
 */
#include <gtest/gtest.h>

#include "Screenshot.h"
#include "game/util/icons/BuildingStatusIcon.h"
#include "game/util/icons/IconFactory.h"
#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

struct Icons : ::testing::Test {
    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
    }
    void TearDown() override {
        // Without the reset, a cursor built from this test's art would still be handed out in the
        // next test, after the registry had been emptied and loaded again.
        IconFactory::reset();
        SymbolRegistry::global().clear();
    }
};

TEST_F(Icons, TheSizingRuleKeepsProportions) {
    // Width 0 asks for the natural size. For another width the height takes the same factor: 40 /
    // 20 = 2 turns 30 into 60, and 10 / 20 = 0.5 turns it into 15.
    struct Case {
        double width;
        double w, h;
    } cases[] = {{0, 20, 30}, {40, 40, 60}, {10, 10, 15}};
    for (auto c : cases) {  // energyIcon is 20 by 30
        auto icon = IconFactory::getEnergyIcon(c.width);
        EXPECT_DOUBLE_EQ(icon->width(), c.w) << c.width;
        EXPECT_DOUBLE_EQ(icon->height(), c.h) << c.width;
    }
}

TEST_F(Icons, BitmapsAreNewEachTimeAndCursorsAreKept) {
    auto a = IconFactory::getCoinIcon(), b = IconFactory::getCoinIcon();
    EXPECT_NE(a, b);
    EXPECT_NE(a->bitmapData(), b->bitmapData());  // own pixels
    // Compares pointers: a kind of cursor is one shared object, so a position or parent given to
    // it by one caller is seen by the next. Two kinds never share an object here.
    EXPECT_EQ(IconFactory::getBuildCursor(), IconFactory::getBuildCursor());
    EXPECT_NE(IconFactory::getBuildCursor(), IconFactory::getMoveCursor());
    // Corps icons follow the bitmaps, not the cursors: the same id gives a new object on the
    // second call.
    EXPECT_NE(IconFactory::getCorpsIcon(1), IconFactory::getCorpsIcon(1));
}

TEST_F(Icons, TypeWordsAndOutOfRangeIds) {
    // A word without an icon gives null, not an empty picture, so a caller has to test the result
    // before using it.
    EXPECT_FALSE(IconFactory::getIconByType("wood"));
    EXPECT_FALSE(IconFactory::getIconByType("gem0"));
    // The width goes through to the getter behind the word, so the lookup by type follows the same
    // sizing rule.
    auto points = IconFactory::getIconByType("points", 25);
    ASSERT_TRUE(points);
    EXPECT_DOUBLE_EQ(points->width(), 25);
    for (const char* word : {"coin", "exp", "essence", "energy", "socialxpbad"})
        EXPECT_TRUE(IconFactory::getIconByType(word)) << word;
    // Corps icons exist for ids 1 to 5, so 0 and 6 test the first value beyond either end; both
    // give null.
    EXPECT_FALSE(IconFactory::getCorpsIcon(0));
    EXPECT_FALSE(IconFactory::getCorpsIcon(6));
    EXPECT_FALSE(IconFactory::getCritSkillIcon(6));
    EXPECT_FALSE(IconFactory::getVipLevelIcon(9));
    // An unusable level does not refuse the whole badge: the container still comes back with the
    // badge as its one child. With a level that has a digit there are two children.
    EXPECT_EQ(IconFactory::getVIPIconNum("ios", 0, 9)->numChildren(), 1u);  // no digit
}

// Each named getter shows its own art (the six unnamed ones the coin's),
// the cursors are the kept instances and the campaign markers new badges.
TEST_F(Icons, TheNamedGettersShowTheirArt) {
    using Get = std::shared_ptr<Bitmap> (*)(double);
    struct Case {
        const char* art;
        Get get;
    };
    const Case cases[] = {
        {"LootCoinIcon", IconFactory::getLootCoinIcon},
        {"LootEssenceIcon", IconFactory::getLootEssenceIcon},
        {"LootEXPIcon", IconFactory::getLootEXPIcon},
        {"LootEnergyIcon", IconFactory::getLootEnergyIcon},
        {"LootCashIcon", IconFactory::getLootCashIcon},
        {"ActivityRankIcon", IconFactory::getActivityRankIcon},
        {"AlertIcon", IconFactory::getAlertIcon},
        {"ContinueBuildIcon", IconFactory::getContinueBuildIcon},
        {"PlantIcon", IconFactory::getPlantIcon},
        {"coinIcon", IconFactory::getTimeIcon},
        {"coinIcon", IconFactory::getClockIcon},
        {"coinIcon", IconFactory::getExpIcon},
        {"coinIcon", IconFactory::getProfileIcon},
        {"coinIcon", IconFactory::getGoalBrowserIcon},
        {"coinIcon", IconFactory::getGiftIcon},
    };
    // Opened before the first getter runs, so that the check at the end of the test covers the log
    // lines of every getter, cursor and marker called in between.
    log::Capture logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        // Width 0 keeps the art at its natural size, which lets the bitmap's pixels be compared
        // directly with the registered ones.
        auto icon = c.get(0);
        auto art = SymbolRegistry::global().bitmapData(c.art);
        ASSERT_TRUE(icon && art);
        const BitmapData& shown = *icon->bitmapData();
        ASSERT_EQ(shown.width(), art->width());
        ASSERT_EQ(shown.height(), art->height());
        // A getter counts as showing the right art when the size and the pixel at the centre agree
        // with the registered picture.
        EXPECT_EQ(shown.getPixel32(art->width() / 2, art->height() / 2),
                  art->getPixel32(art->width() / 2, art->height() / 2));
        EXPECT_DOUBLE_EQ(c.get(40)->width(), 40);
    }
    using Cursor = DisplayObjectPtr (*)(double);
    const std::pair<const char*, Cursor> cursors[] = {
        {"Invade", IconFactory::getInvadeCursor},
        {"HarvestCoin", IconFactory::getHarvestCoinCursor},
        {"HarvestEssence", IconFactory::getHarvestEssenceCursor},
        {"HarvestWood", IconFactory::getHarvestWoodCursor},
        {"HarvestOre", IconFactory::getHarvestOreCursor},
        {"HarvestApple", IconFactory::getHarvestAppleCursor},
        {"HarvestBanana", IconFactory::getHarvestBananaCursor},
        {"HarvestPotato", IconFactory::getHarvestPotatoCursor},
        {"HarvestMushroom", IconFactory::getHarvestMushroomCursor},
        {"HarvestGrapes", IconFactory::getHarvestGrapesCursor},
        {"HarvestMango", IconFactory::getHarvestMangoCursor},
        {"HarvestOrange", IconFactory::getHarvestOrangeCursor},
        {"HarvestTomato", IconFactory::getHarvestTomatoCursor},
        {"HarvestStrawberry", IconFactory::getHarvestStrawberryCursor},
        {"HarvestWatermelon", IconFactory::getHarvestWatermelonCursor},
    };
    // Pointer equality shows that the named getter and the generic lookup by kind lead to the same
    // kept instance, and so that neither builds a cursor of its own.
    for (const auto& [kind, get] : cursors) EXPECT_EQ(get(0), IconFactory::cursor(kind)) << kind;
    auto fighting = IconFactory::getPveFightingIcon(), won = IconFactory::getPveCompletedIcon();
    ASSERT_TRUE(fighting && won);
    // Unlike the cursors, a marker is built on each call, so two of them can be on the map at
    // once.
    EXPECT_NE(fighting, IconFactory::getPveFightingIcon());
    EXPECT_TRUE(fighting->cacheAsBitmap());
    EXPECT_DOUBLE_EQ(IconFactory::getPveCompletedIcon(30)->width(), 30);
    EXPECT_FALSE(logs.contains("icons:")) << logs.text();
}

TEST_F(Icons, TheVipBadgeByPlatformAndWidth) {
    // Between widths 24 and 25 the first platform changes from the small badge to the big one. The
    // small badge is scaled, 16 * 24 / 22 giving about 17.45 in height, while the big one ignores
    // the requested width and stays 40 by 28. The star has no such step and is scaled at both
    // widths.
    struct Case {
        const char* sns;
        double width;
        double shownW;
        double shownH;
    } cases[] = {
        {"qq_pengyou", 24, 24, 16 * 24.0 / 22},  // small badge 22x16 scaled
        {"qq_pengyou", 25, 40, 28},              // big badge at natural size
        {"qq_pengyou", 0, 22, 16},
        {"ios", 24, 24, 24},  // star 20x20
        {"ios", 25, 25, 25},
    };
    for (auto c : cases) {
        auto badge = IconFactory::getVIPIcon(c.sns, c.width);
        EXPECT_DOUBLE_EQ(badge->width(), c.shownW) << c.sns << " " << c.width;
        EXPECT_DOUBLE_EQ(badge->height(), c.shownH) << c.sns << " " << c.width;
    }
    // At width 0 the small badge measures 22 by 16. The digit is the second child, above the
    // badge, and its right and bottom edges must meet those of the badge: 22 and 16.
    auto num = IconFactory::getVIPIconNum("qq_pengyou", 0, 3);
    ASSERT_EQ(num->numChildren(), 2u);
    auto digit = num->getChildAt(1);
    EXPECT_EQ(digit->x() + digit->width(), 22);
    EXPECT_EQ(digit->y() + digit->height(), 16);
}

TEST_F(Icons, MissingArtGivesAnEmptyPictureAndALine) {
    // The fixture has already loaded the art, so emptying the registry here makes the next lookup
    // by name fail.
    SymbolRegistry::global().clear();
    log::Capture logs;
    auto icon = IconFactory::getCoinIcon(40);
    // Missing art still gives an object that can be placed, and the log line names the picture.
    // This differs from an unknown type word, which gives null.
    ASSERT_TRUE(icon);
    EXPECT_TRUE(logs.contains("no picture named coinIcon"));
    EXPECT_TRUE(IconFactory::getBuildCursor());
}

TEST_F(Icons, TheStatusBubbleHoldsItsIconAboveTheCentre) {
    auto icon = IconFactory::getSleepIcon();
    BuildingStatusIcon bubble(icon);
    ASSERT_TRUE(bubble.bubble());
    // The icon's parent is the inner bubble, not the status icon itself, so hiding the bubble
    // hides the icon with it.
    EXPECT_EQ(icon->parent(), bubble.bubble().get());
    // Centring would give half of the height left over; the extra 2 lifts the icon. A 40 high
    // bubble with a 20 high icon would put it at y = 8.
    EXPECT_DOUBLE_EQ(icon->y(), (bubble.bubble()->height() - icon->height()) / 2 - 2);
    // Deactivating only hides the bubble. It stays in place with its icon, so activating again
    // needs no rebuild.
    bubble.deactive();
    EXPECT_FALSE(bubble.bubble()->visible());
    bubble.active();
    EXPECT_TRUE(bubble.bubble()->visible());
    testing::ScreenshotOptions o;
    o.width = 44;
    o.height = 44;
    // Taken after the bubble is active again and before it is disposed, since in either other
    // state there would be nothing to draw.
    EXPECT_TRUE(testing::matchesScreenshot(bubble, "icons/status_bubble", o));
    bubble.dispose();
    EXPECT_EQ(bubble.numChildren(), 0u);
}

TEST_F(Icons, SheetOfEveryIconAndCursor) {
    auto sheet = std::make_shared<DisplayContainer>();
    const char* names[] = {"coinIcon",
                           "grainIcon",
                           "expIcon",
                           "moneyIcon",
                           "energyIcon",
                           "BadExpIcon",
                           "QCostIcon",
                           "SleepIcon",
                           "SpeedUpIcon",
                           "LootCoinIcon",
                           "LootEssenceIcon",
                           "LootEXPIcon",
                           "LootEnergyIcon",
                           "LootCashIcon",
                           "ActivityRankIcon",
                           "AlertIcon",
                           "ContinueBuildIcon",
                           "PlantIcon",
                           "Vip",
                           "VipBig",
                           "VipStar",
                           "PveFightingIcon",
                           "PveCompletedIcon"};
    // Each picture is drawn twice in its column, at natural size on top and 40 wide at y = 44. A
    // step of 42 leaves 2 pixels between the wide copies: the 23rd starts at 924 and ends at 964,
    // inside the sheet's 970.
    double x = 0;
    for (const char* n : names) {
        auto natural = IconFactory::bitmapIcon(n);
        auto wide = IconFactory::bitmapIcon(n, 40);
        natural->setX(x);
        wide->setX(x);
        wide->setY(44);
        sheet->addChild(natural);
        sheet->addChild(wide);
        x += 42;
    }
    x = 0;
    for (const char* kind :
         {"Build", "Move", "Clear", "Invade", "HarvestCoin", "HarvestEssence", "HarvestWood",
          "HarvestOre", "HarvestApple", "HarvestBanana", "HarvestPotato", "HarvestMushroom",
          "HarvestGrapes", "HarvestMango", "HarvestOrange", "HarvestTomato", "HarvestStrawberry",
          "HarvestWatermelon"}) {
        // This puts the kept cursor itself on the sheet, not a copy. A kind listed twice would
        // therefore move the one object to its second place and leave the first empty.
        auto c = IconFactory::cursor(kind);
        c->setX(x);
        c->setY(110);
        sheet->addChild(c);
        x += 36;
    }
    // The two families share a row: corps icons start at 0 to 96 in steps of 24, the crit icons at
    // 130 to 234 in steps of 26, and the badge follows at 270.
    for (int i = 1; i <= 5; ++i) {
        auto corps = IconFactory::getCorpsIcon(i);
        corps->setX(24.0 * (i - 1));
        corps->setY(150);
        sheet->addChild(corps);
        auto crit = IconFactory::getCritSkillIcon(i);
        crit->setX(130 + 26.0 * (i - 1));
        crit->setY(150);
        sheet->addChild(crit);
    }
    auto vip = IconFactory::getVIPIconNum("qq_pengyou", 0, 5);
    vip->setX(270);
    vip->setY(150);
    sheet->addChild(vip);
    testing::ScreenshotOptions o;
    o.width = 970;
    o.height = 180;
    o.background = 0xFFE0E0E0;
    EXPECT_TRUE(testing::matchesScreenshot(*sheet, "icons/sheet", o));
}

}  // namespace
}  // namespace dvk
