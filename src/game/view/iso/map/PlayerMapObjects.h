#pragma once
// The shown player's objects on the home map (laid out, its land marked by
// the layout pass): the skin libraries the objects need are asked of the
// loader as one batch, then the views are made and put on the map (roads on
// the road layer, everything else, walls too, on the main one). A view whose
// library is not there yet shows its placeholder and is skinned again when
// the library arrives. The land decorations of the blocks not bought follow.

#include <memory>
#include <string>
#include <vector>

#include "game/services/MapObjectRef.h"
#include "net/loader/ITavroLoadItem.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class AbstractGamePlayerAssectObject;
class GameMap;
class Player;
struct Init;
namespace iso {
class IsoStaticEntity;
}

class PlayerMapObjects {
public:
    explicit PlayerMapObjects(GameMap& map) : map_(map) {}
    ~PlayerMapObjects();
    PlayerMapObjects(const PlayerMapObjects&) = delete;
    PlayerMapObjects& operator=(const PlayerMapObjects&) = delete;

    // Objects of an unknown kind or off the map are logged with their list,
    // id and field, and left out.
    void create(Player& player);
    // Places the initial roads and walls that do not stand yet (by tile);
    // returns how many were placed. They have no server id until the kept
    // LoadWallRoad reply is applied.
    int addInitialRoadsAndWalls(const std::vector<const Init*>& inits);
    // The props and garbage of the database's land blocks that the player
    // has not bought: no server id, not counted, no ready listener. Returns
    // how many were placed.
    int addLandDecorations(const Player& player);
    // The views made and those that have sent their first ready signal; once
    // all have, the map's scenes are marked for drawing.
    int entityTotal() const { return static_cast<int>(readyListeners_.size()); }
    int readyCount() const { return readyCount_; }
    bool allReady() const { return allReadyMarked_; }
    // Forgets the views and stops waiting for libraries (the map disposes
    // the views).
    void clear();

    const std::vector<MapObjectRefPtr>& views() const { return views_; }
    const std::vector<MapObjectRefPtr>& decorations() const { return decorations_; }
    std::vector<MapObjectRefPtr> roadViews() const { return ofKind(MapObjectRef::Kind::Road); }
    std::vector<MapObjectRefPtr> wallViews() const { return ofKind(MapObjectRef::Kind::Wall); }
    // The libraries asked for by the last create (empty: all were there).
    const std::vector<std::string>& requestedLibraries() const { return requested_; }
    // Libraries asked for that have neither arrived nor failed.
    bool loading() const { return pending_ > 0; }
    // Views skinned again after their library arrived.
    int reskinned() const { return reskinned_; }

private:
    struct Need {
        std::string key, url;
    };
    std::vector<Need> needs(const Player& player) const;
    void loadLibraries(const std::vector<Need>& needs);
    void onLibrary(const std::string& url);
    void add(const MapObjectRefPtr& view, const std::shared_ptr<iso::IsoStaticEntity>& entity);
    void put(const MapObjectRefPtr& view, const std::shared_ptr<iso::IsoStaticEntity>& entity);
    std::vector<MapObjectRefPtr> ofKind(MapObjectRef::Kind k) const;
    bool onMap(const char* list, const AbstractGamePlayerAssectObject& m) const;
    static void unknownKind(const char* list, const AbstractGamePlayerAssectObject& m);
    void onReady();
    void checkAllReady();
    void markScenesDirty();

    GameMap& map_;
    std::vector<MapObjectRefPtr> views_, decorations_;
    std::vector<std::weak_ptr<iso::IsoStaticEntity>> entities_;
    std::vector<std::string> requested_;
    std::vector<LoadItemPtr> batches_;
    ListenerGroup listeners_;
    std::vector<ListenerHandle> readyListeners_;
    int readyCount_ = 0;
    bool allReadyMarked_ = false;
    int reskinned_ = 0;
    int pending_ = 0;
};

}  // namespace dvk
