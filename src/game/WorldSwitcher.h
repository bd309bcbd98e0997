#pragma once
// The switches between the three worlds: the iso map (home or a neighbour's),
// the battle world and the PVE campaign map. While a battle is on, the map
// stops: renderer, building manager and skin driver, map controller idle.
//
// Every battle entry owns a token; a newer entry or a failure cancels it, so
// a ready notice or an arena reply of an abandoned entry never plays.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "iso/GridPoint.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/services/IBattleWorldService.h"
#include "game/services/ILoadingScreen.h"
#include "game/services/IPopupService.h"
#include "game/services/ISoundService.h"
#include "game/services/IWorldModel.h"
#include "game/services/IWorldStage.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

struct WorldSwitcherParts {
    IWorldStage* stage = nullptr;
    IWorldModel* model = nullptr;
    IBattleWorldService* battleWorld = nullptr;
    IPreBattlePopup* preBattle = nullptr;
    ILoadingScreen* loadingScreen = nullptr;
    ISoundService* sound = nullptr;
    IPopupService* popups = nullptr;
    std::function<std::string(const std::string&)> text;
};

class WorldSwitcher {
public:
    static constexpr const char* AREA_IDLE = "IDLE";
    static constexpr const char* AREA_HOME = "HOME";
    static constexpr const char* NEIGHBOR = "NEIGHBOR";
    static constexpr const char* CONTROLLER_BATTLE = "BATTLE";
    static constexpr const char* HUD_BATTLE = "BATTLE";
    static constexpr const char* HUD_DEFAULT = "DEFAULT";
    static constexpr const char* HUD_SELECT_MAP = "SELECT_MAP";

    explicit WorldSwitcher(WorldSwitcherParts parts);

    void startPve(const std::string& mapId, bool replay, bool startAtOnce = false);
    void enterBattleWorld(const BattleWorldOption& option);
    void startPvpBattle(const std::string& opponent, const std::vector<Value>& troops,
                        bool uprank = false);
    void startRaidBattle(int raidId, int raidLevelId);
    void enterMapWorld(const std::string& areaState, const std::string& hudState);
    void exitBattleWorld();
    void inBattleWorld();
    void hideGameIsoStage();
    void showGameIsoStage();
    void addExpansionPopup(int type, GridPoint point, std::function<void()> callback);
    std::optional<Value> getUnfinishedBattleByType(int battleType);

    std::vector<Value> unfinishedBattles;
    // The token of the running entry; 0 when none is waiting.
    std::uint64_t pendingEntry() const { return readyHandle_.active() ? entry_ : 0; }

private:
    std::uint64_t beginEntry();
    void cancelEntry();
    void onArenaFault(std::uint64_t token);
    std::optional<ZhenXing> formationOf(const std::string& id) const;

    WorldSwitcherParts p_;
    std::uint64_t entry_ = 0;
    ListenerHandle readyHandle_;
    Value arenaReply_;
    std::string areaStateBeforeArena_;
};

}  // namespace dvk
