/*
 * Picks a panel size for an office count and draws a panel of a given size once, in the
 * constructor, with vector graphics.
 */
#include "game/view/popup/GovermentDynamicBg.h"

namespace dvk {

namespace {

constexpr double kCorner = 20;
constexpr double kInnerSide = 12, kInnerTop = 95, kInnerBottom = 38;
constexpr std::uint32_t kOutlines[] = {0x3a1a08, 0x6b3a10, 0x9a6a30, 0xc89a50};

}  // namespace

// Each row of cells adds 170 to the height, from 350 for one row. Seven offices get four to a row
// and 635 by 520; from nine on the size stays at three rows.
GovermentDynamicBg::Size GovermentDynamicBg::sizeFor(int offices) {
    if (offices <= 3) return {505, 350, 3};
    if (offices <= 6) return {505, 520, 3};
    if (offices <= 8) return {635, 520, 4};
    return {635, 690, 4};
}

GovermentDynamicBg::GovermentDynamicBg(double width, double height)
    : width_(width), height_(height) {
    auto& g = graphics();
    g.beginFill(0xfdf3d6);
    g.drawRoundRect(0, 0, width, height, kCorner, kCorner);
    g.endFill();
    // Each outline lies one pixel further in with its corner smaller by 2: 20, 18, 16, 14.
    for (int i = 0; i < 4; ++i) {
        const double inset = i, corner = kCorner - 2 * i;
        g.lineStyle(1, kOutlines[i]);
        g.drawRoundRect(inset, inset, width - 2 * inset, height - 2 * inset, corner, corner);
    }
    // Ends the outline style so that the inner panel is filled without a border.
    g.lineStyle(0, 0, 0);
    g.beginFill(0xead9b0);
    g.drawRoundRect(kInnerSide, kInnerTop, width - 2 * kInnerSide,
                    height - kInnerTop - kInnerBottom, kCorner - 8, kCorner - 8);
    g.endFill();
}

}  // namespace dvk
