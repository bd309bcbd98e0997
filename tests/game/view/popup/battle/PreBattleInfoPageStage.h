#pragma once
// The pre-battle popup's battle info page on the stage: the page's texts,
// a battle entry that records the fights started, and the popup shown for a
// campaign battle of the sample database in mode 1.

#include <vector>

#include "PreBattleFormationStage.h"
#include "game/model/PVEBattleMap.h"
#include "game/model/battle/BattleOptionStarters.h"

namespace dvk::test {

class PreBattleInfoPageStage : public PreBattleFormationStage {
protected:
    void SetUp() override {
        PreBattleFormationStage::SetUp();
        AppConfig::text.populate(
            "Zhenfakaizhan=Start\nZhenfaNPC2000001=Forest boars\nzhandoujiedian=At: \n"
            "Island_name_2000001=Green Cove\nZhenfajiangli=Rewards\nbigPercent=High\n"
            "normalPercent=Fair\nsmallPercent=Small\n");
        FormationScreenHost screens;
        screens.root = root.get();
        screens.cursorLayer = cursorLayer.get();
        screens.stageWidth = stage.stageWidth();
        screens.publish = [this](const std::string& name, DisplayObjectPtr) {
            published.push_back(name);
        };
        screens.enterBattleWorld = [this](const BattleWorldOption& o) { entered.push_back(o); };
        StartBattlePopupInfoPopup::setHost(screens);
        player->setEnergy(10);
    }

    // A campaign battle of the sample database, first fight or replay.
    static BattleWorldOption campaign(const std::string& mapId, bool replay = false) {
        auto option = battleoptions::pve(mapId, replay);
        EXPECT_TRUE(option) << mapId;
        return option ? *option : BattleWorldOption{};
    }
    StartBattlePopupInfoPopup& showBattle(const BattleWorldOption& option) {
        auto popup = StartBattlePopupInfoPopup::sharedInstance();
        popup->initBattleOption(option);
        PopupManager::instance().addPopup(popup);
        frames(2);
        return *popup;
    }
    // A field of a sample map, changed for one case.
    static PVEBattleMap& map(const std::string& id) {
        return const_cast<PVEBattleMap&>(*GameObjectManager::getInstance().getBattleMapById(id));
    }
    Point playerCell(int i) { return centre(*popup().playerCells()[i]->skin()); }
    // The pet kinds the player cells show, "0" for a hidden cell.
    std::string playerGrid() {
        std::string out;
        for (const auto& cell : popup().playerCells()) {
            if (!out.empty()) out += ",";
            out += cell->playerPet() && cell->skin()->visible() ? cell->playerPet()->itemid() : "0";
        }
        return out;
    }
    std::string enemyGrid() {
        std::string out;
        for (const auto& cell : popup().enemyCells()) {
            if (!out.empty()) out += ",";
            out += cell->playerPet() && cell->skin()->visible() ? cell->playerPet()->itemid() : "0";
        }
        return out;
    }

    std::vector<BattleWorldOption> entered;
};

}  // namespace dvk::test
