#pragma once
// The base of what stands on the tile map. Tiles ask an entity what kind it
// is for their occupancy rules and take over its walking properties; the
// map-object kinds answer through the overrides.

#include <string>

#include "runtime/iso/IsoSprite.h"

namespace dvk::iso {

class Map;
class IsoStage;

class IsoMapEntity : public IsoSprite {
public:
    // What the tile occupancy rules need to tell apart.
    enum class TileRole {
        Plain,       // any other entity
        Hero,        // never owns a tile
        SeaProp,     // a prop of type 2: owns no sea tile
        PlayerProp,  // a player's prop view (roads accept pets)
        PlayerPet,   // a player's pet view
    };

    virtual TileRole tileRole() const { return TileRole::Plain; }
    virtual bool canPlacePet() const { return false; }
    virtual std::string cacheKey() const { return cacheKey_; }
    void setCacheKey(std::string k) { cacheKey_ = std::move(k); }

    virtual bool isWalkable() const { return true; }
    virtual bool isBuildable() const { return true; }
    virtual bool isDrivable() const { return false; }
    virtual int walkWeight() const { return 0; }
    bool inExpandedArea() const { return inExpandedArea_; }
    virtual void setInExpandedArea(bool v) { inExpandedArea_ = v; }

    // Where the stage and map put it.
    const std::string& scene() const { return scene_; }
    void setScene(std::string s) { scene_ = std::move(s); }
    IsoStage* isoStage() const { return stage_; }
    void setIsoStage(IsoStage* s) { stage_ = s; }
    Map* map() const { return map_; }
    virtual void setMap(Map* m) { map_ = m; }

    // Footprint on the grid; the depth key of the square sorter reads it.
    int gridX() const { return gridX_; }
    int gridY() const { return gridY_; }
    int gridWidth() const { return gridWidth_; }
    int gridLength() const { return gridLength_; }
    void setGrid(int x, int y, int width, int length) {
        gridX_ = x;
        gridY_ = y;
        gridWidth_ = width;
        gridLength_ = length;
    }
    bool isBeingMoved() const { return beingMoved_; }
    void setBeingMoved(bool v) { beingMoved_ = v; }
    // Skinned entities ask the main layer for a full sort when invalidated;
    // garbage does not.
    virtual bool isStaticEntity() const { return false; }
    virtual bool isGarbage() const { return false; }

    virtual void dispose() { disposed_ = true; }
    bool disposed() const { return disposed_; }

private:
    std::string cacheKey_, scene_;
    IsoStage* stage_ = nullptr;
    Map* map_ = nullptr;
    int gridX_ = 0, gridY_ = 0, gridWidth_ = 1, gridLength_ = 1;
    bool inExpandedArea_ = false, disposed_ = false, beingMoved_ = false;
};

}  // namespace dvk::iso
