/*
 * Turns the dataid of a help entry, number or text, into the view it names, trying buildings
 * before garbage and accepting only a view that implements IHelp.
 */
#include "game/view/iso/map/HelpObjectLookup.h"

#include "game/view/iso/map/GameMap.h"
#include "iso/IsoMapEntity.h"
#include "runtime/Log.h"

namespace dvk {

std::string helpEntryDataid(const Value& entry) {
    const Value& dataid = entry["dataid"];
    if (dataid.isNullish()) return {};
    return dataid.isNumber() ? std::to_string(dataid.toInt32()) : dataid.toString();
}

HelpObject findHelpObject(const GameMap& map, const Value& entry, const std::string& where) {
    const std::string id = helpEntryDataid(entry);
    GameMap::EntityPtr view = map.getBuildingById(id);
    if (!view) view = map.getGarbageById(id);
    auto* help = dynamic_cast<IHelp*>(view.get());
    if (!help) {
        log::info(where + ": a help entry's dataid \"" + id +
                  "\" names nothing on the map; skipped");
        return {};
    }
    // help points into the object that view owns, so it stays valid while the returned view is
    // held.
    return {std::move(view), help};
}

}  // namespace dvk
