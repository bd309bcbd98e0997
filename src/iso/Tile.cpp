/*
 * Keeps a tile's walk, drive and build properties in step with its owner. Setting an owner ends in
 * refresh, which copies them from the entity, or takes the defaults of a free tile, and then
 * writes the walk cell the map bound to it. setOwner accepts a second occupant only for a pet
 * together with a prop that lets pets stand on it.
 */
#include "iso/Tile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "astar/IAStarGraph.h"
#include "iso/IsoMapEntity.h"

namespace dvk::iso {

using Role = IsoMapEntity::TileRole;

void Tile::setOwner(IsoMapEntity* e) {
    // A hero never becomes owner, and a sea prop is passed over where isSea is 0 or more; both
    // return without a throw.
    if (e && e->tileRole() == Role::Hero) return;
    if (e && e->tileRole() == Role::SeaProp && isSea >= 0) return;
    IsoMapEntity* o = owner_;
    if (o && e && o != e) {
        if (o->tileRole() == Role::PlayerProp) {
            // The prop stays owner, so the tile keeps the prop's properties. With the upper place
            // already taken, control falls through to the throw.
            if (e->tileRole() == Role::PlayerPet && o->canPlacePet() && !uper_) {
                uper_ = e;
                return;
            }
        } else if (e->tileRole() == Role::PlayerProp && e->canPlacePet() &&
                   o->tileRole() == Role::PlayerPet) {
            // The pet came first here: it moves to the upper place if that is free, and the prop
            // becomes owner.
            if (!uper_) uper_ = o;
            owner_ = e;
            refresh();
            return;
        }
        throw std::runtime_error(e->cacheKey() + " can't take ownership over tile " + toString() +
                                 " because it is already owned by " + o->cacheKey());
    }
    owner_ = e;
    refresh();
}

void Tile::refresh() {
    if (owner_) {
        isDrivable_ = owner_->isDrivable();
        isWalkable_ = owner_->isWalkable();
        isBuildable_ = owner_->isBuildable();
        walkWeight_ = owner_->walkWeight();
        owner_->setInExpandedArea(expaned_);
    } else {
        isDrivable_ = false;
        isWalkable_ = true;
        isBuildable_ = true;
        walkWeight_ = 0;
    }
    writeWalkCell();
}

// Holds until the next refresh, which puts back the owner's weight, or 0 without an owner.
void Tile::setWalkWeight(int weight) {
    walkWeight_ = weight;
    writeWalkCell();
}

// The cell is not owned and must stay in place while bound. Binding writes it at once, so it
// starts out current.
void Tile::bindWalkCell(std::uint8_t* cell) {
    walkCell_ = cell;
    writeWalkCell();
}

void Tile::writeWalkCell() const {
    if (walkCell_) *walkCell_ = astar::WalkCell::make(isWalkable_, walkWeight_);
}

void Tile::addDefencer(IsoMapEntity* pet) {
    if (std::find(defencers.begin(), defencers.end(), pet) == defencers.end())
        defencers.push_back(pet);
}

void Tile::setExpaned(bool v) {
    expaned_ = v;
    if (owner_) owner_->setInExpandedArea(v);
}

// Straight-line distance in cells: from (1, 2) to (4, 6) it is 5.
double Tile::getDistanceTo(int x, int y) const {
    return std::hypot(double(x - gridX_), double(y - gridY_));
}

std::string Tile::toString() const {
    return "[Tile" + std::to_string(index) + ": (" + std::to_string(gridX_) + ", " +
           std::to_string(gridY_) + ")]";
}

void Tile::dispose() {
    owner_ = nullptr;
    uper_ = nullptr;
    isSea = -1;
    expaned_ = false;
    isLand_ = true;
}

}  // namespace dvk::iso
