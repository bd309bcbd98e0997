#pragma once
// The program's campaign pre-battle port: the battle entry hands each PVE
// record to the run's pre-battle box, which is made from the art on first
// use (after the art has loaded).

#include "game/services/IBattleWorldService.h"

namespace dvk {

class CampaignPreBattle : public IPreBattlePopup {
public:
    void showInfo(const BattleWorldOption& option) override;
    void queue() override;
    void startFight() override;
};

}  // namespace dvk
