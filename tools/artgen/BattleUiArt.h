#pragma once
// The battle's UI symbols: the two 100-frame health bars and, for each crit
// skill of the sample database, its clip "com.dvk.skill.<name>" and icon
// "com.dvk.skill.<name>_icon"; the scene's grid "BattleGrid" with its
// eighteen named cells, the energy bar "com.dvk.gameUI.BattleVs", the skip
// button "dvk.gameUI.ReturnButton", the guide "PrincessHelp", the crit
// flash "com.dvk.skill.CritSkillPreaction" and the formation skills' clips
// "zf1_attacking" to "zf4_attacked".

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addBattleUiArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
