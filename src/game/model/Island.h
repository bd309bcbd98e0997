#pragma once
// One island of a campaign region: its battle maps in playing order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/AbstractNamedGameObject.h"
#include "game/model/RecordFormats.h"
#include "runtime/FieldTable.h"

namespace dvk {

struct Island : AbstractNamedGameObject {
    static constexpr const char* kClassName = "Island";

    double x = 0;
    double y = 0;
    std::string v_coin;
    std::string base_cache_key;
    std::string finishedMapids;
    std::string npc;
    std::string boss_name;
    std::string swap;
    std::string needid;

    struct MapId {
        std::int32_t index = 0;
        std::string mid;  // the battle map id as text
        bool operator==(const MapId&) const = default;
    };

    const std::string& mapids() const { return mapids_; }
    const std::vector<MapId>& mapIdsArray() const { return mapIdsArray_; }
    // Sets the raw list and rebuilds mapIdsArray in its order.
    void setMapids(std::string text);
    // The id of the last battle map; empty when none.
    std::string lastMapId() const;
    bool hasMap(std::string_view mapId) const;

  private:
    std::string mapids_;
    std::vector<MapId> mapIdsArray_;

  public:
    const char* className() const override { return kClassName; }
    static const FieldTable<Island>& fields();
};

}  // namespace dvk
