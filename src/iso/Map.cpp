/*
 * Owns the tile grid and the list of entities on the map, and converts between grid, iso and
 * screen positions. `load` empties the map and fetches a layout; its arrival leads through
 * `initializeLayout`, which takes the sizes, builds the tiles and sends the load and ready events.
 * Entities are added and removed here first and then passed on to the stage, if there is one.
 * Tiles lie column by column, at x * length + y, and share a parallel array of walk cells that
 * must be rebuilt along with them.
 */
#include "iso/Map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "game/util/MapConfig.h"
#include "iso/IsoExpansionCover.h"
#include "iso/IsoHeroCharacter.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "iso/MapEvents.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadXML.h"
#include "runtime/Log.h"

namespace dvk::iso {

namespace {
constexpr double kTile = IsoStageConstants::TILE_SIZE;
// Rounds down, not towards zero: -5 gives tile -1, which is off the map, where a plain cast would
// give tile 0.
int floorDiv(double v) {
    return static_cast<int>(std::floor(v / kTile));
}
}  // namespace

Map::Map(IsoStage* stage) : stage_(stage) {}

Map::~Map() {
    // The listeners capture `this`, so they go first; disposing the item can then no longer call
    // back into a map being destroyed.
    layoutListeners_.dispose();
    if (layoutItem_) layoutItem_->dispose();
}

Pt3 Map::gridToIso(int gx, int gy) {
    return {gx * kTile, gy * kTile, 0};
}

GridPoint Map::isoToGrid(const Pt3& w) {
    return {floorDiv(w.x), floorDiv(w.y)};
}

// Tile 3,1 lands at 32 * 2 = 64 across and 16 * 4 = 64 down.
Pt3 Map::gridToScreen(const GridPoint& g) {
    return {kTile * (g.x - g.y), kTile / 2 * (g.x + g.y), 0};
}

// The inverse of `gridToScreen`: for 64,64 the sums are 96 and 32, which give tile 3,1 again.
// Points inside a tile round down to it.
GridPoint Map::screenToGrid(double sx, double sy) {
    return {floorDiv(sx / 2 + sy), floorDiv(sy - sx / 2)};
}

int Map::getDistance(const GridPoint& a, const GridPoint& b) {
    // The larger of the two differences, so a diagonal step counts as one: from 2,3 to 5,4 is 3.
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

bool Map::initializeLayout(std::string_view xml) {
    MapLayoutRead read = readMapLayout(xml);
    if (!read.layout) {
        log::error("Map: layout refused: " + read.error);
        dispatchEvent(MapLoadEvent(MapLoadEvent::LAYOUT_LOAD_ERROR));
        return false;
    }
    return initializeLayout(*read.layout);
}

bool Map::initializeLayout(const MapLayout& layout) {
    // Checked before anything is stored, so a refused layout leaves the current grid as it was.
    if (layout.width < 0 || layout.height < 0 || layout.width > MapLayout::kMaxSide ||
        layout.height > MapLayout::kMaxSide) {
        log::error("Map: layout refused: width " + std::to_string(layout.width) + " or height " +
                   std::to_string(layout.height) + " is outside 0 .. " +
                   std::to_string(MapLayout::kMaxSide));
        dispatchEvent(MapLoadEvent(MapLoadEvent::LAYOUT_LOAD_ERROR));
        return false;
    }
    layout_ = layout;
    gridWidth_ = layout.width;
    gridLength_ = layout.height;
    log::debug("initializeLayout: Building tile grid...");
    // The old tiles must go first, because `buildTileGrid` would otherwise carry them over into
    // the new layout.
    initializeTiles();
    buildTileGrid();
    dispatchEvent(MapLoadEvent(MapLoadEvent::LOAD_COMPLETE, 1));
    checkMapReady();
    return true;
}

std::string Map::layoutUrl(const std::string& id) {
    std::string folder = MapConfig::getInstance().getValue("maps_url");
    if (auto slot = folder.find(MapConfig::PLACEHOLDER); slot != std::string::npos)
        folder.erase(slot);
    return folder + id + ".xml";
}

void Map::load(const std::string& id) {
    // A layout still on its way is dropped for this one.
    layoutListeners_.dispose();
    if (auto old = std::move(layoutItem_)) old->dispose();
    id_ = id;
    // Removes the old map's entities and tiles and sends UNLOAD before the request starts, so the
    // map is empty while the layout is on its way. `id_` is already the new one by then.
    dispose();
    const std::string url = layoutUrl(id);
    log::debug("Loading map config at url = " + url);
    auto item = std::make_shared<TavroLoadXML>(url, TavroLoadPriorities::IMMEDIATE_PRIORITY);
    layoutItem_ = item;
    // Listeners are attached before the item is handed to the load service, so that even a load
    // that ends at once is heard.
    layoutListeners_ +=
        item->listen(TavroLoadEvent::LOAD_COMPLETE, [this](Event&) { onLayoutLoaded(); });
    for (const char* failure :
         {TavroLoadErrorEvent::LOAD_ERROR, TavroLoadErrorEvent::LOAD_SECURITY_ERROR})
        layoutListeners_ += item->listen(failure, [this](Event& e) {
            auto* error = e.as<TavroLoadErrorEvent>();
            onLayoutLoadError(error ? error->error : std::string("no reason given"));
        });
    log::debug("Calling load function for url = " + url);
    TavroLoadService::getInstance().load(item);
    log::debug("Load function called successfully.");
}

void Map::onLayoutLoaded() {
    // Moving the item out marks the load as finished and keeps the item alive while its data is
    // read below.
    LoadItemPtr item = std::move(layoutItem_);
    layoutListeners_.dispose();
    if (!item) return;
    log::debug("Map layout XML loaded successfully, initializing layout...");
    lastLayoutLoadOk_ = true;
    std::ostringstream text;
    if (item->data().xml) item->data().xml->save(text);
    // A refused layout sends LAYOUT_LOAD_ERROR itself; a handler of the
    // ready events that fails is the layout's failure too.
    try {
        initializeLayout(text.str());
    } catch (const std::exception& e) {
        log::error(std::string("Initialization error for map layout: ") + e.what());
        dispatchEvent(MapLoadEvent(MapLoadEvent::LAYOUT_LOAD_ERROR));
    }
}

void Map::onLayoutLoadError(const std::string& why) {
    LoadItemPtr item = std::move(layoutItem_);
    layoutListeners_.dispose();
    log::error("Map: the layout " + (item ? item->url() : id_) + " did not load (" + why + ")");
    dispatchEvent(MapLoadEvent(MapLoadEvent::LAYOUT_LOAD_ERROR));
}

std::shared_ptr<IsoCharacter> Map::createAvatar() {
    return std::make_shared<IsoHeroCharacter>();
}

std::shared_ptr<IsoExpansionCover> Map::createIsoExpensonCover() {
    return std::make_shared<IsoExpansionCover>();
}

void Map::checkMapReady() {
    dispatchEvent(Event(kMapReadyEvent));
}

std::string Map::toXML() const {
    if (!layout_) return writeMapLayout(MapLayout{}, gridWidth_, gridLength_);
    // The current grid size is passed beside the layout, so changes made through `setGridWidth`
    // and `setGridLength` are written too.
    return writeMapLayout(*layout_, gridWidth_, gridLength_);
}

void Map::initializeTiles() {
    // Only forgets the entities. Taking them off the stage is the work of
    // `removeObjectsAndTileGrids`, which `load` runs through `dispose` beforehand.
    objects_.clear();
    // Tiles go before the walk cells they are bound to.
    tiles_.clear();
    walkCells_.clear();
}

// Resizes the grid while keeping the Tile objects that still fit. When the length grows from 3 to
// 4, tile 1,2 moves from index 5 to 6, and its `index` is updated. Tiles outside the new size are
// destroyed with `old`.
void Map::buildTileGrid() {
    std::vector<std::unique_ptr<Tile>> old = std::move(tiles_);
    // The old grid's extent: columns of its own length.
    int oldLen = 0, oldWidth = 0;
    if (!old.empty()) {
        // The members already hold the new size here, so the old one is read from the last tile,
        // which has the highest x and y.
        oldLen = old.back()->gridY() + 1;
        oldWidth = old.back()->gridX() + 1;
    }
    tiles_.clear();
    tiles_.reserve(static_cast<std::size_t>(gridWidth_) * gridLength_);
    int index = 0;
    for (int x = 0; x < gridWidth_; ++x) {
        for (int y = 0; y < gridLength_; ++y) {
            std::unique_ptr<Tile> t;
            if (x < oldWidth && y < oldLen)
                t = std::move(old[static_cast<std::size_t>(x) * oldLen + y]);
            if (!t) t = std::make_unique<Tile>(x, y);
            t->index = index++;
            tiles_.push_back(std::move(t));
        }
    }
    // The array gets its full size before addresses into it are handed out; growing it later could
    // move the cells and leave the tiles with dangling pointers.
    walkCells_.assign(tiles_.size(), 0);
    for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->bindWalkCell(&walkCells_[i]);
}

void Map::setGridWidth(int w) {
    w = std::clamp(w, 0, MapLayout::kMaxSide);
    gridWidth_ = w;
    log::debug("Updating grid width = " + std::to_string(w));
    buildTileGrid();
}

void Map::setGridLength(int l) {
    l = std::clamp(l, 0, MapLayout::kMaxSide);
    gridLength_ = l;
    log::debug("Updating grid length = " + std::to_string(l));
    buildTileGrid();
}

Tile* Map::getTile(int index) const {
    if (index < 0 || index >= size()) return nullptr;
    return tiles_[index].get();
}

Tile* Map::getTileAt(int x, int y) const {
    // Each axis is checked by itself, because a y equal to the length would otherwise yield the
    // index of the next column's first tile.
    if (x < 0 || y < 0 || x >= gridWidth_ || y >= gridLength_) return nullptr;
    auto i = static_cast<std::size_t>(x) * gridLength_ + y;
    return i < tiles_.size() ? tiles_[i].get() : nullptr;
}

int Map::getTileIndex(int x, int y) const {
    const Tile* t = getTileAt(x, y);
    return t ? t->index : -1;
}

bool Map::isOnEdge(int x, int y) const {
    return x == 0 || y == 0 || x == gridWidth_ - 1 || y == gridLength_ - 1;
}

bool Map::isTileWalkable(int x, int y) const {
    const Tile* t = getTileAt(x, y);
    return t && t->isWalkable();
}

bool Map::isTileDrivable(int x, int y) const {
    const Tile* t = getTileAt(x, y);
    return t && t->isDrivable();
}

void Map::addObject(const std::shared_ptr<IsoMapEntity>& entity, std::string_view layer) {
    if (!entity) return;
    if (std::find(objects_.begin(), objects_.end(), entity) != objects_.end()) {
        log::info("Map: " + entity->cacheKey() + " is already on the map; not added again");
        return;
    }
    objects_.push_back(entity);
    // The entity is listed and knows its map before OBJECT_ADDED goes out, but the stage receives
    // it only afterwards.
    entity->setMap(this);
    dispatchEvent(MapEvent(MapEvent::OBJECT_ADDED, entity.get()));
    if (stage_) stage_->addObject(entity, layer.empty() ? "scene" : layer);
}

bool Map::removeMapObject(IsoMapEntity* entity, bool dispose) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& e) { return e.get() == entity; });
    if (it == objects_.end()) return false;
    // Keeps the entity alive after it leaves the list, which may hold the last reference.
    std::shared_ptr<IsoMapEntity> held = *it;
    objects_.erase(it);
    // Handlers find the entity gone from the list but still tied to this map; the tie is cut next,
    // before the stage or this method disposes it.
    dispatchEvent(MapEvent(MapEvent::OBJECT_REMOVED, entity));
    entity->setMap(nullptr);
    if (stage_)
        stage_->removeObject(held.get(), dispose);
    else if (dispose)
        held->dispose();
    return true;
}

