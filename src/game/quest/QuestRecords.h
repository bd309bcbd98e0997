#pragma once
// The quest records the client and the gateway exchange (see also
// server/README.md):
//
// - The player's quest record, a list under "quest" in the GetUserQuest
//   answer, in the reply metadata "quest" and "npcAction_res", and in the
//   quest/Complete answer: {questId: text, finished: 0 or 1, tasks: [{taskId:
//   text, is_complete: int}]}. A quest without a record has every task at its
//   file's `is_complete` and is not finished.
// - The progress record, what updateQuestsTasks returns and a command sends
//   in its request metadata "UpdateQuest": {questId, taskId, action, itemId,
//   is_complete}, `is_complete` being the task's new progress, at most its
//   `complete`. A reply's metadata "UpdateQuest", when a server sends one,
//   lists progress records {questId, taskId, is_complete} to take over (the
//   gateway sends none).
// - quest/Update sends one task's new progress as {questId, taskId, complete:
//   the progress, itemId, isbycash}.
//
// Offered quests, on both sides: the quests not finished whose `needQuest`
// ("0" or empty: none) is finished and whose `requireLevel` the player has,
// in ascending id order.

namespace dvk::QuestRecords {

inline constexpr const char* QUEST_ID = "questId";
inline constexpr const char* TASK_ID = "taskId";
inline constexpr const char* FINISHED = "finished";
inline constexpr const char* TASKS = "tasks";
inline constexpr const char* PROGRESS = "is_complete";

}  // namespace dvk::QuestRecords
