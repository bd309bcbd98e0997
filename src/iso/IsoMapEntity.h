#pragma once
// The base of what stands on the tile map: grid position and footprint, the
// tiles it takes, its facing, its life on the map as events, and the looks
// the map switches on it (hover glow, invasion glows, darkening outside the
// bought land, half transparency while carried or queued for work).
//
// The picture is the sprites container, the only display object the iso
// sprite shows; skins put their pictures into it (IsoStaticEntity).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/IIsoMapEntity.h"
#include "iso/GridPoint.h"
#include "iso/IDisposable.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk {
class MouseEvent;
}

namespace dvk::iso {

class Map;
class IsoStage;
class Tile;

class IsoMapEntity : public IsoSprite,
                     public EventDispatcher,
                     public IIsoMapEntity,
                     public IDisposable {
public:
    // What the tile occupancy rules need to tell apart.
    enum class TileRole {
        Plain,       // any other entity
        Hero,        // never owns a tile
        SeaProp,     // a prop of type 2: owns no sea tile
        PlayerProp,  // a player's prop view (roads accept pets)
        PlayerPet,   // a player's pet view
    };
    // Coordinates above this are refused for tiles.
    static constexpr int kMaxGrid = 200;
    // The footprint walks stop after this many tiles.
    static constexpr int kMaxTileVisits = 95000;

    explicit IsoMapEntity(std::string cacheKey = {});
    ~IsoMapEntity() override;

    virtual TileRole tileRole() const { return TileRole::Plain; }
    virtual bool canPlacePet() const { return false; }
    // Roads and walls never animate and never glow as invaded.
    virtual bool isRoad() const { return false; }
    virtual bool isWall() const { return false; }
    std::string cacheKey() const override { return cacheKey_; }
    void setCacheKey(std::string k) { cacheKey_ = std::move(k); }

    // --- IIsoMapEntity
    double x() const override { return IsoSprite::x(); }
    double y() const override { return IsoSprite::y(); }
    double z() const override { return IsoSprite::z(); }
    int gridX() const override { return gridX_; }
    int gridY() const override { return gridY_; }
    int gridWidth() const override { return gridWidth_; }
    int gridLength() const override { return gridLength_; }
    void moveToGrid(int x, int y) override;
    bool isType(const std::string& text) const override;
    std::string toString() const override;
    double assetX() const override { return assetX_; }
    double assetY() const override { return assetY_; }
    void setAssetX(double v) { assetX_ = v; }
    void setAssetY(double v) { assetY_ = v; }
    double currentScreenX() const override;
    double currentScreenY() const override;
    double currentScreenHeight() const;
    bool isInViewableArea() const override;
    bool mouseEnabled() const override { return mouseEnabled_; }
    void setMouseEvents(bool on) override;
    bool isWalkable() const override { return true; }
    bool isBuildable() const override { return true; }
    bool isDrivable() const override { return false; }
    virtual int walkWeight() const { return 0; }

    // --- placement
    GridPoint gridPoint() const { return {gridX_, gridY_}; }
    // Stores the point, re-takes the tiles when on a map, moves the sprite
    // and sends MOVE.
    virtual void setGridPoint(const GridPoint& p);
    // Plain stores (no tiles, no move).
    void setGridX(int x);
    void setGridY(int y);
    void setGridWidth(int w) { gridWidth_ = w; }
    void setGridLength(int l) { gridLength_ = l; }
    // Footprint corner and size at once, without tiles or moves.
    void setGrid(int x, int y, int width, int length) {
        gridX_ = x;
        gridY_ = y;
        gridWidth_ = width;
        gridLength_ = length;
    }
    std::vector<Tile*> tiles() const { return tiles_; }
    bool hitTestGridPoint(const GridPoint& p) const;
    // The world centre of the footprint.
    Pt3 centerPoint() const;

    // Releases the held tiles and takes those of the footprint (on a map).
    void initTiles();
    virtual void clearTiles();
    virtual void setMapTileOwnership();

    // --- facing
    const std::string& direction() const { return direction_; }
    // Stores the facing and sends CHANGE_DIRECTION (also when unchanged).
    virtual void setDirection(const std::string& d);

    // --- where the map and the stage put it
    const std::string& scene() const { return scene_; }
    void setScene(std::string s);
    IsoStage* isoStage() const { return stage_; }
    void setIsoStage(IsoStage* s);
    Map* map() const { return map_; }
    // None is ignored: the link stays until the entity is disposed.
    virtual void setMap(Map* m);
    void forgetMap() { map_ = nullptr; }

    // --- picture
    const std::shared_ptr<DisplayContainer>& spritesContainer() const { return spritesContainer_; }
    // The skin picture that glows and hit tests act on (none until skinned).
    const DisplayObjectPtr& displayObject() const { return displayObject_; }
    void setDisplayObject(DisplayObjectPtr d) { displayObject_ = std::move(d); }
    // Replaces the children of the sprites container.
    void setSprites(std::vector<DisplayObjectPtr> sprites);
    const std::vector<DisplayObjectPtr>& sprites() const { return spriteList_; }
    // Pictures that move with the entity above its skin and outlive skin
    // changes (a tip beside it); attaching one twice keeps one.
    void attachOverlay(const DisplayObjectPtr& overlay);
    void detachOverlay(const DisplayObject* overlay);

    // --- pointer and looks
    bool isOver() const { return isOver_; }
    void setIsOver(bool v) { isOver_ = v; }
    // Hit-tests the skin bitmap at the stage's pointer; keeps the answer.
    bool isOverMyContent();
    bool isBeingMoved() const { return beingMoved_; }
    void setBeingMoved(bool v);
    bool inWorkOrder() const { return inWorkOrder_; }
    void setInWorkOrder(bool v);
    bool isSpecialThing() const { return specialThing_; }
    void setIsSpecialThing(bool v) { specialThing_ = v; }

    virtual void highLighted(bool on);
    void doHighLighted(bool on) { onHighLighted(on); }
    void invadedLighted();
    void invadingLighted();
    void beDefensedLighted();
    void helpedLighted(bool on);
    void clearInvadedLighted();
    void clearBeDefensedLighted();
    const std::string& invadingUser() const { return invadingUser_; }
    void setInvadingUser(const std::string& uid);
    bool isInvaded() const { return !invadingUser_.empty(); }
    // Pulses the picture's alpha while on.
    void flicker(bool on);

    // The first held tile's expanded flag (the last one a tile gave when it
    // holds none); the tiles call the setter.
    bool inExpandedArea() const;
    virtual void setInExpandedArea(bool v);

    // A press and a near release on the entity (mouse picking); each view
    // decides what it does.
    virtual void onClick(const MouseEvent& /*release*/) {}

    virtual std::string getHoverTipText() const { return {}; }
    void showHoverTip();

    // --- what is drawn over it
    // Pixels two pictures must share for one to count as above the other.
    static constexpr double OVERLAP_MINIMUM = 1000;
    // The map entities after it in its layer's drawing order whose pictures
    // overlap its own by more than OVERLAP_MINIMUM square pixels; none
    // outside a layer. Worked out once and kept until cleared.
    virtual std::vector<std::shared_ptr<IsoMapEntity>> getObjectsAboveInScene();
    virtual void clearCacheForObjectsAboveInScene() { objectsAbove_.reset(); }
    // The sea marker of the map's tile where it stands (-1, land, without one).
    int isSea() const;

    // Skinned entities ask the main layer for a full sort when invalidated;
    // garbage does not.
    virtual bool isStaticEntity() const { return false; }
    virtual bool isGarbage() const { return false; }
    virtual bool isPet() const { return false; }

    // Forgets the stage, releases the tiles and the invading user, and
    // stops hearing its own events.
    void dispose() override;
    bool disposed() const { return disposed_; }

protected:
    virtual void onAddedToMap() {}
    virtual void onAddedToIsoStage() {}
    virtual void onHighLighted(bool on);
    virtual void onExpandedAreaChange(bool on);
    void setFilterOnPicture(std::optional<Filter> f);
    std::vector<std::shared_ptr<IsoMapEntity>> calculateObjectsAboveInScene() const;
    bool objectsAboveKnown() const { return objectsAbove_.has_value(); }
    // Stores the facing without announcing it.
    void storeDirection(const std::string& d) { direction_ = d; }

private:
    std::string cacheKey_, scene_, direction_ = "SE", invadingUser_;
    IsoStage* stage_ = nullptr;
    Map* map_ = nullptr;
    int gridX_ = -1, gridY_ = -1, gridWidth_ = 0, gridLength_ = 0;
    double assetX_ = 0, assetY_ = 0;
    std::vector<Tile*> tiles_;
    // Held weakly: the layer owns them.
    std::optional<std::vector<std::weak_ptr<IsoMapEntity>>> objectsAbove_;
    std::shared_ptr<DisplayContainer> spritesContainer_;
    std::vector<DisplayObjectPtr> overlays_;
    void showOverlays();
    std::vector<DisplayObjectPtr> spriteList_;
    DisplayObjectPtr displayObject_;
    bool mouseEnabled_ = false, isOver_ = false, beingMoved_ = false, inWorkOrder_ = false;
    bool specialThing_ = false, inExpandedAreaFlag_ = false, disposed_ = false;
    bool flickering_ = false;
    ListenerGroup own_;
    void logInvalidPoint(const std::string& setter) const;
    void flickerTo(double alpha);
};

}  // namespace dvk::iso
