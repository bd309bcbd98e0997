#pragma once
// The home-map controller, as far as the log-in and state loading need it:
// it logs in (when the session has no game user yet), loads the player's
// state in the fixed order, lays out the home of the loaded player through
// the map port, returns home, and loads a friend's home for a visit.
// Requests leave: Login, (LoadWallRoad for a new player), LoadGame,
// LoadNecessary, CleanTimeQueueCommand "getall", then GambleGame.
// Map requests are numbered: a reply that is not the latest is dropped and the
// loading screen stays until the latest map shows. A reply without a player is
// a load failure: the error box's Retry goes home.

#include <string>

#include "game/services/IGameControl.h"
#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

class Player;

class GameController : public IGameControl,
                       public Singleton<GameController, SingletonFailure::Plain> {
public:
    static constexpr const char* HOME = "HOME";
    static constexpr const char* NEIGHBOR = "NEIGHBOR";
    static constexpr const char* INVADE = "INVADE";
    static constexpr const char* INVADE_COLLECT = "INVADE_COLLECT";
    static constexpr const char* BATTLE = "BATTLE";

    explicit GameController(Guard g);
    ~GameController() override;

    // Connects the protocol layer to the game: server time into DateUtil,
    // the player refresh after a load into the registry, and the server-error
    // popup to the game root.
    static void installProtocolServices();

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
    Player* targetPlayer() const { return targetPlayer_; }

    static constexpr const char* AREA_SERVER_LOAD_COMPLETE =
        "GameControllerEvent.AREA_SERVER_LOAD_COMPLETE";

    // Rebuilds the map for `player` at once, without a server call; a reply
    // of an earlier request that comes after it is dropped.
    void loadPlayerMap(Player& player);
    // The number of the latest map asked for (a load, a visit, a return
    // home); only the reply of that request is laid out.
    int mapRequest() const { return mapRequest_; }
    bool firstMapReady() const { return firstMapReady_; }
    // True when the initial roads and walls need not be placed: the session
    // is not a new player's.
    bool checkInitRoadWall() const;

private:
    void onLoginComplete(int request);
    void onPlayerLoaded(int request, Player* player);
    void loadPlayerMap(Player* player, int request);
    void initGameIsoObject();
    void visit(const Value& friendInfo, const std::string& mode);
    void wireCommandLayer();
    std::string text(const std::string& key) const;

    EventDispatcher events_;
    std::string state_ = HOME;
    std::string oldState_;
    Player* targetPlayer_ = nullptr;
    int mapRequest_ = 0;
    bool firstMapReady_ = false;
    ListenerHandle reloadListener_;
    bool started_ = false;
};

}  // namespace dvk
