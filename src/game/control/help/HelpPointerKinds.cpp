/*
 * Maps the tutorial's pointer kinds and target names to plain values through fixed comparisons.
 * Nothing here keeps state, and unknown input falls back to a default instead of failing. Target
 * names are matched by the words they contain, so the order of the tests decides when a name holds
 * several.
 */
#include "game/control/help/HelpPointerKinds.h"

#include <charconv>
#include <vector>

namespace dvk {

namespace {

bool has(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// Reads leading digits and ignores the rest: "12a" gives 12. Text without a number, or one too
// large for 32 bits, leaves 0.
std::int32_t wholeOf(std::string_view text) {
    std::int32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

}  // namespace

PointerMaker targetPointerOf(std::string_view kind) {
    if (kind == "2") return PointerMaker::Left;
    if (kind == "3") return PointerMaker::Down;
    return PointerMaker::Up;
}

PointerMaker elementPointerOf(std::string_view kind) {
    if (kind == "1") return PointerMaker::Up;
    if (kind == "2") return PointerMaker::Left;
    if (kind == "3") return PointerMaker::Right;
    return PointerMaker::Down;
}

PointerMaker inSelfPointerOf(std::string_view kind) {
    if (kind == "1") return PointerMaker::Up;
    if (kind == "2") return PointerMaker::Left;
    return PointerMaker::None;
}

// The unturned arrow serves both Up and None.
double pointerTurnOf(PointerMaker maker) {
    switch (maker) {
        case PointerMaker::Left:
            return -90;
        case PointerMaker::Right:
            return 90;
        case PointerMaker::Down:
            return 180;
        default:
            return 0;
    }
}

// The button to unlock need not be the one pointed at: "zhenfaUPradeBtn" unlocks
// "ui_main_button_map". Names are compared whole here, and an unlisted one gets kind "1" with
// nothing to unlock.
MaskedPointerRule maskedPointerRuleOf(std::string_view name) {
    if (name == "ui_main_button_equipment") return {"1", "ui_main_button_equipment", true};
    if (name == "ReturnHomeButton") return {"1", "ReturnHomeButton", false};
    if (name == "zhenfaUPradeBtn") return {"1", "ui_main_button_map", false};
    if (name == "ui_main_button_pve") return {"2", "ui_main_button_pve", false};
    if (name == "equipmentCloseButton" || name == "zhenfaCloseButon" ||
        name == "strengthenCloseBtn" || name == "closeTrainingBtn")
        return {"2", "", false};
    if (name == "quest_npc2") return {"3", "", false};
    if (name == "ui_main_dailyReward") return {"4", "", false};
    return {"1", "", false};
}

PointerTarget pointerTargetOf(std::string_view name) {
    PointerTarget t;
    t.name = std::string(name);
    if (has(name, "invadecontext")) {
        t.kind = PointerTargetKind::Invader;
        // The first colon splits, so "invadecontext:12:3" gives the id "12:3"; without a colon the
        // id stays empty.
        const std::size_t colon = name.find(':');
        if (colon != std::string_view::npos) t.id = std::string(name.substr(colon + 1));
        return t;
    }
    if (has(name, "tile")) {
        t.kind = PointerTargetKind::Tile;
        // "tile_3_4:x" is cut to "tile_3_4" and split into "tile", "3" and "4", giving x 3 and y
        // 4. Missing parts leave their coordinate at 0.
        std::string_view place = name.substr(0, name.find(':'));
        std::vector<std::string_view> parts;
        for (;;) {
            const std::size_t at = place.find('_');
            // When no separator is left, this takes the whole remainder, so the last part is
            // stored before the loop ends.
            parts.push_back(place.substr(0, at));
            if (at == std::string_view::npos) break;
            place.remove_prefix(at + 1);
        }
        if (parts.size() > 1) t.x = wholeOf(parts[1]);
        if (parts.size() > 2) t.y = wholeOf(parts[2]);
        return t;
    }
    for (std::string_view kind : {"building", "prop", "garbage"}) {
        if (!has(name, kind)) continue;
        t.kind = PointerTargetKind::MapObject;
        t.objectKind = std::string(kind);
        const std::size_t colon = name.rfind(':');
        // "prop:12" gives the id "12"; a name without a colon becomes the id as a whole.
        t.id = std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
        return t;
    }
    t.kind = has(name, "ui_setting") ? PointerTargetKind::Settings : PointerTargetKind::Hud;
    return t;
}

}  // namespace dvk
