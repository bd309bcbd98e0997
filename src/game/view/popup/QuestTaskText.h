#pragma once
// The task lines of the quest screens: a task's text with its ore names,
// and how much of it the player owns now. The quest screen reports a count
// that finishes a task it had not finished before; the accept dialog's row
// counts only buildings and ore.

#include <cstdint>
#include <string>

namespace dvk {

class ITask;

namespace questtext {

// The first "{gem0}" becomes the text of the player's own ore, the first
// "{gem1}" to "{gem4}" the texts of the other ores in their order.
std::string withOreNames(std::string text);
// The task's `explain` text with its ore names.
std::string explain(const ITask& task);
// The ore that an ore slot ("gem0" to "gem4") holds for the player, or "".
std::string oreOfSlot(const std::string& slot);
// The player's amount of a field (0 when the player lacks it).
std::int32_t playerAmount(const std::string& field);

// What the quest screen counts for the task's action; nullopt-like -1 when
// the action counts nothing of the player's (its progress stands).
std::int32_t ownedCount(const ITask& task);
// Whether the quest screen reports the count of this action directly.
bool reportsCount(const std::string& action);
// The item id the quest screen reports a count under.
std::string reportedItemId(const ITask& task);

}  // namespace questtext
}  // namespace dvk
