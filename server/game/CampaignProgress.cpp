/*
 * Flattens regions, islands and maps into one ordered list at construction, then answers questions
 * about a progress record by comparing positions in that list. Records pass through `normalised`
 * first, so one whose next map is unknown is repaired before it is judged or advanced. No player
 * state is kept here; the RuleData is held by reference and must outlive the object.
 */
#include "CampaignProgress.h"

#include <set>

namespace dvk::gateway {

namespace {
Value wire(std::int64_t n) {
    return Value(static_cast<int>(n));
}
}  // namespace

CampaignProgress::CampaignProgress(const RuleData& rules) : rules_(rules) {
    std::vector<std::string> islands;
    // An island named by two regions keeps its first place.
    std::set<std::string> seen;
    for (const RuleRow* region : rules.rows("PveWorldMap"))
        for (const std::string& id : splitText(RuleData::attr(*region, "island_ids"), ','))
            if (!id.empty() && rules.row("Island", id) && seen.insert(id).second)
                islands.push_back(id);
    // Islands no region names follow, in id order.
    for (const RuleRow* island : rules.rows("Island")) {
        const std::string id = RuleData::attr(*island, "id");
        if (seen.insert(id).second) islands.push_back(id);
    }
    // A map listed twice also keeps its first place, so each map has a single position and a
    // single successor.
    std::set<std::int64_t> mapsSeen;
    for (const std::string& island : islands)
        for (const std::string& map : splitText(rules.text("Island", island, "mapids"), ',')) {
            const std::int64_t id = ruleInt(map, 0);
            // Ids must be above 0 because 0 in a record means that no map is left to win.
            if (id > 0 && rules.row("BattleMap", map) && mapsSeen.insert(id).second)
                maps_.push_back({id, ruleInt(island, 0)});
        }
}

int CampaignProgress::indexOf(std::int64_t mapId) const {
    for (std::size_t i = 0; i < maps_.size(); ++i)
        if (maps_[i].mapId == mapId) return static_cast<int>(i);
    return -1;
}

std::string CampaignProgress::islandMapids(std::int64_t islandId) const {
    return rules_.text("Island", std::to_string(islandId), "mapids");
}

// An island is recognised by its whole `mapids` text, not by single maps: "1,2;3,4" lists "3,4"
// but not "3".
bool CampaignProgress::listed(const std::string& content, const std::string& mapids) {
    for (const std::string& entry : splitText(content, ';'))
        if (entry == mapids) return true;
    return false;
}

Value CampaignProgress::start() const {
    if (maps_.empty())
        return Value::object({{"nowislandid", 0}, {"nowmapindex", 0}, {"content", ""}});
    return Value::object({{"nowislandid", wire(maps_.front().islandId)},
                          {"nowmapindex", wire(maps_.front().mapId)},
                          {"content", ""}});
}

Value CampaignProgress::normalised(const Value& stored) const {
    if (!stored.isObject()) return start();
    const std::string content = stored["content"].toString();
    Value out = Value::object({{"nowislandid", wire(stored["nowislandid"].toInt32())},
                               {"nowmapindex", wire(stored["nowmapindex"].toInt32())},
                               {"content", content}});
    // A known next map is kept as stored, without checking `content` or the stored island.
    if (indexOf(stored["nowmapindex"].toInt32()) >= 0) return out;
    for (const CampaignMap& m : maps_)
        if (!listed(content, islandMapids(m.islandId))) {
            out.set("nowislandid", wire(m.islandId));
            out.set("nowmapindex", wire(m.mapId));
            return out;
        }
    // Every island is finished, so the record rests on the last one with no next map.
    out.set("nowmapindex", 0);
    if (!maps_.empty()) out.set("nowislandid", wire(maps_.back().islandId));
    return out;
}

// The check for above 0 keeps a finished record, whose next map is 0, from matching a mapId of 0.
bool CampaignProgress::isNext(const Value& progress, std::int64_t mapId) const {
    return mapId > 0 && normalised(progress)["nowmapindex"].toInt32() == mapId;
}

bool CampaignProgress::isPassed(const Value& progress, std::int64_t mapId) const {
    const int at = indexOf(mapId);
    if (at < 0) return false;
    // With the order 11, 12, 13 and 13 as next map, 11 and 12 are passed and 13 is not.
    const int next = indexOf(normalised(progress)["nowmapindex"].toInt32());
    return next < 0 || at < next;  // no next map: every map is won
}

// Takes no map id and always advances from the record's next map, so the caller has to know that
// this was the map won. A finished record comes back without further progress.
Value CampaignProgress::afterWin(const Value& progress) const {
    Value out = normalised(progress);
    const int at = indexOf(out["nowmapindex"].toInt32());
    if (at < 0) return out;
    const CampaignMap& won = maps_[static_cast<std::size_t>(at)];
    // Maps of one island stand together, so the island ends where the next map has another island
    // or the list stops.
    const bool islandDone = static_cast<std::size_t>(at) + 1 == maps_.size() ||
                            maps_[static_cast<std::size_t>(at) + 1].islandId != won.islandId;
    if (islandDone) {
        std::string content = out["content"].toString();
        const std::string mapids = islandMapids(won.islandId);
        // An island already listed is not added again when its last map is won.
        if (!listed(content, mapids)) content += (content.empty() ? "" : ";") + mapids;
        out.set("content", content);
    }
    if (static_cast<std::size_t>(at) + 1 < maps_.size()) {
        const CampaignMap& next = maps_[static_cast<std::size_t>(at) + 1];
        out.set("nowmapindex", wire(next.mapId));
        out.set("nowislandid", wire(next.islandId));
    } else {
        out.set("nowmapindex", 0);
    }
    return out;
}

}  // namespace dvk::gateway
