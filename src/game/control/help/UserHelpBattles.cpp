// The tutorial's scripted battles: fixed troops on both sides and a stored
// script each, played by the battle scene without a server command. The
// step that starts one stays current while it plays; at the end the
// tutorial goes on after that step.
#include <fstream>
#include <sstream>

#include "game/control/help/UserHelpController.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/player/PlayerPet.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

constexpr int kCells = 9;

std::string readScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        log::error("tutorial: no battle script " + path);
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

UserHelpController::Troops UserHelpController::troops(
    std::initializer_list<std::pair<int, const char*>> cells) {
    Troops out(kCells, "0");
    for (const auto& [cell, kind] : cells) out[static_cast<std::size_t>(cell)] = kind;
    return out;
}

void UserHelpController::setScriptFolder(std::string folder) {
    scriptFolder_ = std::move(folder);
    std::string* infos[] = {&battleOneInfo, &battleTwoInfo, &battleThreeInfo};
    for (int k = 1; k <= 3; ++k)
        *infos[k - 1] = scriptFolder_.empty()
                            ? std::string()
                            : readScript(scriptFolder_ + "/battle" + std::to_string(k) + ".json");
}

std::string UserHelpController::tutorialBattleScript(int battle) const {
    switch (battle) {
        case 1:
            return battleOneInfo;
        case 2:
            return battleTwoInfo;
        case 3:
            return battleThreeInfo;
        default:
            return {};
    }
}

BattleWorldOption::Army UserHelpController::getSoldiers(const Troops& troops) {
    BattleWorldOption::Army cells;
    cells.reserve(troops.size());
    for (const std::string& kind : troops) {
        if (kind == "0") {
            cells.push_back(nullptr);
            continue;
        }
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(kind);
        cells.push_back(std::move(pet));
    }
    return cells;
}

std::optional<BattleWorldOption> UserHelpController::battleOption(int battle) const {
    const Troops* sides[][2] = {{&battleOnePlayerSoldiers, &battleOneEnemySoldiers},
                                {&battleTwoPlayerSoldiers, &battleTwoEnemySoldiers},
                                {&battleThreePlayerSoldiers, &battleThreeEnemySoldiers}};
    if (battle < 1 || battle > 3) return std::nullopt;
    BattleWorldOption option;
    option.battletype = BattleWorldOption::TUTORIAL_BATTLE1 + battle - 1;
    option.playerBattles = getSoldiers(*sides[battle - 1][0]);
    option.enemyBattles = getSoldiers(*sides[battle - 1][1]);
    option.zhengxing = battleoptions::formation("1");
    option.playerZhengxing = battleoptions::formation("3");
    if (!option.zhengxing || !option.playerZhengxing)
        log::error("tutorial: the database lacks formation 1 or 3; battle " +
                   std::to_string(battle) + " takes the default formation");
    return option;
}

void UserHelpController::startBattle(int battle) {
    std::optional<BattleWorldOption> option = battleOption(battle);
    if (!option) return;
    // The step stays current while the battle plays; its end goes on after
    // it rather than after whatever step stop kept last.
    battleStartStep_ = currentStep_ ? currentStep_->id : 0;
    if (!host_.enterBattleWorld) {
        // Nothing would ever end the battle: the tutorial goes on at once.
        log::error("tutorial: no battle world to play scripted battle " + std::to_string(battle) +
                   "; the tutorial goes on without it");
        onFinishedCurrentStep();
        return;
    }
    host_.enterBattleWorld(*option);
}

void UserHelpController::onFinishedCurrentStep() {
    std::int32_t id = battleStartStep_;
    battleStartStep_ = 0;
    if (id == 0 && oldStep_) id = oldStep_->id;
    if (id == 0) return;
    setCurrentStep(id);
    if (!currentStep_) {
        log::error("tutorial: the step " + std::to_string(id) +
                   " that led into the battle is gone; the help stops");
        stop();
        return;
    }
    doNextStep();
}

}  // namespace dvk
