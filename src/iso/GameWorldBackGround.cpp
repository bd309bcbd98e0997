/*
 * Draws the ground picture into bg_, which draw(), drawMask() and drawExpansionMask() each replace
 * with a new container, so bg() returns the latest one. draw() records the covered area and fills
 * it; cover() later widens that area and runs fill() again, so it has no effect until draw() has
 * attached bg_. The texture makers at the end compute their pixels from fixed numbers and load
 * nothing.
 */
#include "iso/GameWorldBackGround.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dvk::iso {

namespace {
constexpr double kWidth = 1920, kHeight = 1152;
}

GameWorldBackGround::GameWorldBackGround(BitmapDataPtr background, BitmapDataPtr cover,
                                         BitmapDataPtr mask)
    : background_(std::move(background)),
      cover_(std::move(cover)),
      expansionMask_(std::move(mask)),
      bg_(std::make_shared<DisplayContainer>()),
      content_(std::make_shared<DisplayContainer>()),
      mask_(std::make_shared<DisplayContainer>()) {
    container()->setMouseEnabled(false);
}

void GameWorldBackGround::draw() {
    area_ = {-kWidth / 2, -256, kWidth, kHeight};
    bg_ = std::make_shared<DisplayContainer>();
    // The fills are laid from a fixed origin, so growing the area later
    // leaves the textures where they were.
    bg_->setPosition(-kWidth / 2, -256);
    fill();
    container()->addChild(bg_);
    container()->setCacheAsBitmap(true);
}

void GameWorldBackGround::fill() {
    auto& g = bg_->graphics();
    g.clear();
    // The area is in the container's units but the graphics are local to bg_, so its offset is
    // taken off: an area grown to x = -1200 with bg_ at -960 starts at local x = -240.
    const double x = area_.x - bg_->x(), y = area_.y - bg_->y();
    // The order matters: the second fill is painted over the first, so the cover must come last.
    for (const BitmapDataPtr& texture : {background_, cover_}) {
        if (!texture) continue;
        g.beginBitmapFill(texture);
        g.drawRect(x, y, area_.width, area_.height);
        g.endFill();
    }
}

void GameWorldBackGround::cover(const Rect& want) {
    if (!bg_ || !bg_->parent() || want.width <= 0 || want.height <= 0) return;
    // The new area is the union of the old and the wanted one, so it never shrinks; edges round
    // outwards to whole units, so a wanted left of -1000.5 becomes -1001.
    const double left = std::min(area_.x, std::floor(want.x)),
                 top = std::min(area_.y, std::floor(want.y)),
                 right = std::max(area_.x + area_.width, std::ceil(want.x + want.width)),
                 bottom = std::max(area_.y + area_.height, std::ceil(want.y + want.height));
    const Rect grown{left, top, right - left, bottom - top};
    // Nothing grew, so the cached picture is left alone instead of being filled again.
    if (grown.x == area_.x && grown.y == area_.y && grown.width == area_.width &&
        grown.height == area_.height)
        return;
    area_ = grown;
    fill();
}

void GameWorldBackGround::drawMask() {
    bg_ = std::make_shared<DisplayContainer>();
    auto& g = bg_->graphics();
    g.lineStyle(0, 0, 0);
    g.beginFill(0x000000, 1);
    // Eight tiles of 32 make 256 world units a side, which on screen is a diamond 512 wide and 256
    // high.
    g.drawPolygon({{0, 0}, {-256, 128}, {0, 256}, {256, 128}});
    g.endFill();
    bg_->setCacheAsBitmap(true);
    container()->setCacheAsBitmap(true);
    container()->addChild(bg_);
}

void GameWorldBackGround::drawExpansionMask() {
    bg_ = std::make_shared<DisplayContainer>();
    auto& g = bg_->graphics();
    // Without a mask texture the diamond is filled with black at half opacity.
    if (expansionMask_)
        g.beginBitmapFill(expansionMask_);
    else
        g.beginFill(0x000000, 0.5);
    // 48 tiles of 32 give 1536. The diamond is drawn with its left corner at x = 0, and the shift
    // by -1536 below brings its top corner to the origin.
    g.drawPolygon({{1536, 0}, {2 * 1536, 768}, {1536, 1536}, {0, 768}, {1536, 0}});
    g.endFill();
    bg_->setX(-1536);
    bg_->setCacheAsBitmap(true);
    content_->addChild(bg_);
    content_->setCacheAsBitmap(true);
}

void GameWorldBackGround::dispose() {
    // Fresh empty containers replace the old ones, so the accessors still return usable objects
    // after disposal.
    for (auto* c : {&bg_, &content_, &mask_}) {
        if (*c) (*c)->removeFromParent();
        *c = std::make_shared<DisplayContainer>();
    }
}

namespace {

// A small deterministic noise so the textures look the same on every run.
std::uint32_t hash(int x, int y, std::uint32_t seed) {
    // The casts keep the arithmetic unsigned, where overflow wraps by definition; the same
    // products in int would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

}  // namespace

BitmapDataPtr makeGrassTexture() {
    auto b = BitmapData::create(64, 64, 0xFF4E8A2E);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // n runs from -12 to 11, which keeps green in 126 to 149, red in 72 to 83 and blue in
            // 42 to 49, so no channel spills into its neighbour when shifted.
            int n = static_cast<int>(hash(x, y, 1) % 24) - 12;
            int g = 0x8A + n, r = 0x4E + n / 2, bl = 0x2E + n / 3;
            b->setPixel32(x, y,
                          0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) |
                              std::uint32_t(bl));
        }
    return b;
}

BitmapDataPtr makeGrassCoverTexture() {
    auto b = BitmapData::create(128, 128, 0);
    for (int i = 0; i < 90; ++i) {
        int x = static_cast<int>(hash(i, 0, 2) % 128), y = static_cast<int>(hash(i, 1, 2) % 128);
        std::uint32_t a = 0x30 + hash(i, 2, 2) % 0x40;
        // Each dash is three pixels long and wraps at the right edge, so x = 127 continues at 0
        // and 1 and the pattern joins up when tiled.
        for (int d = 0; d < 3; ++d) b->setPixel32((x + d) % 128, y, (a << 24) | 0x9CCB5A);
    }
    return b;
}

BitmapDataPtr makeExpansionMaskTexture() {
    auto b = BitmapData::create(32, 32, 0xC0203018);
    // One pixel per row from corner to corner, so the diagonal runs on unbroken from tile to tile.
    for (int i = 0; i < 32; ++i) b->setPixel32(i, i, 0xC0304A22);
    return b;
}

}  // namespace dvk::iso
