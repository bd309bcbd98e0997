/*
 * Converts formations between wire values and typed records, and searches and updates the raw list
 * that holds them. Lookups return a null value when nothing fits, and the typed variants turn that
 * into a blank record. After editing a record, the caller has to store it for the list to change.
 */
#include "game/model/player/PlayerZhenFa.h"

namespace dvk {

PlayerZhenFa PlayerZhenFa::read(const Value& record) {
    PlayerZhenFa out;
    out.zhenfaid = record["zhenfaid"].toInt32();
    out.status = record["status"].toInt32();
    const Value& cells = record["positioninfo"];
    out.positioninfo = FormationPositions::parse(cells.isNullish() ? "" : cells.toString());
    std::int32_t level = record["level"].toInt32();
    // Levels start at 1, so a sent 0 or negative level is raised to 1.
    out.level = level >= 1 ? level : 1;
    return out;
}

PlayerZhenFa PlayerZhenFa::blank(std::int32_t formationId) {
    PlayerZhenFa out;
    out.zhenfaid = formationId;
    return out;
}

Value PlayerZhenFa::toValue() const {
    return Value::object({{"zhenfaid", zhenfaid},
                          {"status", status},
                          {"positioninfo", positioninfo.toString()},
                          {"level", level}});
}

std::optional<std::size_t> PlayerZhenFa::indexIn(const Value& list, std::int32_t formationId) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]["zhenfaid"].toInt32() == formationId) return i;
    return std::nullopt;
}

Value PlayerZhenFa::find(const Value& list, std::int32_t formationId) {
    auto i = indexIn(list, formationId);
    return i ? list[*i] : Value(nullptr);
}

// Prefers the first formation with status 1 and falls back to the first entry of the list, so a
// non-empty list has a default even when none is marked.
Value PlayerZhenFa::defaultIn(const Value& list) {
    if (!list.isArray() || list.size() == 0) return Value(nullptr);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]["status"].toInt32() == 1) return list[i];
    // The typed zero selects access by index; a bare 0 is also a null pointer constant and could
    // fit a text key.
    return list[std::size_t{0}];
}

PlayerZhenFa PlayerZhenFa::of(const Value& list, std::int32_t formationId) {
    Value found = find(list, formationId);
    return found.isObject() ? read(found) : blank(formationId);
}

PlayerZhenFa PlayerZhenFa::defaultOf(const Value& list) {
    Value found = defaultIn(list);
    return found.isObject() ? read(found) : blank(kFirstFormation);
}

void PlayerZhenFa::store(Value& list, const PlayerZhenFa& record) {
    // A value that is not a list is replaced by an empty one, discarding what it held.
    if (!list.isArray()) list = Value::array();
    if (auto i = indexIn(list, record.zhenfaid)) {
        Value& stored = list.asArray()[*i];
        // Setting the four keys in place preserves other keys the stored object carries, which a
        // wholesale replacement would lose.
        if (stored.isObject()) {
            stored.set("zhenfaid", record.zhenfaid);
            stored.set("status", record.status);
            stored.set("positioninfo", record.positioninfo.toString());
            stored.set("level", record.level);
            return;
        }
        stored = record.toValue();
        return;
    }
    list.push(record.toValue());
}

}  // namespace dvk