void Map::clearCacheForObjectsAboveInScene() {
    for (const auto& e : objects_) e->clearCacheForObjectsAboveInScene();
}

void Map::removeObjectsAndTileGrids() {
    // Takes the front entity anew each time, because removal erases from the list and its event
    // handlers may change it too, which would break an iterator.
    while (!objects_.empty()) {
        IsoMapEntity* first = objects_.front().get();
        if (!removeMapObject(first, true)) objects_.erase(objects_.begin());
    }
    for (auto& t : tiles_) t->dispose();
}

// Empties the map without ending its use: `load` calls this and then fills the same object again.
// UNLOAD is sent last, when the sizes are 0 and both lists are empty.
void Map::dispose() {
    log::debug("Disposing map...");
    removeObjectsAndTileGrids();
    tiles_.clear();
    walkCells_.clear();
    gridWidth_ = 0;
    gridLength_ = 0;
    if (stage_) stage_->dispose();
    initializeTiles();
    dispatchEvent(MapLoadEvent(MapLoadEvent::UNLOAD));
}

std::string Map::toString() const {
    return "Map:           " + id_ + "\nDimensions:    " + std::to_string(gridWidth_) + "x" +
           std::to_string(gridLength_) + "\nIsoMapObjects: " + std::to_string(objects_.size()) +
           "\nIsoTiles:      " + std::to_string(tiles_.size()) + " / " + std::to_string(size());
}

}  // namespace dvk::iso
