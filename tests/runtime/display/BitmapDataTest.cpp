/*
 * Checks the pixel buffer against colours worked out by hand or by a simple per-pixel reference.
 * Colours go in and come out as 0xAARRGGBB, not premultiplied, and most expectations read single
 * pixels back with getPixel32. The tests go from single pixels through fills, copies and drawn
 * subtrees to hit tests, overlap and PNG files. The file tests write to a temporary path that
 * carries the process id, and they capture the log to see that a refused or unreadable picture is
 * named there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "runtime/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Shape.h"

namespace dvk {
namespace {

TEST(BitmapData, PixelsAreUnpremultipliedInAndOut) {
    auto b = BitmapData::create(4, 4);
    EXPECT_EQ(b->getPixel32(0, 0), 0u);
    b->setPixel32(1, 1, 0x80FF0000);
    std::uint32_t p = b->getPixel32(1, 1);
    EXPECT_EQ(p >> 24, 0x80u);
    // Half-transparent red may lose a little when its colour is scaled by alpha and back, hence
    // the allowance of one.
    EXPECT_NEAR(int((p >> 16) & 0xFF), 255, 1);
    EXPECT_EQ(b->getPixel32(-1, 0), 0u);  // outside reads as transparent
    EXPECT_EQ(b->getPixel32(4, 0), 0u);
}

TEST(BitmapData, FillCloneAndCopyWithoutBlending) {
    auto a = BitmapData::create(8, 8, 0xFF00FF00);
    a->fillRect({2, 2, 2, 2}, 0x00000000);  // replaces, does not blend
    EXPECT_EQ(a->getPixel32(2, 2), 0u);
    // The cleared rectangle covers columns and rows 2 and 3, so (4, 4) is the first pixel past its
    // corner.
    EXPECT_EQ(a->getPixel32(4, 4), 0xFF00FF00u);

    auto copy = a->clone();
    a->fillRect(a->rect(), 0xFFFF0000);
    EXPECT_EQ(copy->getPixel32(4, 4), 0xFF00FF00u);  // independent pixels

    auto dst = BitmapData::create(8, 8, 0xFF0000FF);
    dst->copyPixels(*copy, {1, 1, 3, 3}, {5, 5});
    EXPECT_EQ(dst->getPixel32(5, 5), 0xFF00FF00u);
    // Source (2, 2) lands on (6, 6). Blending would have left the blue there.
    EXPECT_EQ(dst->getPixel32(6, 6), 0u);  // the transparent hole came across
    EXPECT_EQ(dst->getPixel32(4, 4), 0xFF0000FFu);
    // Clipped at the destination's edge.
    dst->copyPixels(*copy, {0, 0, 8, 8}, {6, 0});
    // Only source columns 0 and 1 fit, so column 7 shows source column 1.
    EXPECT_EQ(dst->getPixel32(7, 0), 0xFF00FF00u);

    std::uint64_t v = dst->version();
    dst->setPixel32(0, 0, 0xFFFFFFFF);
    EXPECT_GT(dst->version(), v);
}

// Copies on whole pixels (rows of memory) and on fractional places (drawn)
// land the same pixels: each case against a per-pixel reference.
TEST(BitmapData, CopiesLandTheSamePixelsOnWholeAndFractionalPlaces) {
    // Each pixel gets its own colour, red from x and blue from y, so a copy that is off by one
    // pixel in either direction shows up.
    auto source = BitmapData::create(10, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            source->setPixel32(x, y,
                               0xFF000000u | static_cast<std::uint32_t>(x * 20) << 16 |
                                   static_cast<std::uint32_t>(y * 30));
    struct Case {
        const char* what;
        Rect from;
        Point to;
        bool sameBuffer;
    };
    for (const Case& c : {
             Case{"inside", {2, 1, 4, 3}, {3, 2}, false},
             Case{"past the left and top edges", {0, 0, 6, 6}, {-2, -3}, false},
             Case{"past the right and bottom edges", {1, 1, 8, 6}, {6, 5}, false},
             Case{"a source rectangle past the source", {7, 5, 6, 6}, {0, 0}, false},
             Case{"down within one buffer", {0, 0, 10, 5}, {1, 2}, true},
             Case{"up within one buffer", {0, 3, 10, 5}, {0, 0}, true},
             Case{"a fractional place", {2, 1, 4, 3}, {3.5, 2.25}, false},
         }) {
        SCOPED_TRACE(c.what);
        auto target = c.sameBuffer ? source->clone() : BitmapData::create(10, 8, 0xFF102030);
        // Taken before the copy, as the reference for pixels that must stay and, within one
        // buffer, for the source as it was before the copy overwrote parts of it.
        auto before = target->clone();
        const BitmapData& from = c.sameBuffer ? *before : *source;
        target->copyPixels(c.sameBuffer ? *target : *source, c.from, c.to);
        // The part of the source rectangle that exists: {7, 5, 6, 6} in a 10 x 8 picture becomes
        // {7, 5, 3, 3}.
        Rect s = c.from.intersection(from.rect());
        // Fractional places round down: {3.5, 2.25} gives the origin (3, 2). If clipping cuts the
        // left or top of the rectangle, the origin moves by the same amount.
        const int ox = static_cast<int>(std::floor(c.to.x + (s.x - c.from.x)));
        const int oy = static_cast<int>(std::floor(c.to.y + (s.y - c.from.y)));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                // The source pixel that belongs at (x, y). For {0, 0, 6, 6} placed at (-2, -3),
                // target (0, 0) takes source (2, 3).
                const int sx = x - ox + static_cast<int>(s.x), sy = y - oy + static_cast<int>(s.y);
                const bool inside =
                    x >= ox && y >= oy && x < ox + int(s.width) && y < oy + int(s.height);
                const std::uint32_t want =
                    inside ? from.getPixel32(sx, sy) : before->getPixel32(x, y);
                ASSERT_EQ(target->getPixel32(x, y), want) << x << "," << y;
            }
    }
}

TEST(BitmapData, DrawsASubtreeWithMatrixColoursAndClip) {
    auto tree = std::make_shared<Sprite>();
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(0, 0, 10, 10);
    s->setPosition(2, 0);
    tree->addChild(s);
    tree->setPosition(500, 500);  // the source's own transform is ignored

    auto out = BitmapData::create(40, 40);
    ColorTransform red;
    // With green and blue multiplied by zero, the white shape comes out as pure red.
    red.greenMultiplier = red.blueMultiplier = 0;
    // The shape spans x 2 to 12 in the tree; doubled, that is 4 to 24. Its height becomes 20, of
    // which the clip keeps 10.
    out->draw(*tree, Matrix{2, 0, 0, 2, 0, 0}, red, Rect{0, 0, 40, 10});
    EXPECT_EQ(out->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(out->getPixel32(2, 5), 0u);   // left of the shape (2 * 2 = 4)
    EXPECT_EQ(out->getPixel32(5, 15), 0u);  // below the clip
    EXPECT_EQ(out->getPixel32(25, 5), 0u);  // right of the shape (24)
    // The first value is the mask, the second the colour to match: here the box around all fully
    // opaque pixels. When no pixel matches, the result is an empty rectangle.
    EXPECT_EQ(out->colorBoundsRect(0xFF000000, 0xFF000000), (Rect{4, 0, 20, 10}));
    EXPECT_EQ(out->colorBoundsRect(0xFFFFFFFF, 0x12345678), Rect{});
}

TEST(BitmapData, PixelHitTestAndBitmapHits) {
    auto b = BitmapData::create(4, 4);
    b->setPixel32(1, 1, 0x40FFFFFF);
    EXPECT_TRUE(b->hitTest(1, 1));
    // The alpha has to be above the threshold, so 0x40 against 0x40 is a miss.
    EXPECT_FALSE(b->hitTest(1, 1, 0x40));
    EXPECT_FALSE(b->hitTest(0, 0));

    Bitmap bm(b);
    EXPECT_TRUE(bm.hitContent({0.5, 0.5}));  // bounds
    bm.setPixelHitTest(true);
    // The same point hit by bounds alone, but it falls in pixel (0, 0), which is transparent.
    EXPECT_FALSE(bm.hitContent({0.5, 0.5}));
    EXPECT_TRUE(bm.hitContent({1.5, 1.5}));
    EXPECT_FALSE(bm.hitContent({5, 5}));
}

TEST(BitmapData, OverlapOfOpaquePixels) {
    // Two L-shaped pictures whose boxes overlap while their pixels may not.
    auto a = BitmapData::create(10, 10);
    a->fillRect({0, 0, 10, 2}, 0xFF000000);
    auto b = BitmapData::create(10, 10);
    b->fillRect({0, 8, 10, 2}, 0x80000000);
    EXPECT_FALSE(BitmapData::overlap(*a, {0, 0}, 0, *b, {0, 0}, 0));
    // Moved up by 7, the bar of b covers rows 1 and 2 from column 5 on, and meets the bar of a in
    // row 1.
    EXPECT_TRUE(BitmapData::overlap(*a, {0, 0}, 0, *b, {5, -7}, 0));
    EXPECT_FALSE(
        BitmapData::overlap(*a, {0, 0}, 0, *b, {5, -7}, 0x80));        // b is below the threshold
    EXPECT_FALSE(BitmapData::overlap(*a, {0, 0}, 0, *b, {20, 0}, 0));  // apart
}

TEST(BitmapData, PngRoundTripAndUnreadableFiles) {
    // The process id keeps test runs at the same time from writing over each other's file.
    auto path = (std::filesystem::temp_directory_path() /
                 ("dvk_bitmapdata_" + std::to_string(::getpid()) + ".png"))
                    .string();
    auto b = BitmapData::create(3, 2, 0xFF102030);
    ASSERT_TRUE(b->savePng(path));
    auto back = BitmapData::loadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->getPixel32(2, 1), 0xFF102030u);

    // Opaque pictures are stored without alpha and widened again when read:
    // every pixel reads back as written.
    for (auto [w, h] : {std::pair{1, 1}, {7, 3}, {33, 5}}) {
        auto pic = BitmapData::create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pic->setPixel32(x, y,
                                0xFF000000u |
                                    static_cast<std::uint32_t>((x * 37 + y * 91) % 256) << 16 |
                                    static_cast<std::uint32_t>((x * 13) % 128) << 8 |
                                    static_cast<std::uint32_t>(y * 60 % 128));
        ASSERT_TRUE(pic->savePng(path));
        auto read = BitmapData::loadPng(path);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->width(), w);
        ASSERT_EQ(read->height(), h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(read->getPixel32(x, y), pic->getPixel32(x, y)) << w << "x" << h;
    }
    // Removed here on purpose: the load below needs a path with no file behind it.
    std::filesystem::remove(path);

    log::Capture cap;
    EXPECT_EQ(BitmapData::loadPng(path), nullptr);
    EXPECT_TRUE(cap.contains(path));

    back->dispose();
    // A disposed picture can still be asked: its size is zero and its pixels read as transparent.
    EXPECT_TRUE(back->disposed());
    EXPECT_EQ(back->width(), 0);
    EXPECT_EQ(back->getPixel32(0, 0), 0u);
}

// A small file can claim a huge picture: past the pixel bound it is refused
// from its header, before decoding, with its name in the log.
TEST(BitmapData, PicturesPastThePixelBoundAreRefusedBeforeDecoding) {
    auto path = (std::filesystem::temp_directory_path() /
                 ("dvk_bitmapdata_big_" + std::to_string(::getpid()) + ".png"))
                    .string();
    ASSERT_TRUE(BitmapData::create(3, 2, 0xFF102030)->savePng(path));
    std::vector<std::uint8_t> png;
    {
        std::ifstream in(path, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Returns the small PNG with another size in its header. Width and height are big-endian at
    // bytes 16 and 20, after the signature and the chunk's length and type; 4097 becomes 00 00 10
    // 01. The header's checksum is left as it was, so it no longer matches.
    auto claiming = [&](std::uint32_t w, std::uint32_t h) {
        std::vector<std::uint8_t> b = png;
        for (int i = 0; i < 4; ++i) {
            b[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
            b[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
        }
        return b;
    };
    struct Row {
        const char* name;
        std::uint32_t width, height;
    };
    // The bound is 4096 * 4096 = 16777216 pixels, and 4097 x 4096 is one column past it. The last
    // row guards the multiplication: in 32 bits, 2^32-1 squared wraps to 1 and would pass.
    const Row refused[] = {
        {"20000 x 20000", 20000, 20000},
        {"4097 x 4096", 4097, 4096},
        {"1 x 2^31", 1, 0x80000000u},
        {"2^32-1 squared", 0xFFFFFFFFu, 0xFFFFFFFFu},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        auto bytes = claiming(row.width, row.height);
        auto wh = BitmapData::pngSize(bytes.data(), bytes.size());
        ASSERT_TRUE(wh);
        // pngSize reports what the header claims, even past the bound.
        EXPECT_EQ(wh->first, row.width);
        log::Capture cap;
        EXPECT_EQ(BitmapData::decodePng(bytes.data(), bytes.size(), "http://host/big.png"),
                  nullptr);
        EXPECT_TRUE(cap.contains("http://host/big.png"));
        // This word marks a refusal by size; the case at the bound below relies on its absence.
        EXPECT_TRUE(cap.contains("pixels"));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(BitmapData::loadPng(path), nullptr);
        EXPECT_TRUE(cap.contains(path));
    }
    // the true header, and one at the bound: within it (4096 x 4096 decodes
    // to a bad checksum here, and says so, but is not refused by size)
    auto ok = BitmapData::decodePng(png.data(), png.size(), "small");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->width(), 3);
    log::Capture cap;
    auto atBound = claiming(4096, 4096);
    EXPECT_EQ(BitmapData::decodePng(atBound.data(), atBound.size(), "at-bound"), nullptr);
    EXPECT_FALSE(cap.contains("pixels"));
    // Ten bytes end before the width field, so there is no size to report.
    EXPECT_EQ(BitmapData::pngSize(png.data(), 10), std::nullopt);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace dvk
