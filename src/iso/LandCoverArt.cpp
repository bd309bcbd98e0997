/*
 * Supplies the pictures for land covers by symbol name. `create` asks the loaded libraries first
 * and falls back to shapes drawn in code, so callers get a picture even when the art is absent;
 * `rasterize` builds on it to turn a symbol into a bitmap, and `hangCentred` places a finished
 * picture under its sprite.
 */
#include "iso/LandCoverArt.h"

#include <cmath>
#include <set>

#include "iso/IsoExtendCover.h"
#include "runtime/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk::iso::cover_art {

const GlowFilter HIGHLIGHT{0xFFFF00, 1, 6, 6, 5};
const GlowFilter ENEMY_HIGHLIGHT{0x0012F3, 1, 8, 8, 20};

namespace {

// Screen sizes of an 8 by 8 block and a 5 by 5 invasion area.
constexpr double kBlockW = 512, kBlockH = 256, kAreaW = 320, kAreaH = 160;

DisplayObjectPtr diamond(double w, double h, std::uint32_t fill, double fillAlpha,
                         std::uint32_t line = 0, double lineAlpha = 0) {
    auto d = std::make_shared<DisplayContainer>();
    // With a line alpha of 0 no line style is set, so the diamond has no outline.
    if (lineAlpha > 0) d->graphics().lineStyle(2, line, lineAlpha);
    d->graphics().beginFill(fill, fillAlpha);
    d->graphics().drawPolygon({{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}});
    d->graphics().endFill();
    return d;
}

DisplayObjectPtr infoPanel() {
    auto panel = std::make_shared<DisplayContainer>();
    panel->graphics().beginFill(0x3A2A18, 0.85);
    panel->graphics().drawRoundRect(0, 0, 220, 56, 12, 12);
    panel->graphics().endFill();
    auto text = std::make_shared<TextField>();
    // The name lets code that holds only the panel find the text field, whether the panel came
    // from a library or from here.
    text->setName(EXPANSION_TEXT);
    // Inside the 220 by 56 panel this leaves a margin of 10 at the sides and 6 above and below.
    text->setBoxSize(200, 44);
    text->setPosition(10, 6);
    text->setWordWrap(true);
    text->setMultiline(true);
    TextFormat f;
    f.size = 13;
    f.color = 0xFFFFFF;
    f.align = TextAlign::Center;
    text->setFormat(f);
    panel->addChild(text);
    return panel;
}

// What stands in for a symbol no library holds.
DisplayObjectPtr standIn(std::string_view symbol) {
    if (symbol == EXPANSION_INFO_PANEL) return infoPanel();
    // The fill is fully transparent, so only the yellow outline shows.
    if (symbol == EXPANSION_UI) return diamond(kBlockW, kBlockH, 0xFFFF66, 0, 0xFFFF66, 1);
    if (symbol == EXTEND_COVER) return diamond(kBlockW, kBlockH, 0x000000, 0);
    if (symbol == EXPANSION_COVER) {
        auto clip = std::make_shared<Clip>();
        clip->addFrame({diamond(kBlockW, kBlockH, 0x000000, 0.3)});
        return clip;
    }
    if (symbol == INVADED_COVER_ALLOWED) return diamond(kAreaW, kAreaH, 0x29EF5C, 0.4);
    if (symbol == INVADED_COVER_WITH_BORDER)
        return diamond(kAreaW, kAreaH, 0xE43838, 0.4, 0xE43838, 1);
    if (symbol == INVADED_COVER) return diamond(kAreaW, kAreaH, 0xE43838, 0.4);
    // An unknown name gives an empty container, not null, so `rasterize` can use the result
    // without a check.
    return std::make_shared<DisplayContainer>();
}

}  // namespace

DisplayObjectPtr create(std::string_view symbol) {
    const SymbolRegistry& art = SymbolRegistry::global();
    if (art.has(symbol))
        if (DisplayObjectPtr made = art.create(symbol)) return made;
    // Kept for the whole run: the error is logged on the first miss of a name, while later calls
    // still look in the registry and pick up art that has since been loaded.
    static std::set<std::string, std::less<>> told;
    if (told.insert(std::string(symbol)).second)
        log::error("land covers: no symbol \"" + std::string(symbol) +
                   "\" in the loaded art; a drawn stand-in shows");
    return standIn(symbol);
}

BitmapDataPtr rasterize(std::string_view symbol) {
    DisplayObjectPtr picture = create(symbol);
    const Rect b = picture->getBounds(picture.get());
    const int w = std::max(1, static_cast<int>(std::ceil(b.width)));
    const int h = std::max(1, static_cast<int>(std::ceil(b.height)));
    auto raster = BitmapData::create(w, h);
    // Moves the top left of the bounds to 0,0, so art that reaches into negative coordinates is
    // not cut off.
    raster->draw(*picture, Matrix{1, 0, 0, 1, -b.x, -b.y});
    return raster;
}

void hangCentred(DisplayObject& picture) {
    // Uses the width at the time of the call, so it must run again if the picture changes size:
    // 512 wide gives x -256.
    picture.setPosition(-picture.width() / 2, 0);
}

}  // namespace dvk::iso::cover_art

namespace dvk::iso {

LandCoverShared::~LandCoverShared() = default;

}  // namespace dvk::iso
