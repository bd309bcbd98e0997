// The map-object views' cursors as the program connects them to the cursor
// stack: the building hover cursors, the garbage hover's clear cursor and
// the production choice the cursor holds.
#include <cctype>
#include <string>

#include "game/control/cursor/CursorController.h"
#include "game/shell/ProgramParts.h"
#include "game/util/GameLog.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/iso/map/BuildingViewLinks.h"
#include "game/view/iso/map/MapObjectViewLinks.h"

namespace dvk {

namespace {

// The icon factory's cursor of a view's cursor name ("harvestCoin").
DisplayObjectPtr cursorNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    std::string kind = name;
    kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
    return IconFactory::cursor(kind);
}

}  // namespace

void ProgramParts::connectCursors() {
    BuildingViewLinks& b = BuildingViewLinks::getInstance();
    b.pushCursor = [](const std::string& name) -> std::string {
        DisplayObjectPtr image = cursorNamed(name);
        if (!image) {
            GameLog::printError("cursor: no cursor named \"", name, "\"");
            return {};
        }
        return std::to_string(CursorController::instance().setCursor(image));
    };
    b.removeCursor = [](const std::string& id) {
        if (id.empty()) return;
        CursorController::instance().removeCursor(std::stoi(id));
    };
    b.produceChoice = []() -> std::optional<ProduceChoice> {
        const auto& held = CursorController::instance().getProduceCursor();
        if (!held) return std::nullopt;
        ProduceChoice c;
        c.productId = held->product["id"].toString();
        // The product names the building kind it is made in.
        c.itemid = held->product["map_item_id"].toString();
        if (held->cost.isObject())
            for (const auto& [field, amount] : held->cost.asObject())
                c.cost.add(field, amount.toNumber());
        return c;
    };
    MapObjectViewLinks::getInstance().setClearCursor = [] {
        CursorController::instance().setCursor(IconFactory::getClearCursor());
    };
}

}  // namespace dvk
