/*
 * Makes an empty status bar as wide as the stage and, separately, formats the player's figures
 * into the line of text for it; the caller joins the two.
 */
#include "game/view/PlaceholderHomeView.h"

namespace dvk {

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

// An empty name becomes "Player", so with level 3 the line starts `Player  ·  Level 3`, followed
// by the amounts in fixed order.
std::string PlaceholderHomeView::statusText(const PlayerSummary& p) {
    return (p.name.empty() ? std::string("Player") : p.name) + "  \u00b7  Level " +
           std::to_string(p.level) + "  \u00b7  Coins " + std::to_string(p.coin) +
           "  \u00b7  Wood " + std::to_string(p.wood) + "  \u00b7  Essence " +
           std::to_string(p.essence) + "  \u00b7  Points " + std::to_string(p.points) +
           "  \u00b7  Energy " + std::to_string(p.energy);
}

}  // namespace dvk
