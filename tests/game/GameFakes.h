/*
 * Implements the interfaces the game root works through with structs that note each call in public
 * counters, flags and lists instead of doing real work. A test sets fields beforehand, drives the
 * game, then reads the fields back. The controller and battle world fakes can also send events,
 * but only when the test calls their helper methods, so the test decides the order. Sound and
 * world model fakes keep small maps so that lookups give consistent answers. Nothing resets
 * itself: counts and lists grow for as long as the fake lives or until the test replaces them.
 */
#pragma once
// Recording stand-ins for what the game root drives.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/model/ZhenXing.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/services/IAssetLoaderService.h"
#include "game/services/IBattleWorldService.h"
#include "game/services/IGameControl.h"
#include "game/services/IGameDisplay.h"
#include "game/services/IPopupService.h"
#include "game/services/ISoundService.h"
#include "game/services/IWorldModel.h"

namespace dvk::test {

// startGame only counts and leads to no login or map event. The test sends those through
// loginComplete and mapComplete, in whichever order it wants to try, on the same dispatcher that
// events() hands out.
struct FakeController : IGameControl {
    EventDispatcher& events() override { return dispatcher; }
    void startGame() override { ++starts; }
    void goHome() override { ++goHomes; }
    void dispose() override { ++disposes; }
    void loginComplete() { dispatcher.dispatch(PLAYER_LOGIN_COMPLETE); }
    void mapComplete() { dispatcher.dispatch(AREA_MAP_LOAD_COMPLETE); }
    EventDispatcher dispatcher;
    int starts = 0, goHomes = 0, disposes = 0;
};

// hide leaves the text in place, so a test can still read the last one. shows goes up on every
// show call, even when the screen is already visible.
struct FakeLoadingScreen : ILoadingScreen {
    void show(const std::string& t) override {
        shown = true;
        text = t;
        ++shows;
    }
    void hide() override { shown = false; }
    bool visible() const override { return shown; }
    bool shown = false;
    std::string text;
    int shows = 0;
};

// Each setter writes one flag or string and touches no other. Adding the battle world, for
// example, does not take the iso stage out, so every switch a test sees was asked for by the
// caller.
struct FakeStage : IWorldStage {
    bool hasIsoStage() const override { return isoStageExists; }
    bool isoStageInLayer() const override { return isoInLayer; }
    void addIsoStageToLayer() override { isoInLayer = true; }
    void removeIsoStageFromLayer() override { isoInLayer = false; }
    void startAreaRenderer() override { rendererRunning = true; }
    void stopAreaRenderer() override { rendererRunning = false; }
    void setBattleLayerVisible(bool v) override { battleLayerVisible = v; }
    void setBattleLayerMouse(bool on) override { battleMouse = on; }
    bool battleWorldInLayer() const override { return battleInLayer; }
    void addBattleWorldToLayer() override { battleInLayer = true; }
    void removeBattleWorldFromLayer() override { battleInLayer = false; }
    std::string areaState() const override { return area; }
    void setAreaState(const std::string& s) override { area = s; }
    void setControllerState(const std::string& s) override { controller = s; }
    void setHudState(const std::string& s) override { hud = s; }
    void startMapManagers() override { managersRunning = true; }
    void stopMapManagers() override { managersRunning = false; }

