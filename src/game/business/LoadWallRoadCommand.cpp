/*
 * Matches the reply's road and wall entries to map views by tile and writes each entry's server id
 * into the view's record. onSuccess keeps the reply before applying it, so applyPending can run
 * the same matching over views added later, until clearPending drops it.
 */
#include "game/business/LoadWallRoadCommand.h"

#include "game/model/player/AbstractGamePlayerAssectObject.h"
#include "game/services/GameServices.h"

namespace dvk {

namespace {

// Built on first use and shared by the static methods, so the reply outlives the command that
// received it.
Value& kept() {
    static Value reply;
    return reply;
}

int match(const Value& list, const std::vector<MapObjectRefPtr>& views) {
    int matched = 0;
    for (const auto& view : views) {
        if (!view) continue;
        auto& record = view->record();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Value& e = list[i];
            // Both coordinates must agree. The scan goes on after a match, so a later entry on the
            // same tile overwrites the id.
            if (e["iso_x"].toInt32() == record.iso_x() && e["iso_y"].toInt32() == record.iso_y()) {
                record.setDataid(e["dataid"].toInt32());
                ++matched;
            }
        }
    }
    return matched;
}

}  // namespace

int LoadWallRoadCommand::apply(const Value& reply, const std::vector<MapObjectRefPtr>& roads,
                               const std::vector<MapObjectRefPtr>& walls) {
    return match(reply["road"], roads) + match(reply["wall"], walls);
}

void LoadWallRoadCommand::onSuccess(const Value& data) {
    kept() = data;
    apply(data, services().map().roadViews(), services().map().wallViews());
}

int LoadWallRoadCommand::applyPending(const std::vector<MapObjectRefPtr>& roads,
                                      const std::vector<MapObjectRefPtr>& walls) {
    // Without a kept object, as before the first reply or after clearPending, no view is touched.
    if (!kept().isObject()) return 0;
    return apply(kept(), roads, walls);
}

void LoadWallRoadCommand::clearPending() {
    kept() = Value();
}
const Value& LoadWallRoadCommand::pending() {
    return kept();
}

}  // namespace dvk
