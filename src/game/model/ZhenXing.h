#pragma once
// A formation on the 3 x 3 grid (element `ZhenFa`).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/RecordFormats.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct ZhenXing {
    static constexpr const char* kClassName = "ZhenXing";

    std::int32_t id = 0;
    std::string name;
    std::string position;
    std::string level;
    std::int32_t unlock_level = 0;
    std::int32_t cash_cost = 0;
    std::string require;
    std::int32_t effect = 0;
    std::string testdata;

    ZhenXing() { testdata = "0,3,7"; }

    // True when the cell index is not among the used cells.
    bool griIsEmpty(std::int32_t index) const;
    // The used cells in the order written.
    std::vector<std::int32_t> usedCells() const;

    static const FieldTable<ZhenXing>& fields();
};

}  // namespace dvk
