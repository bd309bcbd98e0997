#pragma once
// Reading the quest file: root `quests`, one `quest` element per quest, in
// document order (a later quest with an id already read replaces the
// earlier). A file that is not well-formed keeps the quests read before the
// fault; a task naming no known action is kept (it can never advance) and
// logged with the file, the quest and the attribute. A file of the plain
// shape is read in one pass (its quests have no element); any other goes
// through the general parser.

#include <memory>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "game/quest/Quest.h"

namespace dvk {

struct QuestFile {
    pugi::xml_document document;  // the quests of the general parser keep their elements
    // Room for every quest element is made before the first is read, so the
    // quests never move: the manager holds them by address.
    std::vector<Quest> quests;
};

std::unique_ptr<QuestFile> readQuestFile(std::string_view text, std::string_view source);

bool isTaskAction(std::string_view action);

}  // namespace dvk
