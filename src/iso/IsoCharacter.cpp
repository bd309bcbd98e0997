/*
 * Walks a character tile by tile along a path kept in reverse: the goal's end is at the front of
 * path_ and the next tile at its back, so a step is a pop_back. walkToGrid checks the request and
 * solves the path, then calculateNextMovement takes one tile and hands it to travelToGrid, or
 * plans a detour when that tile is blocked. onAddedToMap must run before a walk, because it makes
 * the path finder. Each step also renews the set of faded objects, held by weak pointers so that
 * they may go away meanwhile.
 */
#include "iso/IsoCharacter.h"

#include <cmath>

#include "iso/IsoCharacterActions.h"
#include "iso/IsoMovableEntityEvent.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "runtime/Log.h"
#include "utils/Collision.h"

namespace dvk::iso {

namespace {
int nextCharacterId = 1;

std::string pointText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}
}  // namespace

IsoCharacter::IsoCharacter(std::string cacheKey)
    : IsoMovableEntity(std::move(cacheKey)), objectId_(nextCharacterId++) {
    setGridWidth(1);
    setGridLength(1);
    setSize(32, 32, 32);
    setActionAndDirection(IsoCharacterActions::IDLE, "S");
}

IsoCharacter::~IsoCharacter() = default;

std::string IsoCharacter::areaId() const {
    return map() ? map()->id() : std::string();
}

void IsoCharacter::onAddedToMap() {
    Map* m = map();
    pathFinder_ = std::make_unique<astar::AStar>(*m);
}

// The idle action is set before the base stop, so whoever hears STOP already finds the character
// idle.
void IsoCharacter::stop() {
    setAction(IsoCharacterActions::IDLE);
    IsoMovableEntity::stop();
}

void IsoCharacter::startMovingTowardTile(Tile* tile) {
    if (!tile) {
        log::error(toString() + " was asked to move toward no tile");
        return;
    }
    walkToGrid(tile->gridX(), tile->gridY());
}

void IsoCharacter::walkToGrid(int x, int y) {
    if (gridX() == x && gridY() == y) {
        log::info(toString() + " was asked to walk to current position = " + pointText(x, y));
        stop();
        return;
    }
    Map* m = map();
    if (!m || !pathFinder_) {
        log::error(toString() + " was asked to walk to " + pointText(x, y) + " without a map");
        return;
    }
    const int current = m->getTileIndex(gridX(), gridY());
    const int target = m->getTileIndex(x, y);
    // A negative index marks a position off the map. Refusing here leaves the former path_ and
    // pathGoal_ as they were.
    if (current < 0 || target < 0) {
        log::error(toString() + " was asked to walk from " + pointText(gridX(), gridY()) + " to " +
                   pointText(x, y) + ", which is not a way on the map (area = " + areaId() +
                   "); refused");
        return;
    }
    Tile* here = m->getTile(current);
    pathGoal_ = m->getTile(target);
    path_ = pathFinder_->solve(current, target);
    // A blocked tile that the character itself owns does not count as standing inside an object.
    if (!m->isTileWalkable(gridX(), gridY()) && here->owner() != this) {
        // Standing inside an object: step out onto the first walkable tile.
        std::vector<int> way = path_;
        // The search eats the tiles it tries, so it works on a copy of the path.
        Tile* out = findNextWalkableTile(way);
        if (!out) {
            // Solved from the target, this list has the character's end at its front, so the loop
            // tries the tiles nearest to the character first.
            std::vector<int> back = pathFinder_->solve(target, current);
            for (int index : back) {
                Tile* t = m->getTile(index);
                if (t && t->isWalkable()) {
                    out = t;
                    break;
                }
            }
        }
        if (!out) {
            log::error(
                "Completely failed at trying to find a path between tiles where distance "
                "apart = " +
                std::to_string(static_cast<int>(here->getDistanceToTile(*pathGoal_))) +
                ", area = " + areaId());
            stop();
            return;
        }
        moveToGrid(out->gridX(), out->gridY());
        path_ = pathFinder_->solve(out->index, target);
    }
    // The refusals above return before this point and send no START. An empty path still sends it,
    // and nextMovement then stops at once.
    clearTiles();
    dispatch(IsoMovableEntityEvent::START);
    setAction(IsoCharacterActions::WALK);
    nextMovement();
}

