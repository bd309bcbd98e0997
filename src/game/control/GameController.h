#pragma once
// The home-map controller: decides whose island is on the home stage and
// brings it up. It logs in (when the session has no game user yet), loads
// the player's state in the fixed order, returns home, and loads a friend's
// island for a visit. Every switch tears the shown map down and builds the
// new one in a fixed order: layout, land covers, floor, the map-ready
// event, then the entities and the per-map managers.
// Requests leave: Login, (LoadWallRoad for a new player), LoadGame,
// LoadNecessary, CleanTimeQueueCommand "getall", then GambleGame.
// Map requests are numbered: a reply that is not the latest is dropped and the
// loading screen stays until the latest map shows. A reply without a player is
// a load failure: the error box's Retry goes home.

#include <memory>
#include <string>

#include "game/control/IAreaControl.h"
#include "game/control/MapManagers.h"
#include "game/services/IGameControl.h"
#include "game/util/Singleton.h"
#include "net/loader/ITavroLoadItem.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

class GameIsoStage;
class GameMap;
class Player;
class PlayerMapObjects;

class GameController : public IGameControl,
                       public Singleton<GameController, SingletonFailure::Plain> {
public:
    static constexpr const char* HOME = "HOME";
    static constexpr const char* NEIGHBOR = "NEIGHBOR";
    static constexpr const char* INVADE = "INVADE";
    static constexpr const char* INVADE_COLLECT = "INVADE_COLLECT";
    static constexpr const char* BATTLE = "BATTLE";

    static constexpr const char* AREA_SERVER_LOAD_COMPLETE =
        "GameControllerEvent.AREA_SERVER_LOAD_COMPLETE";
    // The map-ready listeners: the stage renders its floor first, the
    // controller starts the map next, the HUD applies its zoom last.
    static constexpr int STAGE_READY_PRIORITY = 10;
    static constexpr int CONTROLLER_READY_PRIORITY = 5;
    static constexpr int HUD_READY_PRIORITY = 0;
    // The screen point the view centres on once a map is laid out.
    static constexpr double CENTRE_X = 0, CENTRE_Y = 256;
    static constexpr const char* DEFAULT_HELP_URL = "/assets/help.xml";

    explicit GameController(Guard g);
    ~GameController() override;

    // Connects the protocol layer to the game: server time into DateUtil,
    // the player refresh after a load into the registry, and the server-error
    // popup to the game root.
    static void installProtocolServices();

    // The home stage the maps are shown on; made on first use (1024 x 768)
    // unless the program gave its own.
    void setIsoStage(std::shared_ptr<GameIsoStage> stage);
    GameIsoStage& isoStage();
    GameMap& map();
    // How startGame makes the area controller (set before it).
    void setAreaControlFactory(AreaControlFactory factory) { areaFactory_ = std::move(factory); }
    IAreaControl* areaControl() const { return area_.get(); }
    // Where the per-map managers register their start and tear-down.
    MapManagers& managers() { return managers_; }

    EventDispatcher& events() override { return events_; }
    void startGame() override;
    void goHome() override;
    void dispose() override;

    void visitNeighbor(const Value& friendInfo) { visit(friendInfo, NEIGHBOR); }
    void invadeNeighbor(const Value& friendInfo) { visit(friendInfo, INVADE); }
    void invadeCollect(const Value& friendInfo) { visit(friendInfo, INVADE_COLLECT); }

    const std::string& state() const { return state_; }
    const std::string& oldState() const { return oldState_; }
    void setState(const std::string& s);
    bool inHome() const { return state_ == HOME; }
    Player* targetPlayer() const { return targetPlayer_; }

    // Rebuilds the map for `player` at once, without a server call; a reply
    // of an earlier request that comes after it is dropped.
    void loadPlayerMap(Player& player);
    // The tear-down of the shown map.
    void clearManagersAndMap();
    // Starts the laid-out map: area state, entities, renderers, managers.
    void initGameIsoObject();
    // Starts the quest manager; once it is ready, loads the help file and
    // hands it to the tutorial.
    void initQuest();

    // The number of the latest map asked for (a load, a visit, a return
    // home); only the reply of that request is laid out.
    int mapRequest() const { return mapRequest_; }
    bool firstMapReady() const { return firstMapReady_; }
    // True when the initial roads and walls need not be placed: the session
    // is not a new player's, or as many roads and walls stand as there are
    // initial ones.
    bool checkInitRoadWall() const;
    // The views of the shown player's objects and their ready counting.
    PlayerMapObjects& objects();

private:
    void onLoginComplete(int request);
    void onPlayerLoaded(int request, Player* player);
    void loadPlayerMap(Player* player, int request);
    void onPlayerDetailsLoaded(Player& player, int request);
    void onMapReady(int request);
    void onLayoutError();
    void addPlayerMapObject();
    void startArea();
    void visit(const Value& friendInfo, const std::string& mode);
    void wireCommandLayer();
    void registerOwnManagers();
    void loadHelp();
    std::string text(const std::string& key) const;

    EventDispatcher events_;
    std::string state_ = HOME;
    std::string oldState_;
    Player* targetPlayer_ = nullptr;
    int mapRequest_ = 0;
    bool firstMapReady_ = false;
    bool started_ = false;
    std::shared_ptr<GameIsoStage> stage_;
    std::unique_ptr<PlayerMapObjects> objects_;
    AreaControlFactory areaFactory_;
    std::unique_ptr<IAreaControl> area_;
    MapManagers managers_;
    ListenerHandle reloadListener_, assetErrors_, mapReady_, layoutError_, questsReady_;
    LoadItemPtr helpItem_;
    ListenerGroup helpListeners_;
};

}  // namespace dvk
