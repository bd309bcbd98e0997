#pragma once
// The pillage of a friend from his row in the friend bar: with a usable
// formation and 2 energy the fight is asked of the server, and its reply is
// played in the battle world. The energy is only checked here; the server
// decides what the fight costs.

#include <functional>
#include <memory>
#include <vector>

#include "game/model/battle/BattleWorldOption.h"
#include "runtime/Value.h"

namespace dvk {

class GuiFriendListBar;

class FriendPillage : public std::enable_shared_from_this<FriendPillage> {
public:
    using BattleEntry = std::function<void(const BattleWorldOption&)>;
    static constexpr int ENERGY_NEEDED = 2;

    // `enterBattle` is the game root's entry to the battle world.
    explicit FriendPillage(BattleEntry enterBattle) : enterBattle_(std::move(enterBattle)) {}

    // The row's pillage button.
    void start(const Value& friendRecord);

    // The nine troop ids sent for the player's side (a pet's kind or 0 per
    // cell), and the owned pets themselves for the battle (null for a cell
    // without one).
    static Value troopIds();
    static BattleWorldOption::Army troopPets();
    // The battle of a pillage reply.
    static BattleWorldOption battleOptions(const Value& reply, BattleWorldOption::Army playerPets);

private:
    void goOn(const Value& friendRecord);
    void onReply(const Value& reply, BattleWorldOption::Army playerPets);

    BattleEntry enterBattle_;
};

// Makes the bar's pillage buttons start pillages that enter battles
// through `enterBattle`.
void connectPillage(GuiFriendListBar& bar, FriendPillage::BattleEntry enterBattle);

}  // namespace dvk
