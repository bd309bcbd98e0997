#pragma once
// The formation editor's symbols: the screen "dvk.gameUI.zhenfa" with its
// "info" (texts, the nine grid cells with "cover" and "lock", their lock
// texts, the upgrade and enable buttons), the pet list cell's background
// "dvk.gameUI.heroIconPanelBitmap" and the default formation's check mark
// "dvk.gameUI.Check"; and the editor's icons below icon/.

#include <nlohmann/json.hpp>
#include <string>

namespace dvk::artgen {

void addFormationArt(nlohmann::json& symbols);
// Writes icon/zhenxing0.png to icon/zhenxing4.png, icon/zhenxingx.png and the
// four effect icons below `dir`; false when it cannot.
bool writeFormationIcons(const std::string& dir);

}  // namespace dvk::artgen
