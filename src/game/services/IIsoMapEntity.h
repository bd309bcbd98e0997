#pragma once
// A map entity as tooltips, icons and loot hold it: its place in the world
// and on the grid, its skin key and its pointer flag. The iso engine's
// entities implement it.

#include <string>

namespace dvk {

class IIsoMapEntity {
public:
    virtual ~IIsoMapEntity() = default;
    // World position.
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual double z() const = 0;
    // Footprint corner and size in tiles.
    virtual int gridX() const = 0;
    virtual int gridY() const = 0;
    virtual int gridWidth() const = 0;
    virtual int gridLength() const = 0;
    virtual void moveToGrid(int x, int y) = 0;
    // The skin key; empty when none.
    virtual std::string cacheKey() const = 0;
    virtual bool isType(const std::string& text) const = 0;
    virtual std::string toString() const = 0;
    // The anchor of the skin; assetY is also the box height.
    virtual double assetX() const = 0;
    virtual double assetY() const = 0;
    // Where the entity is on the screen, for overlays placed over it.
    virtual double currentScreenX() const = 0;
    virtual double currentScreenY() const = 0;
    virtual bool isInViewableArea() const = 0;
    virtual bool mouseEnabled() const = 0;
    virtual void setMouseEvents(bool on) = 0;
    virtual bool isWalkable() const = 0;
    virtual bool isBuildable() const = 0;
    virtual bool isDrivable() const = 0;
};

}  // namespace dvk
