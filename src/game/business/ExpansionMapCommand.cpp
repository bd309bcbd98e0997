/*
 * Asks the server to open a square land block and gives the objects standing in it their server
 * ids. The constructor scans the map tiles, keeps the props and garbage it meets in two lists and
 * builds the request, with the expansion quest attached. The success handler matches reply entries
 * to those lists by tile position, so the lists must survive unchanged until the reply. Only after
 * the ids are registered does it clear the expansion layout, drop the lists and run the callback.
 */
#include "game/business/ExpansionMapCommand.h"

#include <set>

#include "game/model/Prop.h"
#include "game/model/player/PlayerProp.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"

namespace dvk {

ExpansionMapCommand::ExpansionMapCommand(GridPoint origin, std::function<void()> callback)
    : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value()),
      origin_(origin),
      callback_(std::move(callback)) {
    Value noGarbages = Value::array();
    std::set<std::string> seen;
    // The end is exclusive: an origin x of 16 scans columns 16 to 23.
    for (int x = origin.x; x < origin.x + EXPASION_GRID_WIDTH; ++x) {
        for (int y = origin.y; y < origin.y + EXPASION_GRID_HEIGHT; ++y) {
            MapObjectRefPtr owner = services().map().tileOwner(x, y);
            if (!owner) continue;
            switch (owner->kind()) {
                case MapObjectRef::Kind::Road:
                case MapObjectRef::Kind::Wall:
                case MapObjectRef::Kind::Decoration: {
                    if (owner->kind() == MapObjectRef::Kind::Road) sawRoad_ = true;
                    const std::string& kindId = owner->record().itemid();
                    // The request names an item id once, however many objects of that kind stand
                    // in the block; two equal walls give one entry but two elements in props_.
                    if (seen.insert(kindId).second) {
                        auto* prop = dynamic_cast<PlayerProp*>(&owner->record());
                        const Prop* rec = prop ? prop->prop() : nullptr;
                        noGarbages.push(Value::object(
                            {{"itemid", kindId}, {"type", rec ? rec->itemtype : ""}}));
                    }
                    props_.push_back(owner);
                    break;
                }
                case MapObjectRef::Kind::Building: {
                    const std::string& kindId = owner->record().itemid();
                    if (seen.insert(kindId).second)
                        noGarbages.push(Value::object({{"itemid", kindId}, {"type", "building"}}));
                    break;
                }
                case MapObjectRef::Kind::Garbage:
                    garbages_.push_back(owner);
                    break;
                default:
                    break;
            }
        }
    }
    pushQuest(TaskActions::EXPANSION, "", 1);
    setParam("iso_x", origin.x);
    setParam("iso_y", origin.y);
    setParam("noGarbages", noGarbages);
}

void ExpansionMapCommand::onSuccess(const Value& data) {
    const Value& info = data["extend_info"];
    for (std::size_t i = 0; i < info.size(); ++i) {
        const Value& e = info[i];
        std::string type = e["type"].toString();
        int x = e["iso_x"].toInt32(), y = e["iso_y"].toInt32(), dataid = e["dataid"].toInt32();
        auto& list = type == "prop" ? props_ : garbages_;
        // For an unknown type the line above picked garbages_, so this check must come before the
        // list is used.
        if (type != "prop" && type != "garbage") continue;
        // The loop has no early exit, so an object pushed once per covered tile simply gets the
        // same id again.
        for (auto& view : list) {
            auto& r = view->record();
            if (r.iso_x() != x || r.iso_y() != y) continue;
            r.setDataid(dataid);
            if (type == "prop")
                services().map().putPropLookup(dataid, *view);
            else
                services().map().putGarbageLookup(dataid, *view);
        }
    }
    services().map().clearPlayerExpansionMapLayout(origin_);
    props_.clear();
    garbages_.clear();
    // A flag is needed because props_ is already empty here and mixes roads with walls and
    // decorations.
    if (sawRoad_) services().map().markRoadSceneDirty(true);
    if (callback_) callback_();
}

}  // namespace dvk
