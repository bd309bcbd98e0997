/*
 * Holds the position of an expansion block and two separate lists of placements, each parsed from
 * text when it is set. Readers get references to the parsed lists, so reading does no parsing.
 */
#pragma once
// One expansion block and the garbage that stands on it until it is expanded.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/RecordFormats.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct ExtendMapInfo {
    static constexpr const char* kClassName = "ExtendMapInfo";

    std::string id;
    std::int32_t iso_x = 0;
    std::int32_t iso_y = 0;

    const std::vector<recordformats::GarbagePlacement>& garbages() const { return garbages_; }
    const std::vector<recordformats::GarbagePlacement>& specialThingsData() const {
        return specialThings_;
    }
    // Replaces the whole list instead of adding to it, so a second call drops the earlier
    // placements and invalidates iterators into them.
    void setInfo(std::string_view text) { garbages_ = recordformats::parseGarbagePlacements(text); }
    void setSpecialThings(std::string_view text) {
        specialThings_ = recordformats::parseGarbagePlacements(text);
    }

  private:
    std::vector<recordformats::GarbagePlacement> garbages_;
    std::vector<recordformats::GarbagePlacement> specialThings_;

  public:
    static const FieldTable<ExtendMapInfo>& fields();
};

}  // namespace dvk
