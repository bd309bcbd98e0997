#include "game/view/PlaceholderHomeView.h"

#include "runtime/display/Shape.h"

namespace dvk {

SpritePtr PlaceholderHomeView::makeGround(double stageWidth, double stageHeight) {
    auto ground = std::make_shared<Sprite>();
    ground->setName("homeGround");
    ground->graphics().beginGradientFill({{0, 0x2E5A2A, 1}, {1, 0x18331A, 1}}, Point{0, 0},
                                         Point{0, stageHeight});
    ground->graphics().drawRect(0, 0, stageWidth, stageHeight);
    ground->graphics().endFill();
    auto tiles = std::make_shared<Shape>();
    Graphics& g = tiles->graphics();
    const double ox = stageWidth / 2, oy = (stageHeight - GRID * TILE_H) / 2;
    for (int x = 0; x < GRID; ++x) {
        for (int y = 0; y < GRID; ++y) {
            double cx = ox + (x - y) * TILE_W / 2, cy = oy + (x + y) * TILE_H / 2;
            bool even = ((x / 8) + (y / 8)) % 2 == 0;
            g.lineStyle(1, 0x3F7A38, 0.6);
            g.beginFill(even ? 0x6BA34E : 0x5E9545);
            g.drawPolygon({{cx, cy},
                           {cx + TILE_W / 2, cy + TILE_H / 2},
                           {cx, cy + TILE_H},
                           {cx - TILE_W / 2, cy + TILE_H / 2}});
            g.endFill();
        }
    }
    ground->addChild(tiles);
    return ground;
}

std::shared_ptr<TextField> PlaceholderHomeView::makeStatusBar(double stageWidth) {
    auto bar = std::make_shared<TextField>();
    bar->setName("statusBar");
    TextFormat f;
    f.size = 18;
    f.bold = true;
    f.color = 0xFFF3C4;
    f.align = TextAlign::Center;
    bar->setFormat(f);
    bar->setBackground(true, 0x3A220C);
    bar->setSelectable(false);
    bar->setMouseEnabled(false);
    bar->setBoxSize(stageWidth, 34);
    return bar;
}

std::string PlaceholderHomeView::statusText(const PlayerSummary& p) {
    return (p.name.empty() ? std::string("Player") : p.name) + "  \u00b7  Level " +
           std::to_string(p.level) + "  \u00b7  Coins " + std::to_string(p.coin) +
           "  \u00b7  Wood " + std::to_string(p.wood) + "  \u00b7  Essence " +
           std::to_string(p.essence) + "  \u00b7  Points " + std::to_string(p.points) +
           "  \u00b7  Energy " + std::to_string(p.energy);
}

}  // namespace dvk
