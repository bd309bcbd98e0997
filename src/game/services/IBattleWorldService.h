#pragma once
// The battle world as the world switches drive it, its parameters, and the
// PVE pre-battle popup.
// Default (no battle world yet): init sends nothing, no battle runs, the
// option is empty, the battle type is -1.

#include <optional>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

struct BattleWorldOption {
    static constexpr int INVADEFRIEND = 0;
    static constexpr int EXPEL = 1;
    static constexpr int HELP_EXPEL = 2;
    static constexpr int ATTACK_BOSS = 3;
    static constexpr int EXPEL_PVE = 4;
    static constexpr int REPLAY_PVE = 5;
    static constexpr int RAID = 6;
    static constexpr int PVP = 7;
    static constexpr int TUTORIAL_BATTLE1 = 8;
    static constexpr int TUTORIAL_BATTLE2 = 9;
    static constexpr int TUTORIAL_BATTLE3 = 10;
    static constexpr int PILLAGE = 11;

    int battletype = 0;
    std::string mapid;
    // Nine cells; each null or a pet object ({itemid} for PVE enemies, the
    // fighter objects of the reply for the arena).
    std::vector<Value> enemyBattles;
    std::vector<Value> playerBattles;
    int player_allies_num = 0;
    std::vector<Value> player_allies;
    int player_pet_type = 0;
    int player_pet_num = 0;
    std::string islandId;
    int pveBattleIndex = 0;
    std::string match_gameuid;
    bool uprank = false;
    Value zhengxing;
    Value playerZhengxing;
    Value pillageBattleData;
    // An invasion or pillage of a friend: the opponent, the invaded point,
    // the first enemy's pet type, and the battle reply played as the script
    // of a pillage.
    std::string fgameuid;
    int invade_iso_x = 0;
    int invade_iso_y = 0;
    int enemy_battle_pet_Type = 0;
    Value invadingBattleInfo;
};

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
    virtual const BattleWorldOption& battleWorldMapOptions() const { return none_; }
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

private:
    BattleWorldOption none_;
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
