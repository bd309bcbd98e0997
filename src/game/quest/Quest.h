#pragma once
// A quest of the quest file: its tasks, rewards and chapter, read from one
// `quest` element. A quest is done exactly when every task is; progress is
// only ever held by the tasks' `is_complete`.

#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/quest/QuestXml.h"
#include "runtime/FieldTable.h"

namespace dvk {

// What the rest of the game sees of a task.
class ITask {
public:
    virtual ~ITask() = default;
    virtual const std::string& id() const = 0;
    virtual const std::string& action() const = 0;
    virtual const std::string& itemId() const = 0;
    virtual std::int32_t complete() const = 0;
    virtual void setComplete(std::int32_t) = 0;
    virtual std::int32_t is_complete() const = 0;
    virtual void setIs_complete(std::int32_t) = 0;
    virtual const std::string& explain() const = 0;
    virtual const std::string& itemType() const = 0;
    virtual std::int32_t cash_cost() const = 0;
    virtual std::int32_t time_limit() const = 0;
    virtual std::int32_t time_cost() const = 0;
    virtual std::int32_t time_plus() const = 0;
    virtual const std::string& icon() const = 0;
    virtual const std::string& qid() const = 0;
    virtual std::int32_t task_help_id() const = 0;
    virtual bool isCompleted() const = 0;
};

// One `task` element, filled by attribute name.
struct BaseTask final : ITask {
    static constexpr const char* kClassName = "BaseTask";

    std::string id_, action_, itemId_, explain_, icon_, itemType_, type_, qid_;
    std::int32_t complete_ = 0, is_complete_ = 0, task_help_id_ = 0;
    std::int32_t cash_cost_ = 0, time_limit_ = 0, time_cost_ = 0, time_plus_ = 0;

    static const FieldTable<BaseTask>& fields();

    // Tasks are made and dropped a file's worth at a time: their blocks are
    // kept for the next (see Quest.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    const std::string& id() const override { return id_; }
    const std::string& action() const override { return action_; }
    const std::string& itemId() const override { return itemId_; }
    std::int32_t complete() const override { return complete_; }
    void setComplete(std::int32_t v) override { complete_ = v; }
    std::int32_t is_complete() const override { return is_complete_; }
    void setIs_complete(std::int32_t v) override { is_complete_ = v; }
    const std::string& explain() const override { return explain_; }
    const std::string& itemType() const override { return itemType_; }
    std::int32_t cash_cost() const override { return cash_cost_; }
    std::int32_t time_limit() const override { return time_limit_; }
    std::int32_t time_cost() const override { return time_cost_; }
    std::int32_t time_plus() const override { return time_plus_; }
    const std::string& icon() const override { return icon_; }
    const std::string& qid() const override { return qid_; }
    std::int32_t task_help_id() const override { return task_help_id_; }
    bool isCompleted() const override { return is_complete_ >= complete_; }
};

// A reward: "Item", "Prop" or "Equipment", a record id and a count.
struct QuestReword {
    static constexpr const char* kClassName = "QuestReword";
    std::string type;
    std::int32_t id = 0;
    std::int32_t count = 0;
    static const FieldTable<QuestReword>& fields();
};

struct Chapter {
    static constexpr const char* kClassName = "Chapter";
    std::string title, icon, description;
    static const FieldTable<Chapter>& fields();
};

class Quest {
public:
    explicit Quest(const pugi::xml_node& element);
    // From the one-pass reader of the plain file; its element is empty.
    Quest(const QuestXml& file, const QuestXml::QuestElement& element);

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& icon() const { return icon_; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const std::string& needQuestId() const { return needQuestId_; }
    void setNeedQuestId(std::string v) { needQuestId_ = std::move(v); }
    // Comma-separated; "0" for none.
    const std::string& nextQuestId() const { return nextQuestId_; }
    void setNextQuestId(std::string v) { nextQuestId_ = std::move(v); }
    std::int32_t requireLevel() const { return requireLevel_; }
    void setRequireLevel(std::int32_t v) { requireLevel_ = v; }
    const std::string& explain() const { return explain_; }
    const std::string& npcSpeech() const { return npcSpeech_; }
    const std::string& tips() const { return tips_; }
    void setTips(std::string v) { tips_ = std::move(v); }
    const std::string& npcAction() const { return npcAction_; }
    void setNpcAction(std::string v) { npcAction_ = std::move(v); }
    const std::string& npcId() const { return npcId_; }

    const std::vector<std::unique_ptr<ITask>>& tasks() const { return tasks_; }
    const std::vector<QuestReword>& rewards() const { return rewards_; }
    // nullptr when the quest has none.
    const Chapter* chapter() const { return chapter_ ? &*chapter_ : nullptr; }
    // Empty for a quest of the one-pass reader.
    const pugi::xml_node& element() const { return element_; }

    // Set by the views.
    bool IsSpeeked = false;
    bool autoOpen = false;
    bool inQuestTab = false;

    // True when every task is (and for a quest without tasks).
    bool isCompleted() const;
    ITask* getTaskById(const std::string& id) const;

private:
    void readAttribute(std::string_view name, std::string_view value);

    pugi::xml_node element_;
    std::string id_, name_, icon_, needQuestId_, nextQuestId_, explain_, npcSpeech_, tips_,
        npcAction_, npcId_;
    bool visible_ = false;
    std::int32_t requireLevel_ = 0;
    std::vector<std::unique_ptr<ITask>> tasks_;
    std::vector<QuestReword> rewards_;
    std::optional<Chapter> chapter_;  // in place: most quests of a file have none, some one
};

}  // namespace dvk
