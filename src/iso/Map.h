#pragma once
// The tile map of the shown area: a grid of tiles, the entities placed
// through it (forwarded to the stage's layers), its layout, and the static
// conversions between grid, world and screen coordinates.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astar/IAStarGraph.h"
#include "iso/GridPoint.h"
#include "iso/MapLayout.h"
#include "iso/Tile.h"
#include "runtime/EventDispatcher.h"
#include "runtime/iso/IsoMath.h"

namespace dvk {
class ITavroLoadItem;
}

namespace dvk::iso {

class IsoCharacter;
class IsoExpansionCover;
class IsoStage;
class IsoMapEntity;

class Map : public EventDispatcher, public astar::IAStarGraph {
public:
    explicit Map(IsoStage* stage);
    ~Map() override;

    // --- conversions
    static Pt3 gridToIso(int gx, int gy);
    static GridPoint isoToGrid(const Pt3& world);
    static Pt3 gridToScreen(const GridPoint& g);
    static GridPoint screenToGrid(double sx, double sy);
    static Pt3& isoToScreen(Pt3& p) { return iso::isoToScreen(p); }
    static Pt3& screenToIso(Pt3& p) { return iso::screenToIso(p); }
    static int getDistance(const GridPoint& a, const GridPoint& b);

    // --- layout
    // Builds the grid and announces it (LOAD_COMPLETE, then the ready
    // event). A refused layout sends LAYOUT_LOAD_ERROR and leaves the map
    // empty; returns false then.
    bool initializeLayout(std::string_view xml);
    bool initializeLayout(const MapLayout& layout);
    // Clears the map and fetches the layout file of that id from the map
    // folder of the settings (at once, ahead of every other load); it is
    // laid out when it arrives. A file that fails or is refused sends
    // LAYOUT_LOAD_ERROR and the map stays empty. A later load replaces one
    // on its way.
    void load(const std::string& id);
    // The address of a layout file: the "maps_url" setting up to its "$"
    // (the map folder; the setting names the battle backgrounds' files),
    // then the id and ".xml".
    static std::string layoutUrl(const std::string& id);
    bool loadingLayout() const { return layoutItem_ != nullptr; }
    std::string toXML() const;
    const std::optional<MapLayout>& layout() const { return layout_; }
    int cameraX() const { return layout_ ? layout_->childInt("Camera", "x") : 0; }
    int cameraY() const { return layout_ ? layout_->childInt("Camera", "y") : 0; }
    int avatarX() const { return layout_ ? layout_->childInt("Avatar", "x") : 0; }
    int avatarY() const { return layout_ ? layout_->childInt("Avatar", "y") : 0; }

    // --- entities
    // A listed entity is not added again.
    virtual void addObject(const std::shared_ptr<IsoMapEntity>& entity,
                           std::string_view layer = {});
    virtual bool removeMapObject(IsoMapEntity* entity, bool dispose = true);
    const std::vector<std::shared_ptr<IsoMapEntity>>& objects() const { return objects_; }
    // An entity of the map now stands on bought land (the home map lists them).
    virtual void noteExpandedEntity(IsoMapEntity* /*entity*/) {}
    void removeObjectsAndTileGrids();
    // Every placed entity works out what is drawn above it again when asked.
    void clearCacheForObjectsAboveInScene();
    virtual void dispose();

    // --- grid
    int gridWidth() const override { return gridWidth_; }
    int gridLength() const override { return gridLength_; }
    void setGridWidth(int w);
    void setGridLength(int l);
    int size() const override { return static_cast<int>(tiles_.size()); }
    Tile* getTile(int index) const override;
    Tile* getTileAt(int x, int y) const override;
    int getTileIndex(int x, int y) const;
    bool isOnEdge(int x, int y) const;
    bool isTileWalkable(int x, int y) const override;
    bool isTileDrivable(int x, int y) const override;
    std::span<const std::uint8_t> walkCells() const override { return walkCells_; }
    const std::vector<std::unique_ptr<Tile>>& tiles() const { return tiles_; }
    std::string toString() const;

    IsoStage* isoStage() const { return stage_; }
    const std::string& id() const { return id_; }
    static bool wasLastLayoutLoadOk() { return lastLayoutLoadOk_; }

protected:
    virtual void initializeTiles();
    void buildTileGrid();
    void checkMapReady();
    // The walking avatar of this kind of map, and a cover of the land-block
    // choice with its default skin.
    virtual std::shared_ptr<IsoCharacter> createAvatar();
    virtual std::shared_ptr<IsoExpansionCover> createIsoExpensonCover();
    void onLayoutLoaded();
    void onLayoutLoadError(const std::string& why);

private:
    IsoStage* stage_;
    int gridWidth_ = 0, gridLength_ = 0;
    // Tiles column by column: (x, y) at x * gridLength + y.
    std::vector<std::unique_ptr<Tile>> tiles_;
    std::vector<std::uint8_t> walkCells_;  // by tile index, written by the tiles
    std::vector<std::shared_ptr<IsoMapEntity>> objects_;
    std::optional<MapLayout> layout_;
    std::string id_;
    std::shared_ptr<ITavroLoadItem> layoutItem_;
    ListenerGroup layoutListeners_;
    static inline bool lastLayoutLoadOk_ = false;
};

}  // namespace dvk::iso
