#pragma once
// The gateway's view of the game database: every row of the database XML by
// kind and id, attributes as text. The gateway reads what it needs to decide
// prices, timings and rewards; it does not share the client's record classes.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dvk::gateway {

using RuleRow = std::map<std::string, std::string, std::less<>>;

// A quest of the quest file as the gateway reads it.
struct QuestRule {
    struct Task {
        std::string id, action, itemId;
        long long complete = 0;
    };
    struct Reward {
        std::string type, id;
        long long count = 0;
    };
    std::string id, needQuest;
    long long requireLevel = 0;
    std::vector<Task> tasks;
    std::vector<Reward> rewards;
};

class RuleData {
public:
    // Reads the database file; false (with a logged error, and the reason in
    // `why` when given) when it cannot be read or parsed or holds no rows.
    bool load(const std::string& path, std::string* why = nullptr);
    bool loadText(std::string_view xml, std::string* why = nullptr);

    // Reads the quest file (root `quests`, elements `quest`); false with the
    // reason when it cannot be read. Quests are kept in ascending id order.
    bool loadQuests(const std::string& path, std::string* why = nullptr);
    bool loadQuestText(std::string_view xml, std::string* why = nullptr);
    const std::vector<QuestRule>& quests() const { return quests_; }
    const QuestRule* quest(std::string_view id) const;

    // The row of a kind by id, or nullptr.
    const RuleRow* row(std::string_view kind, std::string_view id) const;
    // Rows of a kind in ascending id order (numeric ids first).
    std::vector<const RuleRow*> rows(std::string_view kind) const;

    // Attribute helpers; a missing row or attribute gives the fallback.
    std::string text(std::string_view kind, std::string_view id, std::string_view attr,
                     std::string fallback = "") const;
    long long integer(std::string_view kind, std::string_view id, std::string_view attr,
                      long long fallback = 0) const;
    double real(std::string_view kind, std::string_view id, std::string_view attr,
                double fallback = 0) const;

    static std::string attr(const RuleRow& r, std::string_view name, std::string fallback = "");
    static long long attrInt(const RuleRow& r, std::string_view name, long long fallback = 0);
    static double attrReal(const RuleRow& r, std::string_view name, double fallback = 0);

private:
    struct IdLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, std::map<std::string, RuleRow, IdLess>, std::less<>> kinds_;
    std::vector<QuestRule> quests_;
};

// Parses a text as an integer the way the database's integer fields read:
// trimmed, cut toward zero, 0 for junk.
long long ruleInt(std::string_view s, long long fallback = 0);
// Splits at a separator, keeping empty pieces.
std::vector<std::string> splitText(std::string_view s, char sep);

}  // namespace dvk::gateway
