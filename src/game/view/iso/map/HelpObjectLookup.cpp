#include "game/view/iso/map/HelpObjectLookup.h"

#include "game/view/iso/map/GameMap.h"
#include "iso/IsoMapEntity.h"
#include "runtime/Log.h"

namespace dvk {

HelpObject findHelpObject(const GameMap& map, const Value& entry, const std::string& where) {
    const Value& dataid = entry["dataid"];
    const std::string id = dataid.isNumber() ? std::to_string(dataid.toInt32()) : dataid.toString();
    GameMap::EntityPtr view = map.getBuildingById(id);
    if (!view) view = map.getGarbageById(id);
    auto* help = dynamic_cast<IHelp*>(view.get());
    if (!help) {
        log::info(where + ": a help entry's dataid \"" + id +
                  "\" names nothing on the map; skipped");
        return {};
    }
    return {std::move(view), help};
}

}  // namespace dvk
