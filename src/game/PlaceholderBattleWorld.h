#pragma once
// The battle world until the battle playback exists: it keeps the option,
// reports itself ready on the next turn and plays nothing, so that a battle
// entry and the way back home work end to end.

#include <functional>
#include <optional>

#include "game/model/battle/BattleWorldOption.h"
#include "game/services/IBattleWorldService.h"
#include "runtime/Scheduler.h"

namespace dvk {

class PlaceholderBattleWorld : public IBattleWorldService {
public:
    void dispose() override;
    void init(const BattleWorldOption& option) override;
    void startBattle() override;
    void doBattleStuff(const Value& reply) override;
    const BattleWorldOption* battleWorldMapOptions() const override {
        return option_ ? &*option_ : nullptr;
    }
    const Value& reply() const { return reply_; }

private:
    std::optional<BattleWorldOption> option_;
    Value reply_;
    TimerHandle ready_;
};

// The PVE pre-battle popup until the campaign screens exist: its attack
// action enters the battle with the option as it was given.
class DirectPreBattlePopup : public IPreBattlePopup {
public:
    explicit DirectPreBattlePopup(std::function<void(const BattleWorldOption&)> enter)
        : enter_(std::move(enter)) {}
    void showInfo(const BattleWorldOption& option) override { option_ = option; }
    void queue() override;
    void startFight() override;

private:
    std::function<void(const BattleWorldOption&)> enter_;
    BattleWorldOption option_;
};

}  // namespace dvk
