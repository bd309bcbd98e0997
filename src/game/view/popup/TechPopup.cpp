/*
 * Lays out a fixed grid of TechPanel cells and deals the techs of one tab into it. The cells are
 * stored row by row and the techs are sorted by id, then a single forward walk offers each tech to
 * the next cells until one accepts it through TechPanel::refresh. A cell that refuses hides
 * itself, which is how unused places disappear.
 */
#include "game/view/popup/TechPopup.h"

#include <algorithm>

#include "game/model/Tech.h"
#include "game/model/player/GameObjectManager.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/popup/PopupManager.h"

namespace dvk {

namespace {

constexpr double kCellsX = 150, kCellsY = 66, kCellW = 150, kCellH = 92, kGap = 8;
constexpr std::int32_t kTab = 1;

}  // namespace

std::shared_ptr<TechPopup> TechPopup::open() {
    auto screen = Popup::create<TechPopup>();
    PopupManager::instance().addPopup(screen);
    return screen;
}

TechPopup::TechPopup() : GeneralPopup(-1, -1, ART) {}

void TechPopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    titleText().setText(AppConfig::text.getText("Tech"));
    for (int r = 1; r <= kRows; ++r) artChild<Clip>("tech" + std::to_string(r))->gotoAndStop(1);
    artChild<Clip>("Tab1")->gotoAndStop(2);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto cell = std::make_shared<TechPanel>(r + 1);
            // Counting from 0, row 1 and column 2 lie at x = 150 + 2 * 158 = 466 and y = 66 + 100
            // = 166.
            cell->setPosition(kCellsX + c * (kCellW + kGap), kCellsY + r * (kCellH + kGap));
            _currentlyMC->addChild(cell);
            cells_.push_back(cell);
        }
    std::vector<const Tech*> techs;
    for (const auto& [key, tech] : GameObjectManager::getInstance().techMap())
        if (tech->type == kTab) techs.push_back(tech);
    // The id order decides which column of its row a tech gets.
    std::sort(techs.begin(), techs.end(),
              [](const Tech* a, const Tech* b) { return a->id < b->id; });
    // Each tech goes to the next cell of its row; the cells passed on the
    // way are hidden.
    std::size_t at = 0;
    for (const Tech* tech : techs) {
        // With `at` at 1, a tech of unlock level 15 is refused by cells 1 and 2 of the first row
        // and taken by cell 3. The walk does not go back, so a tech can only land at `at` or
        // later.
        std::size_t cell = at;
        while (cell < cells_.size() && !cells_[cell]->refresh(*tech)) ++cell;
        if (cell == cells_.size()) {
            GameLog::printError("tech screen: tech ", tech->id, " of unlock level ",
                                tech->unlock_level, " finds no cell of its row; not shown");
            // The cells the failed walk hid stay for the techs after it.
            for (std::size_t i = at; i < cells_.size(); ++i) cells_[i]->setVisible(true);
            continue;
        }
        at = cell + 1;
    }
}

void TechPopup::dispose() {
    // Each cell drops its tech, listener and tween before the base class takes the screen down.
    for (const auto& cell : cells_) cell->dispose();
    GeneralPopup::dispose();
}

}  // namespace dvk