void IsoCharacter::nextMovement() {
    calculateNextMovement(false);
}

void IsoCharacter::unfade() {
    for (auto& w : faded_)
        if (auto d = w.lock()) d->setAlpha(1);
    faded_.clear();
}

// Looks at the character's own tile and the three next to it with higher x or y: at (4, 7) these
// are (4, 7), (5, 8), (4, 8) and (5, 7). Earlier fades are undone first, so an object the
// character has left turns opaque again.
void IsoCharacter::fadeHidingObjects() {
    unfade();
    Map* m = map();
    if (!m) return;
    const int x = gridX(), y = gridY();
    const int around[4][2] = {{x, y}, {x + 1, y + 1}, {x, y + 1}, {x + 1, y}};
    for (const auto& p : around) {
        Tile* t = m->getTileAt(p[0], p[1]);
        IsoMapEntity* owner = t ? t->owner() : nullptr;
        if (!owner || owner == this) continue;
        // Only what covers some of the character's pixels hides it.
        if (!utils::Collision::getCollision(*owner->spritesContainer(), *spritesContainer()))
            continue;
        // An overlapping road ends the search: it is not faded itself, and the tiles later in the
        // list are not looked at.
        if (owner->isRoad()) break;
        owner->spritesContainer()->setAlpha(0.5);
        faded_.push_back(owner->spritesContainer());
    }
}

Tile* IsoCharacter::findNextWalkableTile(std::vector<int>& path) const {
    Map* m = map();
    if (!m || path.empty()) return nullptr;
    Tile* t = nullptr;
    while (!path.empty()) {
        t = m->getTile(path.back());
        path.pop_back();
        if (t && t->isWalkable()) return t;
    }
    return nullptr;
}

void IsoCharacter::calculateNextMovement(bool retry) {
    fadeHidingObjects();
    Map* m = map();
    if (path_.empty() || !m) {
        stop();
        return;
    }
    Tile* next = m->getTile(path_.back());
    path_.pop_back();
    if (next && next->isWalkable()) {
        travelToGrid(next->gridX(), next->gridY());
        return;
    }
    // The next tile is blocked, so aim for the first walkable one beyond it; the blocked tiles in
    // between are dropped from path_.
    Tile* replacement = findNextWalkableTile(path_);
    const int here = m->getTileIndex(gridX(), gridY());
    if (!replacement || here < 0) {
        log::info("No replacement tile found, so stopping!");
        stop();
        return;
    }
    astar::AStar detour(*m);
    std::vector<int> way = detour.solve(here, replacement->index);
    // Added at the back, the detour is walked before the rest: a rest of {9, 8} and a detour of
    // {7, 6} give the steps 6, 7, 8, 9.
    path_.insert(path_.end(), way.begin(), way.end());
    // A second blocked tile within the same step ends the walk, which limits the recursion to one
    // level.
    if (retry) {
        log::error("Potentially dangerous recursion detected, so stopping character (area = " +
                   areaId() + ")");
        stop();
        return;
    }
    calculateNextMovement(true);
}

void IsoCharacter::doPause() {
    IsoMovableEntity::doPause();
    // The direction must be kept before the next line turns the character to "S"; doResume reads
    // it back.
    resumeDirection_ = direction();
    setActionAndDirection(IsoCharacterActions::IDLE, "S");
}

void IsoCharacter::doResume() {
    setActionAndDirection(IsoCharacterActions::WALK, resumeDirection_.value_or("S"));
    resumeDirection_.reset();
    IsoMovableEntity::doResume();
}

std::string IsoCharacter::toString() const {
    // Drops the first character of the base text, so that both parts share one opening bracket.
    return "[IsoCharacter #" + std::to_string(objectId_) + ": " +
           IsoMovableEntity::toString().substr(1);
}

void IsoCharacter::dispose() {
    log::debug(toString() + " dispose");
    // The faded objects can outlive the character and would otherwise stay half transparent.
    unfade();
    pathFinder_.reset();
    IsoMovableEntity::dispose();
}

}  // namespace dvk::iso