    // The starting values describe a home area on show: iso stage in its layer, renderer and map
    // managers running, no battle world and no mouse input for the battle layer.
    bool isoStageExists = true;
    bool isoInLayer = true;
    bool rendererRunning = true;
    bool battleLayerVisible = true;
    bool battleMouse = false;
    bool battleInLayer = false;
    std::string area = "HOME";
    std::string controller = "HOME";
    std::string hud = "DEFAULT";
    bool managersRunning = true;
};

struct FakeDisplay : IGameDisplay {
    void buildLayers(double w, double h) override {
        ++builds;
        width = w;
        height = h;
    }
    ILoadingScreen& loadingScreen() override { return screen; }
    IWorldStage& worldStage() override { return stage; }
    void createCursorController() override { cursorCreated = true; }
    // Both are handed out by reference, so they live exactly as long as this display.
    FakeLoadingScreen screen;
    FakeStage stage;
    int builds = 0;
    double width = 0, height = 0;
    bool cursorCreated = false;
};

struct FakeLoader : IAssetLoaderService {
    void initialize(CacheKind c) override {
        ++inits;
        cache = c;
    }
    // Derived from the count, so a repeated initialize shows up as inits being 2 while this still
    // answers true.
    bool initialized() const override { return inits > 0; }
    int inits = 0;
    CacheKind cache = CacheKind::None;
};

// Groups and a saved store, as the sound manager keeps them.
struct FakeSound : ISoundService {
    // The first call for a group creates it, and a saved volume beats the level passed in: with 0
    // saved and 0.3 passed, the group starts at 0. Later calls leave the group alone. The level is
    // noted before the early return, so a test can see what was asked for even when it had no
    // effect.
    void setDefaultGroupVolume(const std::string& g, double level) override {
        defaultLevels[g] = level;
        if (groups.count(g)) return;
        double v = saved.count(g) ? saved[g] : level;
        groups[g] = v;
        saved[g] = v;
    }
    void initialize(const SoundFxTable&) override { inited = true; }
    bool initialized() const override { return inited; }
    // A group must exist first, through setDefaultGroupVolume, or the call is dropped. Levels are
    // clamped, so -0.5 becomes 0 and 1.5 becomes 1. With save false only the live volume changes
    // and the saved one survives.
    void setGroupVolume(const std::string& g, double v, bool save) override {
        if (!groups.count(g)) return;
        v = v < 0 ? 0 : v > 1 ? 1 : v;
        groups[g] = v;
        if (save) saved[g] = v;
    }
    // An empty result means the group is unknown, which differs from a group that is muted at 0.
    std::optional<double> groupVolume(const std::string& g) const override {
        auto it = groups.find(g);
        // The optional is spelled out because nullopt and a plain double have no common type for
        // the conditional operator.
        return it == groups.end() ? std::nullopt : std::optional<double>(it->second);
    }
    std::optional<double> savedGroupVolume(const std::string& g) const override {
        auto it = saved.find(g);
        return it == saved.end() ? std::nullopt : std::optional<double>(it->second);
    }
    void playMusic(const std::string& name, const std::string& url) override {
        music.push_back(name + " " + url);
    }
    std::map<std::string, double> groups, saved, defaultLevels;
    std::vector<std::string> music;
    bool inited = false;
};

struct FakePopups : IPopupService {
    // Nothing opens and no callback runs until the test calls onOk or onCancel on the stored
    // request. Both lists grow together, so one index finds a request and its priority.
    void showConfirm(ConfirmRequest r, bool, const std::string& priority) override {
        confirms.push_back(std::move(r));
        priorities.push_back(priority);
    }
    void showServerError(const std::string& text, const std::string&,
                         std::function<void()>) override {
        serverErrors.push_back(text);
    }
    void showExpansionOffer(int type, GridPoint p, std::function<void()>) override {
        expansions.push_back({type, p});
    }
    // This and queuedCount report every stored confirm as still present. A test makes a prompt go
    // away by clearing confirms; server errors and expansion offers are not counted.
    std::size_t activeCount() const override { return confirms.size(); }
    std::size_t queuedCount() const override { return confirms.size(); }
    std::vector<ConfirmRequest> confirms;
    std::vector<std::string> priorities;
    std::vector<std::string> serverErrors;
    std::vector<std::pair<int, GridPoint>> expansions;
};

struct FakeWorldModel : IWorldModel {
    std::optional<PveBattleMapInfo> pveBattleMap(const std::string& id) const override {
        auto it = maps.find(id);
        return it == maps.end() ? std::nullopt : std::optional<PveBattleMapInfo>(it->second);
    }
    // A map counts as known once the test puts it in maps: "m1" then gives "island-of-m1", and an
    // unknown id gives an empty string.
    std::string islandIdOfMap(const std::string& id) const override {
        return maps.count(id) ? "island-of-" + id : "";
    }
    // There is no lower limit: charging 6 from the starting 5 leaves -1.
    void chargeEnergy(double cost) override { energy -= cost; }
    std::optional<double> playerEnergy() const override { return energy; }
    std::string defaultFormationId() const override { return "7"; }
    // Every formation id names a record of that id.
    const ZhenXing* formation(const std::string& id) const override {
        // The lookup inserts a missing record, which is why the map is mutable in this const
        // method. The pointer is never null, and it stays valid as more ids are added because
        // std::map does not move its elements.
        ZhenXing& z = formations[id];
        z.id = toInt32(stringToNumber(id));
        return &z;
    }
    // The request stays unanswered until the test calls arenaReply or arenaFault. A second request
    // replaces both callbacks, while arenaRequests keeps an entry for each as
    // "opponent/formation".
    void sendArena(const std::string& opponent, const std::vector<Value>&,
                   const std::string& formationId, ArenaReply onReply,
                   ArenaFault onFault) override {
        arenaRequests.push_back(opponent + "/" + formationId);
        arenaReply = std::move(onReply);
        arenaFault = std::move(onFault);
    }
    std::map<std::string, PveBattleMapInfo> maps;
    mutable std::map<std::string, ZhenXing> formations;
    double energy = 5;
    std::vector<std::string> arenaRequests;
    ArenaReply arenaReply;
    ArenaFault arenaFault;
};

struct FakeBattleWorld : IBattleWorldService {
    void dispose() override { ++disposes; }
    void init(const BattleWorldOption& o) override {
        option = o;
        ++inits;
    }
    void startBattle() override { ++startBattles; }
    void doBattleStuff(const Value& reply) override { played.push_back(reply); }
    // Points at this fake's own copy of the last options. Before the first init it is a default
    // option, not null.
    const BattleWorldOption* battleWorldMapOptions() const override { return &option; }
    // Dispatches on the service itself, so listeners have to be registered on this object.
    void ready() { dispatch(BATTLE_READY); }
    BattleWorldOption option;
    int disposes = 0, inits = 0, startBattles = 0;
    std::vector<Value> played;
};

// Calls are independent here: startFight counts even if nothing was shown or queued before.
struct FakePreBattle : IPreBattlePopup {
    void showInfo(const BattleWorldOption& o) override { shown = o; }
    void queue() override { ++queued; }
    void startFight() override { ++fights; }
    BattleWorldOption shown;
    int queued = 0, fights = 0;
};

}  // namespace dvk::test
