// The pixel overlap of two pictures and the bitmap drawing helpers.
#include <gtest/gtest.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "utils/Blitter.h"
#include "utils/Collision.h"

namespace dvk::utils {
namespace {

// A 20 x 20 picture whose left half is opaque.
std::shared_ptr<Bitmap> halfOpaque(double x, double y) {
    auto data = BitmapData::create(20, 20, 0);
    data->fillRect({0, 0, 10, 20}, 0xFF336699);
    auto b = std::make_shared<Bitmap>(data);
    b->setPosition(x, y);
    return b;
}

TEST(Collision, TheAndOfTwoAlphaMasks) {
    Stage stage(200, 200);
    auto a = halfOpaque(0, 0);
    auto b = halfOpaque(5, 5);
    stage.addChild(a);
    stage.addChild(b);
    // Both draw x 5..9, y 5..19.
    auto r = Collision::getCollision(*a, *b);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (Rect{5, 5, 5, 15}));
    EXPECT_TRUE(Collision::isColliding(*a, *b, 74));
    EXPECT_FALSE(Collision::isColliding(*a, *b, 75));
    // The boxes meet but only transparent pixels of one lie over the other.
    b->setPosition(10, 0);
    EXPECT_FALSE(Collision::getCollision(*a, *b));
    b->setPosition(30, 0);
    EXPECT_FALSE(Collision::isColliding(*a, *b));
}

TEST(Blitter, FramesMoveTheirBoundsToTheCorner) {
    auto holder = std::make_shared<DisplayContainer>();
    auto pic = halfOpaque(7, 3);
    holder->addChild(pic);
    Rect frame{0, 0, 20, 20};
    auto data = Blitter::blitMcFrame(*holder, &frame, true, false);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->getPixel32(0, 0), 0xFF336699u);  // the picture's corner, not (7, 3)
    EXPECT_EQ(data->getPixel32(12, 0) >> 24, 0u);
    Rect empty{0, 0, 0, 10};
    EXPECT_FALSE(Blitter::blitMcFrame(*holder, &empty));

    // Without a parent the source itself gets the single bitmap child.
    Blitter::blit(20, 20, holder);
    ASSERT_EQ(holder->numChildren(), 1);
    auto* bmp = dynamic_cast<Bitmap*>(holder->getChildAt(0).get());
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->x(), 7);
    EXPECT_EQ(bmp->y(), 3);
    EXPECT_EQ(bmp->bitmapData()->width(), 20);
}

}  // namespace
}  // namespace dvk::utils
