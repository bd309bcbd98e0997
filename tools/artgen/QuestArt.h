#pragma once
// The placeholder art of the quest screens: the quest screen (shared with
// the quest accept dialog) and its tab, the task row, the completion banner
// and its reward cell, the level-up effect and the arena rank notice; and
// their pictures: the banner's "quest complete" picture per language and
// the quests' and tasks' icons.

#include <nlohmann/json.hpp>
#include <string>

namespace dvk::artgen {

// Adds the quest symbols to the UI library's "symbols" object.
void addQuestArt(nlohmann::json& symbols);
// Writes icon/quest_complete_LANG.png and quest/ICON.png below `dir`.
bool writeQuestPictures(const std::string& dir);

}  // namespace dvk::artgen
