#include "game/quest/Quest.h"

#include <cstring>
#include <string_view>

#include "game/model/UserHelp.h"

namespace dvk {

const FieldTable<BaseTask>& BaseTask::fields() {
    using T = BaseTask;
    static const FieldTable<T> table = [] {
        FieldTable<T> t;
        t.field("id", &T::id_);
        t.field("action", &T::action_);
        t.field("itemId", &T::itemId_);
        t.field("complete", &T::complete_);
        t.field("is_complete", &T::is_complete_);
        t.field("explain", &T::explain_);
        t.field("icon", &T::icon_);
        t.field("task_help_id", &T::task_help_id_);
        t.field("itemType", &T::itemType_);
        t.field("type", &T::type_);
        t.field("cash_cost", &T::cash_cost_);
        t.field("time_limit", &T::time_limit_);
        t.field("time_cost", &T::time_cost_);
        t.field("time_plus", &T::time_plus_);
        t.field("qid", &T::qid_);
        return t;
    }();
    return table;
}

const FieldTable<QuestReword>& QuestReword::fields() {
    using T = QuestReword;
    static const FieldTable<T> table = [] {
        FieldTable<T> t;
        t.field("type", &T::type);
        t.field("id", &T::id);
        t.field("count", &T::count);
        return t;
    }();
    return table;
}

const FieldTable<Chapter>& Chapter::fields() {
    using T = Chapter;
    static const FieldTable<T> table = [] {
        FieldTable<T> t;
        t.field("title", &T::title);
        t.field("icon", &T::icon);
        t.field("description", &T::description);
        return t;
    }();
    return table;
}

namespace {

std::int32_t intOf(const char* text) {
    std::int32_t out = 0;
    return fieldconv::textToInt(text, out) ? out : 0;
}

}  // namespace

Quest::Quest(const pugi::xml_node& element) : element_(element) {
    // One pass over the attributes and one over the children: looking each
    // name up would compare every name again.
    for (pugi::xml_attribute attr = element.first_attribute(); attr; attr = attr.next_attribute()) {
        const std::string_view name = attr.name();
        const char* value = attr.value();
        if (name == "id")
            id_ = value;
        else if (name == "name")
            name_ = value;
        else if (name == "icon")
            icon_ = value;
        else if (name == "visible")
            visible_ = std::strcmp(value, "1") == 0;
        else if (name == "npcAction")
            npcAction_ = value;
        else if (name == "npcSpeech")
            npcSpeech_ = value;
        else if (name == "tips")
            tips_ = value;
        else if (name == "requireLevel")
            requireLevel_ = intOf(value);
        else if (name == "npcId")
            npcId_ = value;
    }
    bool needRead = false, nextRead = false;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name == "task") {
            auto made = std::make_unique<BaseTask>();
            made->qid_ = id_;  // before the attributes: a task's own `qid` wins
            applyAttributes(*made, child);
            tasks_.push_back(std::move(made));
        } else if (name == "reward") {
            QuestReword made;
            applyAttributes(made, child);
            rewards_.push_back(std::move(made));
        } else if (name == "chapter" && !chapter_) {
            chapter_ = std::make_unique<Chapter>();
            applyAttributes(*chapter_, child);
        } else if (name == "needQuest" && !needRead) {
            needQuestId_ = child.attribute("id").value();
            needRead = true;
        } else if (name == "nextQuest" && !nextRead) {
            nextQuestId_ = child.attribute("id").value();
            nextRead = true;
        }
    }
    if (!tasks_.empty()) explain_ = tasks_.front()->explain();
}

bool Quest::isCompleted() const {
    for (const auto& task : tasks_)
        if (!task->isCompleted()) return false;
    return true;
}

ITask* Quest::getTaskById(const std::string& id) const {
    for (const auto& task : tasks_)
        if (task->id() == id) return task.get();
    return nullptr;
}

}  // namespace dvk
