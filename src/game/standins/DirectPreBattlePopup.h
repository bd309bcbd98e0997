#pragma once
// The PVE pre-battle popup until the campaign screens exist: its attack
// action enters the battle with the option as it was given.

#include <functional>

#include "game/model/battle/BattleWorldOption.h"
#include "game/services/IBattleWorldService.h"

namespace dvk {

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
