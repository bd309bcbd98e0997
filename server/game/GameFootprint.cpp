// Where a map object may stand: every tile of its footprint on the player's
// opened land and on no other object; a pet may stand on a road that no
// other pet stands on.

#include <algorithm>

#include "GameContext.h"

namespace dvk::gateway {

namespace {

// Checks whether an object fits at a map position, taking its size from the rule table for its
// kind. footprintRefusal first tests each tile against the opened blocks, then the whole rectangle
// against the player's placed objects. It returns the first refusal found, or nullopt when the
// place is free, and changes no state.
const char* ruleKindOf(const std::string& kind) {
    if (kind == "building") return "Building";
    if (kind == "pet") return "Pet";
    if (kind == "garbage") return "Garbage";
    return "Prop";
}

bool overlaps(std::int64_t ax, std::int64_t ay, const std::pair<std::int64_t, std::int64_t>& as,
              std::int64_t bx, std::int64_t by, const std::pair<std::int64_t, std::int64_t>& bs) {
    // Edges that only touch do not overlap: a 2 by 2 object at (0, 0) leaves (2, 0) free.
    return ax < bx + bs.first && bx < ax + as.first && ay < by + bs.second && by < ay + as.second;
}

}  // namespace

std::pair<std::int64_t, std::int64_t> GameService::footprintOf(const std::string& kind,
                                                               const std::string& itemId) const {
    const RuleRow* row = rules_.row(ruleKindOf(kind), itemId);
    // "2_3" gives 2 by 3, a lone "2" gives 2 by 2, and a missing row gives 1 by 1.
    auto parts = splitText(row ? RuleData::attr(*row, "grid", "1_1") : std::string("1_1"), '_');
    std::int64_t w = parts.size() > 0 ? ruleInt(parts[0], 1) : 1;
    std::int64_t l = parts.size() > 1 ? ruleInt(parts[1], w) : w;
    return {std::max<std::int64_t>(1, w), std::max<std::int64_t>(1, l)};
}

std::optional<GameResult> GameService::footprintRefusal(std::int64_t gameuid,
                                                        const std::string& kind,
                                                        const std::string& itemId, std::int64_t x,
                                                        std::int64_t y, std::int64_t self) {
    const auto size = footprintOf(kind, itemId);
    const auto blocks = store_.blocks(gameuid);
    for (std::int64_t tx = x; tx < x + size.first; ++tx)
        for (std::int64_t ty = y; ty < y + size.second; ++ty) {
            bool open =
                onHome(tx, ty) && std::any_of(blocks.begin(), blocks.end(), [&](const auto& b) {
                    return tx >= b.first && tx < b.first + settings_.blockSize && ty >= b.second &&
                           ty < b.second + settings_.blockSize;
                });
            if (!open)
                return GameResult::fail(
                    kErrInvalidState,
                    "Footprint off the opened land at (" + numText(tx) + ", " + numText(ty) + ")");
        }
    const bool pet = kind == "pet";
    for (const auto& o : store_.objects(gameuid)) {
        // Skipping self lets an object move onto tiles it already covers. Objects at negative
        // positions take up no land.
        if (o.dataid == self || o.iso_x < 0 || o.iso_y < 0) continue;
        if (!overlaps(x, y, size, o.iso_x, o.iso_y, footprintOf(o.kind, o.itemid))) continue;
        // The search goes on after a road, so another pet standing on it is still found.
        if (pet && o.kind == "road_wall" && isRoad(o.itemid)) continue;
        return GameResult::fail(kErrInvalidState, "Footprint over object " + numText(o.dataid));
    }
    return std::nullopt;
}

}  // namespace dvk::gateway
