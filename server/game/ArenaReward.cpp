/*
 * Turns an arena rank into a reward record by picking a bracket row, splitting the first entry of
 * its reward text and looking up the item's type. A lookup that fails at any step still yields a
 * complete record, with an empty field and a count of 0.
 */
#include "ArenaReward.h"

#include <sstream>
#include <vector>

namespace dvk::gateway {

namespace {

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(part);
    return parts;
}

}  // namespace

// With bracket ranks 1, 10 and 100, rank 5 takes the row of 10 and rank 500 falls back to the last
// row.
Value arenaRewardFor(const RuleData& rules, std::int64_t rank) {
    const RuleRow* bracket = nullptr;
    const auto rows = rules.rows("PvpReward");
    for (const RuleRow* row : rows)
        if (RuleData::attrInt(*row, "rank", 0) >= rank) {
            bracket = row;
            break;
        }
    if (!bracket && !rows.empty()) bracket = rows.back();
    std::string field;
    std::int64_t count = 0;
    if (bracket) {
        const auto entries = split(RuleData::attr(*bracket, "reward"), ',');
        const auto first = entries.empty() ? std::vector<std::string>{} : split(entries[0], ':');
        if (first.size() == 3 && first[0] == "Item") {
            field = rules.text("Item", first[1], "type");
            count = ruleInt(first[2], 0);
        }
    }
    // Field and count are cleared together, so a record never carries one without the other.
    if (field.empty() || count <= 0) {
        field.clear();
        count = 0;
    }
    return Value::object({{"rank", static_cast<double>(rank)},
                          {"status", 0},
                          {"field", field},
                          {"count", static_cast<double>(count)}});
}

}  // namespace dvk::gateway
