#include "game/quest/Quest.h"

#include <cstring>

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
    id_ = element.attribute("id").value();
    name_ = element.attribute("name").value();
    icon_ = element.attribute("icon").value();
    visible_ = std::strcmp(element.attribute("visible").value(), "1") == 0;
    npcAction_ = element.attribute("npcAction").value();
    npcSpeech_ = element.attribute("npcSpeech").value();
    tips_ = element.attribute("tips").value();
    requireLevel_ = intOf(element.attribute("requireLevel").value());
    npcId_ = element.attribute("npcId").value();
    if (auto need = element.child("needQuest")) needQuestId_ = need.attribute("id").value();
    if (auto next = element.child("nextQuest")) nextQuestId_ = next.attribute("id").value();
    for (auto task = element.child("task"); task; task = task.next_sibling("task")) {
        auto made = std::make_unique<BaseTask>();
        made->qid_ = id_;
        applyAttributes(*made, task);
        tasks_.push_back(std::move(made));
    }
    if (!tasks_.empty()) explain_ = tasks_.front()->explain();
    for (auto reward = element.child("reward"); reward; reward = reward.next_sibling("reward")) {
        QuestReword made;
        applyAttributes(made, reward);
        rewards_.push_back(std::move(made));
    }
    if (auto chapter = element.child("chapter")) {
        chapter_ = std::make_unique<Chapter>();
        applyAttributes(*chapter_, chapter);
    }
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
