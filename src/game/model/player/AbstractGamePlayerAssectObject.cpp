/*
 * Binds server keys to the setters of a map object and finds the player who owns it. Filling goes
 * through setters, so an override of the virtual setDataid or setLevel also runs for server data.
 */
#include "game/model/player/AbstractGamePlayerAssectObject.h"

#include <cmath>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/services/IAreaStateService.h"

namespace dvk {

using Base = AbstractGamePlayerAssectObject;

const FieldTable<Base>& Base::fields() {
    static const FieldTable<Base> table = [] {
        FieldTable<Base> t;
        t.setter<std::int32_t>("id", [](Base& o, std::int32_t v) { o.setId(v); })
            .setter<std::int32_t>("dataid", [](Base& o, std::int32_t v) { o.setDataid(v); })
            .setter<std::string>("itemid",
                                 [](Base& o, std::string v) { o.setItemid(std::move(v)); })
            .setter<std::int32_t>("iso_x", [](Base& o, std::int32_t v) { o.setIso_x(v); })
            .setter<std::int32_t>("iso_y", [](Base& o, std::int32_t v) { o.setIso_y(v); })
            .alias("gridX", "iso_x")
            .alias("gridY", "iso_y")
            .setter<std::int32_t>("level", [](Base& o, std::int32_t v) { o.setLevel(v); })
            .setter<std::string>("direction",
                                 [](Base& o, std::string v) { o.setDirection(std::move(v)); })
            .custom("updatetime",
                    [](Base& o, const Value& v, FillSource src) {
                        // A value that is no finite number is refused and the old timestamp stays.
                        // An accepted 90 is stored as 90000 ms.
                        double seconds = 0;
                        if (!fieldconv::toReal(v, src, seconds) || !std::isfinite(seconds))
                            return false;
                        o.setUpdatetimeSeconds(seconds);
                        return true;
                    })
            .field("deployed", &Base::deployed);
        return t;
    }();
    return table;
}

Player* Base::player() const {
    auto& registry = GameObjectManager::getInstance();
    // There is no fallback to the active player here: while a neighbor's area is shown and
    // neighborPlayer is unset, the result is null. The pointer is borrowed from the registry.
    if (services().area().areaState() == IAreaStateService::NEIGHBOR)
        return registry.neighborPlayer.get();
    return registry.activePlayer();
}

std::string Base::gameuid() const {
    const Player* p = player();
    // An object without a known owner gives an empty id.
    return p ? p->gameuid : std::string();
}

}  // namespace dvk
