/*
 * Checks that a PanelBackground reports its given size, takes no mouse input, and paints its fill
 * and outline, by drawing it into a bitmap and reading single pixels back.
 */
#include <gtest/gtest.h>

#include "game/view/components/shared/PanelBackground.h"
#include "runtime/display/BitmapData.h"

namespace dvk {
namespace {

TEST(PanelBackgroundTest, ReportsItsGivenSizeAndPaintsItsFill) {
    PanelBackground bg(300, 200);
    EXPECT_DOUBLE_EQ(bg.width(), 300);
    EXPECT_DOUBLE_EQ(bg.height(), 200);
    EXPECT_FALSE(bg.mouseEnabled());
    EXPECT_FALSE(bg.mouseChildren());
    auto pixels = [&] {
        // The bitmap leaves 10 pixels around the 300 by 200 panel, so its top edge lies at y = 10
        // and the outline has room.
        auto p = BitmapData::create(320, 220, 0);
        p->draw(bg, Matrix::translation(10, 10));
        return p;
    };
    struct Case {
        const char* what;
        std::uint32_t fill;
        std::uint32_t centre;
    } cases[] = {{"default", PanelBackground::DEFAULT_OUTER_FILL_COLOR, 0xFF666666},
                 {"repainted", 0x203040, 0xFF203040}};
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        bg.setFillColor(c.fill);
        auto p = pixels();
        EXPECT_EQ(p->getPixel32(160, 110), c.centre);
        // The outline reaches 5 beyond the edge, half-transparent white.
        std::uint32_t outside = p->getPixel32(160, 7);
        // Row 7 is 3 above the edge, inside the outline; row 3 is 7 above it and must stay empty.
        // The alpha range leaves room for rounding around one half.
        EXPECT_GT(outside >> 24, 0x60u);
        EXPECT_LT(outside >> 24, 0xA0u);
        EXPECT_EQ(p->getPixel32(160, 3), 0u);
    }
}

}  // namespace
}  // namespace dvk
