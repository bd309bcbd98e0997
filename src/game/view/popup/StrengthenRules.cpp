/*
 * Answers the strengthening screen's questions from the strengthen rows and the active player's
 * bag, changing neither. neededItems turns a row's need_item string into id and count pairs, and
 * shortfalls compares those pairs with the bag. Callers must look at `ok` between the two: a
 * failed parse leaves an empty list, which shortfalls would report as nothing lacking.
 */
#include "game/view/popup/StrengthenRules.h"

#include <charconv>

#include "game/model/Strengthen.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/util/GameLog.h"

namespace dvk::strengthenrules {

const Strengthen* rowFor(std::int32_t level) {
    const Strengthen* best = nullptr;
    for (const auto& [key, row] : GameObjectManager::getInstance().strengthenMap()) {
        // From level 4 a row needs a count of 5 or more; among counts 3, 5 and 10 the row with 5
        // wins.
        if (row->count < level + 1) continue;
        // The tie-break on id keeps the result independent of the map's order.
        if (!best || row->count < best->count || (row->count == best->count && row->id < best->id))
            best = row;
    }
    return best;
}

bool gatePasses(std::int32_t pieceLevel, std::int32_t playerLevel) {
    return pieceLevel < playerLevel;
}

bool queueFull(const PlayerTimeQueue& queue, double maxTimeSeconds, double serverNowMs) {
    return queue.isWindowOpen(serverNowMs) && queue.activatetime >= maxTimeSeconds;
}

namespace {
bool wholeNumber(const std::string& text, std::int32_t& out) {
    if (text.empty()) return false;
    // from_chars stops at the first character that is no digit, so "12x" gives 12 without an
    // error; comparing the end pointer refuses it. A number too large for 32 bits sets `ec`.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}
}  // namespace

NeededItems neededItems(const Strengthen& row) {
    NeededItems out;
    if (row.need_item.empty() || row.need_item == "0") return out;
    const Value list = GameUtils::needItemStringToArray(row.need_item);
    for (std::size_t i = 0; i < list.size(); ++i) {
        NeededItems::Entry e;
        e.id = list[i]["id"].toString();
        std::int32_t id = 0;
        if (!wholeNumber(e.id, id) || !wholeNumber(list[i]["count"].toString(), e.count) ||
            e.count < 0) {
            GameLog::printError("Strengthen ", row.id, ": need_item \"", row.need_item,
                                "\" does not parse");
            // Entries parsed before the bad one are dropped too, so no partial price gets out.
            out.items.clear();
            out.ok = false;
            return out;
        }
        out.items.push_back(e);
    }
    return out;
}

std::vector<Shortfall> shortfalls(const NeededItems& needed) {
    std::vector<Shortfall> out;
    auto& objects = GameObjectManager::getInstance();
    for (const auto& e : needed.items) {
        const Value held = objects.getPackageItemById(Value(e.id));
        // A lookup that gives no object counts as holding none.
        const std::int32_t count = held.isObject() ? held["count"].toInt32() : 0;
        if (count < e.count) out.push_back({e.id, e.count, count});
    }
    return out;
}

int pageCount(std::size_t pieces) {
    // Rounds up in integers: 0 pieces give 0 pages, 9 give (9 + 8) / 9 = 1 and 10 give 2.
    return static_cast<int>((pieces + kPiecesPerPage - 1) / kPiecesPerPage);
}

}  // namespace dvk::strengthenrules
