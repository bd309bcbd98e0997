#pragma once
// The battle's UI symbols: the two 100-frame health bars and, for each crit
// skill of the sample database, its clip "com.dvk.skill.<name>" and icon
// "com.dvk.skill.<name>_icon".

#include <nlohmann/json.hpp>

namespace dvk::artgen {

void addBattleUiArt(nlohmann::json& symbols);

}  // namespace dvk::artgen
