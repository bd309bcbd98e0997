#include "game/quest/Quest.h"

#include <cstring>
#include <new>
#include <string_view>

#include "game/model/ScannedAttributes.h"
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

namespace {

// The blocks of dropped tasks, kept per thread (up to a bound) for the tasks
// of the next file: blocks of a task's size otherwise take the general
// allocator's slow path once its own small cache is full. Under the address
// sanitizer each task has a block of its own, so that it still sees each.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepTaskBlocks = false;
#else
constexpr bool kKeepTaskBlocks = true;
#endif
constexpr std::size_t kMostKeptTaskBlocks = 1024;

struct TaskBlock {
    TaskBlock* next;
};
thread_local TaskBlock* keptTaskBlocks = nullptr;
thread_local std::size_t keptTaskBlockCount = 0;

}  // namespace

void* BaseTask::operator new(std::size_t size) {
    if (kKeepTaskBlocks && size == sizeof(BaseTask) && keptTaskBlocks) {
        TaskBlock* block = keptTaskBlocks;
        keptTaskBlocks = block->next;
        --keptTaskBlockCount;
        return block;
    }
    return ::operator new(size);
}

void BaseTask::operator delete(void* block, std::size_t size) noexcept {
    if (kKeepTaskBlocks && size == sizeof(BaseTask) && keptTaskBlockCount < kMostKeptTaskBlocks) {
        keptTaskBlocks = ::new (block) TaskBlock{keptTaskBlocks};
        ++keptTaskBlockCount;
        return;
    }
    ::operator delete(block, size);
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

std::int32_t intOf(std::string_view text) {
    std::int32_t out = 0;
    return fieldconv::textToInt(text, out) ? out : 0;
}

// A task with every member at its initialiser, made by default-initialisation:
// value-initialising (`make_unique<BaseTask>()`) would first clear the whole
// record, a few hundred bytes, though every member has an initialiser.
std::unique_ptr<BaseTask> newTask() {
    return std::make_unique_for_overwrite<BaseTask>();
}

// A name against a literal: the length known here lets the compiler compare
// in place rather than call out for every attribute and child.
template <std::size_t N>
bool named(std::string_view name, const char (&literal)[N]) {
    return name.size() == N - 1 && std::memcmp(name.data(), literal, N - 1) == 0;
}

}  // namespace

void Quest::readAttribute(std::string_view name, std::string_view value) {
    // Told apart by length first: most names are then compared once.
    switch (name.size()) {
        case 2:
            if (named(name, "id")) id_ = value;
            break;
        case 4:
            if (named(name, "name"))
                name_ = value;
            else if (named(name, "icon"))
                icon_ = value;
            else if (named(name, "tips"))
                tips_ = value;
            break;
        case 5:
            if (named(name, "npcId")) npcId_ = value;
            break;
        case 7:
            if (named(name, "visible")) visible_ = value == "1";
            break;
        case 9:
            if (named(name, "npcAction"))
                npcAction_ = value;
            else if (named(name, "npcSpeech"))
                npcSpeech_ = value;
            break;
        case 12:
            if (named(name, "requireLevel")) requireLevel_ = intOf(value);
            break;
        default:
            break;
    }
}

Quest::Quest(const pugi::xml_node& element) : element_(element) {
    // One pass over the attributes and one over the children: looking each
    // name up would compare every name again.
    for (pugi::xml_attribute attr = element.first_attribute(); attr; attr = attr.next_attribute())
        readAttribute(attr.name(), attr.value());
    bool needRead = false, nextRead = false;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name == "task") {
            auto made = newTask();
            made->qid_ = id_;  // before the attributes: a task's own `qid` wins
            applyAttributes(*made, child);
            tasks_.push_back(std::move(made));
        } else if (name == "reward") {
            QuestReword made;
            applyAttributes(made, child);
            rewards_.push_back(std::move(made));
        } else if (name == "chapter" && !chapter_) {
            chapter_.emplace();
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

namespace {

// The value of the first attribute of that name, empty when there is none.
std::string_view attributeValue(std::span<const XmlAttribute> attributes, std::string_view name) {
    for (const XmlAttribute& a : attributes)
        if (a.name == name) return a.value;
    return {};
}

}  // namespace

Quest::Quest(const QuestXml& file, const QuestXml::QuestElement& element) {
    // The same reading as from a parsed element.
    for (const XmlAttribute& a : file.attributesOf(element.element)) readAttribute(a.name, a.value);
    bool needRead = false, nextRead = false;
    for (const QuestXml::Element& child : file.childrenOf(element)) {
        const std::span<const XmlAttribute> attributes = file.attributesOf(child);
        if (named(child.name, "task")) {
            auto made = newTask();
            made->qid_ = id_;  // before the attributes: a task's own `qid` wins
            applyAttributes(*made, attributes);
            tasks_.push_back(std::move(made));
        } else if (named(child.name, "reward")) {
            if (rewards_.empty()) rewards_.reserve(2);  // quests mostly pay twice
            applyAttributes(rewards_.emplace_back(), attributes);
        } else if (named(child.name, "chapter") && !chapter_) {
            chapter_.emplace();
            applyAttributes(*chapter_, attributes);
        } else if (named(child.name, "needQuest") && !needRead) {
            needQuestId_ = attributeValue(attributes, "id");
            needRead = true;
        } else if (named(child.name, "nextQuest") && !nextRead) {
            nextQuestId_ = attributeValue(attributes, "id");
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
