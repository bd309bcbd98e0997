#pragma once
// A critical skill of a pet kind; its caption is the text key "CritSkill_" followed by the id.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/FieldTable.h"

namespace dvk {

struct CritSkill {
    static constexpr const char* kClassName = "CritSkill";

    std::int32_t id = 0;
    std::string name;
    std::int32_t round = 0;
    std::int32_t effect_unit = 0;
    double ratio = 0;
    std::int32_t animation_id = 0;
    std::int32_t energy = 0;

    static constexpr const char* ONE = "one";
    static constexpr const char* ALL = "all";
    static constexpr const char* ROW = "row";
    static constexpr const char* RANK = "rank";
    static constexpr const char* FRONT = "front";
    static constexpr const char* BEHIND = "behind";

    struct Range {
        std::string type;
        std::string position;
        bool operator==(const Range&) const = default;
    };
    // The fixed target shape of the skill's id.
    Range range() const { return rangeOf(id); }
    static Range rangeOf(std::int32_t skillId);
    std::string captionKey() const { return "CritSkill_" + std::to_string(id); }

    static const FieldTable<CritSkill>& fields();
};

}  // namespace dvk
