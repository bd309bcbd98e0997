#pragma once
// The battle world as the world switches drive it, its parameters, and the
// PVE pre-battle popup.
// Default (no battle world yet): init sends nothing, no battle runs, the
// record is none, the battle type is -1.

#include <optional>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

// The options record of a battle and the battle reply (game/model/battle/);
// the port only passes them on.
struct BattleWorldOption;
struct BattleReply;

class IBattleWorldService : public EventDispatcher {
public:
    static constexpr const char* BATTLE_READY = "BattleWorldEvent.BATTLE_READY";
    // Clears the previous battle; listeners others registered stay.
    virtual void dispose() {}
    // Keeps the option, builds the fighters; sends BATTLE_READY when ready.
    virtual void init(const BattleWorldOption& /*option*/) {}
    // Sends the battle command of the option's type and plays its reply.
    virtual void startBattle() {}
    // Plays a battle reply (the arena's).
    virtual void doBattleStuff(const Value& /*reply*/) {}
    // The record of the last battle; none before the first.
    virtual const BattleWorldOption* battleWorldMapOptions() const { return nullptr; }
    // The winner a battle reply names.
    virtual void setBattleWinner(const Value& /*winer*/) {}
    // The current option's battle type (-1 when none) and map id.
    virtual int battleType() const { return -1; }
    virtual std::optional<std::string> battleMapId() const { return std::nullopt; }
    virtual void setBattleType(int /*type*/) {}
    // The player's side by cell (nine item ids or 0) and the option's player
    // formation id; none when no battle world is set up (the command then
    // sends its own defaults).
    virtual std::optional<Value> battlePlayerTroops() const { return std::nullopt; }
    virtual std::optional<int> battleFormationId() const { return std::nullopt; }
    // What the result box reads and does: the reply being played (none
    // before the first), "win", "lose" or empty while the battle runs, and
    // taking the battle's bars off the HUD.
    virtual const BattleReply* battleBackObject() const { return nullptr; }
    virtual std::string resultInfo() const { return {}; }
    virtual void hiBattleUI() {}
};

// The PVE pre-battle popup.
class IPreBattlePopup {
public:
    virtual ~IPreBattlePopup() = default;
    virtual void showInfo(const BattleWorldOption& option) = 0;
    // Queues the popup with the popup manager's defaults.
    virtual void queue() = 0;
    // The attack action: checks, fills the player's side, enters the battle.
    virtual void startFight() = 0;
};

}  // namespace dvk
