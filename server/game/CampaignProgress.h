#pragma once
// The campaign's order of maps and a player's place in it: `nowmapindex` is
// the next map to win (0 once every map is won), `nowislandid` the island
// of that map, `content` the `mapids` of the islands finished, joined by
// ";". The order: regions by id, each region's `island_ids`, each island's
// `mapids`.

#include <cstdint>
#include <string>
#include <vector>

#include "RuleData.h"
#include "runtime/Value.h"

namespace dvk::gateway {

struct CampaignMap {
    std::int64_t mapId = 0;
    std::int64_t islandId = 0;
};

class CampaignProgress {
public:
    explicit CampaignProgress(const RuleData& rules);

    const std::vector<CampaignMap>& maps() const { return maps_; }
    // The record a new player starts with: the first map, its island.
    Value start() const;
    // A stored record read as the rule reads it: a `nowmapindex` that names
    // no map (an older state's 0) becomes the first map of the first island
    // not finished, or 0 when all are.
    Value normalised(const Value& stored) const;
    // Whether `mapId` is the record's next map, or a map before it.
    bool isNext(const Value& progress, std::int64_t mapId) const;
    bool isPassed(const Value& progress, std::int64_t mapId) const;
    // The record after the next map is won.
    Value afterWin(const Value& progress) const;

private:
    // The place of a map in the order, or -1.
    int indexOf(std::int64_t mapId) const;
    std::string islandMapids(std::int64_t islandId) const;
    static bool listed(const std::string& content, const std::string& mapids);

    const RuleData& rules_;
    std::vector<CampaignMap> maps_;
};

}  // namespace dvk::gateway
