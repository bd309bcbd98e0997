// Where a new object may start on the home map, and the footprint cover
// that tells whether a dragged object may stand where it is.
#include <exception>
#include <string>

#include "game/view/iso/map/GameMap.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk {

namespace {

// The scan of free starting tiles and its answer when none is free.
constexpr int kIdleFirst = 7, kIdleLast = 23;
// This is handed back without passing the fits test, so a caller cannot take it as proof that the
// tile is free or even on the map.
const GridPoint kIdleFallback{10, 10};
constexpr int kFreeFrame = 1, kBlockedFrame = 2;

// A missing tile counts as not occupied here, so callers that need a real tile must test for null
// themselves.
bool occupied(const iso::Tile* t) {
    return t && (t->owner() || t->uper());
}

// Offsets count from 0 and clip names from 1: offset (0, 2) gives "grid_1_3".
std::string cellName(int x, int y) {
    return "grid_" + std::to_string(x + 1) + "_" + std::to_string(y + 1);
}

}  // namespace

// Three passes cover x and y from 0 to 23 without testing a start twice: first the square from 7
// to 23, then the columns below x 7, then the rows below y 7. Within a pass y runs fastest, and
// the first fit wins.
GridPoint GameMap::getIdleGridPoint(int width, int length) const {
    // A footprint tile on the map must be bought land with nothing on it;
    // tiles past the edge do not count against it.
    auto fits = [&](int x, int y) {
        const iso::Tile* first = getTileAt(x, y);
        // The starting tile must exist, while the loop below lets missing tiles pass; without this
        // test a start off the map would fit.
        if (!first || occupied(first) || !first->expaned()) return false;
        for (int dx = 0; dx < width; ++dx)
            for (int dy = 0; dy < length; ++dy) {
                const iso::Tile* t = getTileAt(x + dx, y + dy);
                if (t && (occupied(t) || !t->expaned())) return false;
            }
        return true;
    };
    for (int x = kIdleFirst; x <= kIdleLast; ++x)
        for (int y = kIdleFirst; y <= kIdleLast; ++y)
            if (fits(x, y)) return {x, y};
    // The bought land may lie before the usual start.
    for (int x = 0; x < kIdleFirst; ++x)
        for (int y = 0; y <= kIdleLast; ++y)
            if (fits(x, y)) return {x, y};
    for (int x = kIdleFirst; x <= kIdleLast; ++x)
        for (int y = 0; y < kIdleFirst; ++y)
            if (fits(x, y)) return {x, y};
    return kIdleFallback;
}

// Tests one footprint tile. A tile the entity already owns passes before the sea test, so an
// object can always be put back where it stands.
bool GameMap::cellFree(const iso::IsoMapEntity& entity, int x, int y) const {
    const iso::Tile* t = getTileAt(x, y);
    if (!t || !t->expaned()) return false;
    if (t->owner() == &entity) return true;
    const bool dry = t->isSea < 0;
    if (entity.isPet()) {
        if (!dry) return false;
        if (!t->owner()) return true;
        // A pet may share a road tile, provided no other object sits in the tile's upper slot.
        return t->owner()->isRoad() && (!t->uper() || t->uper() == &entity);
    }
    return dry && !t->owner();
}

bool GameMap::addIsoMoveCover(iso::IsoMapEntity& entity, const iso::Pt3& world,
                              const GridPoint& at) {
    // One cover sprite serves the whole drag, and only its art and position change with each call.
    if (!moveCover_) moveCover_ = std::make_shared<iso::IsoSprite>();
    const std::string name = "Move_Cover_" + std::to_string(entity.gridWidth()) + "_" +
                             std::to_string(entity.gridLength());
    auto art = std::dynamic_pointer_cast<DisplayContainer>(SymbolRegistry::global().create(name));
    std::vector<DisplayObjectPtr> sprites;
    if (art) sprites.push_back(art);
    moveCover_->setSprites(std::move(sprites));
    if (iso::IsoStage* stage = isoStage()) {
        // Calls repeat while the object is dragged, so the sprite joins the scene only when it is
        // not there yet.
        if (!stage->movableHoverScene()->contains(moveCover_.get()))
            stage->addObject(moveCover_, iso::IsoStageConstants::MOVABLE_HOVER_SCENE);
        stage->markMoveGridCoverSceneDirty();
    }
    moveCover_->moveTo(world.x, world.y, world.z);
    if (!art) {
        log::error("GameMap: no footprint cover \"" + name + "\"; the place counts as blocked");
        return false;
    }

    // The clips are gathered with y running fastest, and the next loop counts through them in the
    // same order. In a 2 by 3 footprint the tile (1, 0) is index 3 in both.
    std::vector<ClipPtr> cells;
    for (int x = 0; x < entity.gridWidth(); ++x)
        for (int y = 0; y < entity.gridLength(); ++y) {
            cells.push_back(art->getChild<Clip>(cellName(x, y)));
            if (cells.back()) cells.back()->gotoAndStop(kFreeFrame);
        }
    bool ok = true;
    std::size_t cell = 0;
    for (int x = 0; x < entity.gridWidth(); ++x)
        for (int y = 0; y < entity.gridLength(); ++y, ++cell) {
            bool free = false;
            try {
                // A cover without a clip for this tile blocks the place, as does an exception from
                // the test.
                free = cells[cell] && cellFree(entity, at.x + x, at.y + y);
            } catch (const std::exception& e) {
                log::error(std::string("GameMap: footprint test failed: ") + e.what());
            }
            ok = ok && free;
        }
    // One bad tile turns the whole footprint to the blocked frame, including the tiles that are
    // free.
    if (!ok)
        for (const auto& c : cells)
            if (c) c->gotoAndStop(kBlockedFrame);
    return ok;
}

// Dropping the sprite as well makes the next addIsoMoveCover start with a new one and add it to
// the scene again.
void GameMap::hideIsoMoveCover() {
    if (!moveCover_) return;
    if (iso::IsoStage* stage = isoStage()) {
        stage->removeObject(moveCover_.get(), false);
        stage->markMoveGridCoverSceneDirty();
    }
    moveCover_.reset();
}

}  // namespace dvk
