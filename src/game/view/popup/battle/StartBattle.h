#pragma once
// The campaign pre-battle box: the island, the level the map asks for, the
// experience the fight gives, the map's special reward and the first enemy
// pet. Attack runs the tutorial and formation checks and the energy check,
// completes the battle record with the player's formation and army, and
// hands it to the battle world. One box serves the run.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/model/ZhenXing.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/services/IBattleWorldService.h"
#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class Image;

// What the box needs of the program: the battle entry (Game.enterBattleWorld)
// and whether the PVE battle-time queue allows a battle (GUI.istimeout).
struct StartBattleHost {
    std::function<void(const BattleWorldOption&)> enterBattleWorld;
    std::function<bool()> battleAllowed;
};

class StartBattle : public GeneralPopup, public IPreBattlePopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.StartBattle";
    // Tutorial steps: Attack stops the help at the first two, and from the
    // third on tests the default formation first.
    static constexpr std::int32_t STEP_STOP_1 = 90110, STEP_STOP_2 = 90119,
                                  STEP_CHECK_FORMATION = 90128;

    static void attach(StartBattleHost host);
    // The run's box, made on first use; none (logged) without its art.
    static std::shared_ptr<StartBattle> instance();

    // IPreBattlePopup.
    void showInfo(const BattleWorldOption& option) override;
    void queue() override;
    void startFight() override;

    // The energy check and the hand-over.
    void startFightGo();
    // The player's army by cell: nine owned pets or empty cells.
    BattleWorldOption::Army getPlayerSoldiers() const;
    // The formation editor's cell list of the default formation: nine pet
    // kind ids, "0" for an empty cell. The one place the editor is read.
    std::string editorPetString() const;
    void onStrategy() {}

    const BattleWorldOption& currentBattleOption() const { return option_; }
    const std::optional<ZhenXing>& currentMapid() const { return formation_; }
    bool isStrategy() const { return isStrategy_; }
    bool attackEnabled() const { return attackEnabled_; }
    const ClipPtr& attackButton() const { return b2_; }
    const std::shared_ptr<Image>& petImage() const { return petImage_; }
    std::string fieldText(const std::string& name) const;
    std::uint32_t rewardColor() const;
    // The colour of a gear quality; nothing calls it.
    static std::uint32_t qualityColor(const std::string& quality);

protected:
    StartBattle();
    void finishConstruction() override;

private:
    BattleWorldOption option_;
    std::optional<ZhenXing> formation_;
    bool isStrategy_ = false;
    bool attackEnabled_ = false;
    ClipPtr b1_, b2_;
    DisplayObjectPtr petHolder_;
    std::shared_ptr<Image> petImage_;

    void setText(const std::string& field, const std::string& value);
    void enableAttack(bool on);
    std::string rewardLine(const struct PVEBattleMap& map) const;
};

}  // namespace dvk
