/*
 * Checks how text is assembled from the glyphs of an atlas and what happens when text or atlas is
 * unusable. The fixture fills an atlas through the same XML description that the factory reads for
 * real ones, with a colour for each glyph, so one pixel tells which glyph was copied there. The
 * last test uses the shared instance with the generated atlases instead.
 */
#include <gtest/gtest.h>

#include "Screenshot.h"
#include "game/view/tooltip/BitmapTextFactory.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

// An atlas of 20 by 26 glyphs in a row, each filled with its own colour
// (alpha 255, red = 10 + index) so a copied cell can be told apart.
struct Digits : ::testing::Test {
    BitmapTextFactory factory;
    log::Capture logs;
    const std::string chars = "0123456789+-";
    void SetUp() override {
        auto picture = BitmapData::create(20 * 12, 26, 0);
        std::string xml = "<TextureAtlas>";
        // The picture and its description are built in the same pass, so glyph i lies at x 20 * i
        // in both.
        for (std::size_t i = 0; i < chars.size(); ++i) {
            picture->fillRect({20.0 * i, 0, 20, 26}, colour(i));
            xml += "<SubTexture name=\"" + std::string(1, chars[i]) + "\" x=\"" +
                   std::to_string(20 * i) + "\" y=\"0\" width=\"20\" height=\"26\"/>";
        }
        xml += "</TextureAtlas>";
        factory.initXML(xml, picture, BitmapTextFactory::TYPE1);
    }
    // The index goes into the red byte: '-' is the twelfth character, index 11, and so has red 21.
    // Clear pixels are 0 and cannot be mistaken for a glyph.
    static std::uint32_t colour(std::size_t i) {
        return 0xFF000000u | static_cast<std::uint32_t>(10 + i) << 16;
    }
    // The character must be one of chars. For another one find() gives npos, and the sum wraps
    // round to a red of 9, which no glyph has.
    std::uint32_t colourOf(char c) const { return colour(chars.find(c)); }
};

TEST_F(Digits, MinusOneTwentyFiveOverlapsItsGlyphsByTwoPixels) {
    auto bmp = factory.createTextBitmap("-125", BitmapTextFactory::TYPE1);
    const auto& d = *bmp->bitmapData();
    EXPECT_EQ(d.width(), 80);
    EXPECT_EQ(d.height(), 26);
    // Glyphs advance by 18, the cell width less 2, so they start at 0, 18, 36 and 54, and a later
    // glyph covers the last two columns of the one before. The width stays at 4 * 20 = 80, which
    // leaves columns 74 to 79 clear.
    struct Case {
        int x;
        char glyph;  // 0: clear
    } cases[] = {{0, '-'},  {17, '-'}, {18, '1'}, {35, '1'}, {36, '2'},
                 {53, '2'}, {54, '5'}, {73, '5'}, {74, 0},   {79, 0}};
    for (auto c : cases)
        EXPECT_EQ(d.getPixel32(c.x, 13), c.glyph ? colourOf(c.glyph) : 0u) << "x=" << c.x;
}

TEST_F(Digits, OneCharacterIsOneCellAndUnknownCharactersStayClear) {
    auto one = factory.createTextBitmap("7", BitmapTextFactory::TYPE1);
    EXPECT_EQ(one->bitmapData()->width(), 20);
    EXPECT_EQ(one->bitmapData()->getPixel32(10, 10), colourOf('7'));
    auto gap = factory.createTextBitmap("1x1", BitmapTextFactory::TYPE1);
    // The unknown character still takes its step. Its cell begins at 18 and x 27 is its middle,
    // clear of the first glyph, which ends at 19, and of the third, which begins at 36.
    EXPECT_EQ(gap->bitmapData()->getPixel32(18 + 9, 10), 0u);
}

TEST_F(Digits, LaterDescriptionsAddToAnAtlasAndTheLastGlyphSetsTheCell) {
    auto picture = BitmapData::create(64, 30, 0xFF00FF00);
    // '1' is described twice here and once in SetUp. The last entry replaces the others, so the
    // glyph count stays at 12, and its 32 by 30 size becomes the cell of the whole atlas.
    factory.initXML(
        "<a><SubTexture name=\"1\" x=\"0\" y=\"0\" width=\"30\" height=\"30\"/>"
        "<SubTexture name=\"1\" x=\"32\" y=\"0\" width=\"32\" height=\"30\"/></a>",
        picture, BitmapTextFactory::TYPE1);
    const auto* a = factory.atlas(BitmapTextFactory::TYPE1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->glyphs.size(), 12u);  // the earlier glyphs stay
    EXPECT_EQ(a->glyphs.at('1').x, 32);
    EXPECT_EQ(a->cellWidth, 32);
    EXPECT_EQ(a->cellHeight, 30);
}

TEST_F(Digits, BadRequestsGiveAnEmptyBitmapAndALine) {
    struct Case {
        const char* text;
        const char* atlas;
        const char* line;
    } cases[] = {{"", BitmapTextFactory::TYPE1, "empty text"},
                 {"12", "type9", "no such atlas"},
                 {"12", BitmapTextFactory::TYPE2, "no such atlas"}};
    for (auto c : cases) {
        // Cleared for each case, as two of them expect the same line and the earlier one would
        // satisfy the later check.
        logs.clear();
        auto b = factory.createTextBitmap(c.text, c.atlas);
        ASSERT_TRUE(b && b->bitmapData());
        // Callers get a bitmap with data even on failure: one clear pixel, which can be added to a
        // display list without a null check.
        EXPECT_EQ(b->bitmapData()->width(), 1);
        EXPECT_EQ(b->bitmapData()->getPixel32(0, 0), 0u);
        EXPECT_TRUE(logs.contains(c.line)) << logs.text();
    }
    logs.clear();
    // The element is cut off, so the parse fails. The last argument names the source in the log
    // line, and no atlas is registered under the name.
    factory.initXML("<a><SubTexture", BitmapData::create(4, 4), "broken", "/art/Broken.xml");
    EXPECT_TRUE(logs.contains("/art/Broken.xml does not parse")) << logs.text();
    EXPECT_FALSE(factory.atlas("broken"));
}

TEST(DigitAtlases, TheGeneratedAtlasesHoldTheirGlyphs) {
    BitmapTextFactory::setAtlasFolder(std::string(DVK_ART_DIR) + "/digits");
    // The folder is set first and any earlier instance dropped, so that the one made next starts
    // with this folder.
    BitmapTextFactory::destroyInstance();
    auto& f = BitmapTextFactory::instance();
    for (const char* name :
         {BitmapTextFactory::TYPE, BitmapTextFactory::TYPE1, BitmapTextFactory::TYPE2}) {
        const auto* a = f.atlas(name);
        ASSERT_TRUE(a) << name;
        for (char c : std::string("0123456789+-")) EXPECT_TRUE(a->glyphs.count(c)) << name << c;
        auto b = f.createTextBitmap("-125", name);
        // The width is four full cells whatever the overlap, as for the made-up atlas above.
        EXPECT_EQ(b->bitmapData()->width(), a->cellWidth * 4) << name;
        auto plus = f.createTextBitmap("+9087", name);
        EXPECT_TRUE(testing::matchesScreenshot(*plus, std::string("digits/") + name));
    }
    BitmapTextFactory::destroyInstance();
}

}  // namespace
}  // namespace dvk
