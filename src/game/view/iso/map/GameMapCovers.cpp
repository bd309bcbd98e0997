/*
 * Keeps the bought state of the home map's tiles and the covers lying on land not yet bought. A
 * layout pass walks the map cell by cell, marks bought cells, lays covers on the first pass, then
 * gives each listed cover a fresh shade and lifts the info panel above them. Buying a block marks
 * its tiles and runs the pass again. Disposing takes the covers down and lets the next pass lay
 * new ones. The frame and the panel outlive that.
 */
#include "game/view/iso/map/GameMapCovers.h"

#include <algorithm>

#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameMap.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "iso/IsoExpansionCover.h"
#include "iso/IsoExtendCover.h"
#include "iso/IsoStageConstants.h"
#include "iso/LandCoverArt.h"
#include "runtime/display/TextField.h"

namespace dvk {

using iso::IsoStageConstants;

namespace {

constexpr int kBlock = static_cast<int>(IsoStageConstants::EXPASION_GRID_WIDTH);
// The pass walks cells of 2 by 2 tiles; a block is 4 by 4 cells.
constexpr int kCell = 2;
constexpr int kCells = static_cast<int>(IsoStageConstants::TOTAL_GRID_WIDTH) / kCell;
// Cell indices that are multiples of this number lie on a block's edge.
constexpr int kCellsPerBlock = kBlock / kCell;

}  // namespace

GameMapCovers::GameMapCovers(GameMap& map) : map_(map) {}

GameMapCovers::~GameMapCovers() {
    // The stage lets its layers go on its own.
    for (const auto& cover : covers_) cover->dispose();
}

iso::IsoStage* GameMapCovers::coverStage() const {
    return map_.isoStage();
}

bool GameMapCovers::expansionTargetInfoIsShowing() const {
    auto* stage = dynamic_cast<GameIsoStage*>(map_.isoStage());
    return stage && stage->expansionTargetInfoIsShowing;
}

iso::IsoSprite* GameMapCovers::isoExpansionInfo() {
    return iso::IsoExtendCover::getExpansionInfo().get();
}

TextField* GameMapCovers::isoExpansionInfoText() {
    return iso::IsoExtendCover::getExpansionInfoText().get();
}

void GameMapCovers::changeIsoExpansionInfoText(const std::string& text) {
    if (TextField* field = isoExpansionInfoText()) field->setText(text);
}

// Null means no object manager or no such player, and the layout pass then treats the whole map as
// bought.
const Player* GameMapCovers::owner(bool home) const {
    if (!GameObjectManager::hasInstance()) return nullptr;
    GameObjectManager& models = GameObjectManager::getInstance();
    return home ? models.activePlayer() : models.neighborPlayer.get();
}

bool GameMapCovers::checkExpasioned(const GridPoint& o) const {
    const Player* player = owner(true);
    if (!player) return false;
    // One bought neighbour sharing a side is enough; diagonal blocks do not count. With blocks of
    // 8 tiles, origin (16, 8) tests (16, 16), (16, 0), (8, 8) and (24, 8).
    const GridPoint sides[] = {
        {o.x, o.y + kBlock}, {o.x, o.y - kBlock}, {o.x - kBlock, o.y}, {o.x + kBlock, o.y}};
    return std::any_of(std::begin(sides), std::end(sides),
                       [&](const GridPoint& p) { return player->checkPointInExpanedMapPoints(p); });
}

void GameMapCovers::createPlayerExpansionMapLayout(bool home) {
    // Remembered so that clearPlayerExpansionMapLayout() can repeat the pass for the same owner.
    home_ = home;
    iso::IsoStage* stage = coverStage();
    if (!frame_) {
        frame_ = std::make_shared<iso::IsoExpansionCover>(iso::cover_art::EXPANSION_UI);
        frame_->container()->setVisible(false);
    }
    // Leaving a map empties the layers: put the frame back each time.
    if (stage && !stage->moveGridCoverScene()->contains(frame_.get()))
        stage->addObject(frame_, IsoStageConstants::MOVE_TILE_OVERLAY_SCENE);

    const Player* player = owner(home);
    const bool layCovers = home && !coversMade_ && player;
    for (int i = 0; i < kCells; ++i)
        for (int n = 0; n < kCells; ++n) {
            const GridPoint origin(i * kCell, n * kCell);
            if (!player || player->checkPointInExpanedMapPoints(origin)) {
                // Only the unbought cell at a block's corner lays a cover, one for the whole
                // block: cell (4, 8) puts one at tile (8, 16), while cell (5, 8) puts none.
                markBought(origin, kCell);
            } else if (layCovers && i % kCellsPerBlock == 0 && n % kCellsPerBlock == 0) {
                auto cover = std::make_shared<iso::IsoExtendCover>(this);
                const iso::Pt3 corner = iso::Map::gridToIso(origin.x, origin.y);
                cover->moveTo(corner.x, corner.y, 0);
                cover->gridPoint = origin;
                addIsoExtendCover(cover, IsoStageConstants::OVERLAY_SCENE);
            }
        }
    // Set even when this pass laid nothing, for instance for a neighbour. Covers are laid again
    // only after dispose() resets it.
    coversMade_ = true;
    for (const auto& cover : covers_) pair(*cover);
    // Must follow the laying of covers, which share the overlay layer and would otherwise end up
    // above the panel.
    placeInfoPanel();
    if (stage) {
        stage->renderIsoFlooring();
        stage->expansionCoverScene()->render();
    }
}

// Each pass gives the cover a new ExpansionCover over its block, on the
// expansion-cover layer so that its fade is seen.
void GameMapCovers::pair(iso::IsoExtendCover& cover) {
    iso::IsoStage* stage = coverStage();
    // The shade of the previous pass leaves the stage before it is disposed, so shades do not pile
    // up over a block.
    if (cover.relationExpansinoCover) {
        if (stage) stage->removeObject(cover.relationExpansinoCover.get());
        cover.relationExpansinoCover->dispose();
    }
    auto shade = std::make_shared<iso::IsoExpansionCover>();
    shade->gridPoint = cover.gridPoint;
    shade->moveTo(cover.x(), cover.y(), 0);
    cover.relationExpansinoCover = shade;
    if (stage) stage->addObject(shade, IsoStageConstants::EXPASION_COVER_SCENE);
}

// On the overlay layer above the covers; hidden until a cover shows it.
void GameMapCovers::placeInfoPanel() {
    iso::IsoStage* stage = coverStage();
    auto info = iso::IsoExtendCover::getExpansionInfo();
    if (!stage) return;
    const auto& overlay = stage->overlayScene();
    const bool placed = overlay->contains(info.get());
    // The last child is on top, so nothing needs to move. Otherwise the panel is taken out and
    // added again at the end, keeping its visibility; only a newly placed panel is hidden.
    if (placed && overlay->children().back() == info) return;
    if (placed) {
        overlay->removeChild(info.get());
    } else {
        info->container()->setVisible(false);
    }
    stage->addObject(info, IsoStageConstants::OVERLAY_SCENE);
}

void GameMapCovers::clearPlayerExpansionMapLayout(const GridPoint& origin) {
    // Marks the tiles directly, without asking the player's list: origin (8, 16) covers x 8 to 15
    // and y 16 to 23. The block's cover stays listed until removeIsoExtendCover() takes it.
    markBought(origin, kBlock);
    createPlayerExpansionMapLayout(home_);
}

void GameMapCovers::markBought(const GridPoint& origin, int size) {
    // Tiles are only ever switched to bought here, and positions without a tile are skipped.
    for (int x = origin.x; x < origin.x + size; ++x)
        for (int y = origin.y; y < origin.y + size; ++y)
            if (iso::Tile* t = map_.getTileAt(x, y)) t->setExpaned(true);
}

void GameMapCovers::addIsoExtendCover(const std::shared_ptr<iso::IsoExtendCover>& cover,
                                      std::string_view layer) {
    if (!cover) return;
    if (iso::IsoStage* stage = coverStage()) stage->addObject(cover, layer);
    covers_.push_back(cover);
}

void GameMapCovers::removeIsoExtendCover(iso::IsoExtendCover* cover) {
    auto it = std::find_if(covers_.begin(), covers_.end(),
                           [cover](const auto& c) { return c.get() == cover; });
    // Holds a reference past the erase, since the list may own the last one and the cover is still
    // used below. A cover that is not listed is taken down all the same, which dispose() relies
    // on.
    std::shared_ptr<iso::IsoExtendCover> held;
    if (it != covers_.end()) {
        held = *it;
        covers_.erase(it);
    }
    if (!cover) return;
    iso::IsoStage* stage = coverStage();
    // The shade goes first because it is reached through the cover.
    if (auto& shade = cover->relationExpansinoCover) {
        if (stage) stage->removeObject(shade.get());
        shade->dispose();
        shade = nullptr;
    }
    if (stage) stage->removeObject(cover);
    cover->dispose();
}

void GameMapCovers::dispose() {
    // The list is moved to a local so that removeIsoExtendCover() cannot erase from the vector
    // being walked. The local also keeps each cover alive during its removal.
    auto covers = std::move(covers_);
    covers_.clear();
    for (const auto& cover : covers) removeIsoExtendCover(cover.get());
    coversMade_ = false;
}

}  // namespace dvk
