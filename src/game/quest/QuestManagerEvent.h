#pragma once
// What the quest manager dispatches: a type and the quest concerned (or
// none).

#include <string>

#include "runtime/Event.h"

namespace dvk {

class Quest;

class QuestManagerEvent : public Event {
public:
    static constexpr const char* INIT_FINISHED = "INIT_FINISHED";
    static constexpr const char* NEW_QUEST_AVAILABLE = "NEW_QUEST_AVAILABLE";
    static constexpr const char* QUEST_COMPLETED = "QUEST_COMPLETED";

    QuestManagerEvent(std::string type, const Quest* quest)
        : Event(std::move(type)), quest(quest) {}
    const Quest* quest;
};

}  // namespace dvk
