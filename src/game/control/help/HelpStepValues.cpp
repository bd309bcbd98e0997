/*
 * Interprets the raw texts of a help step as targets, interactions and arrows. Joined texts are
 * cut by splitAt and each part is then read on its own, so the targets and words of a step line up
 * by index. The functions are stateless and return owned strings, and text that matches no form
 * gets a default kind.
 */
#include "game/control/help/HelpStepValues.h"

#include <charconv>

namespace dvk {

namespace {

bool has(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// Returns at least one part, even for empty text, so callers may read parts[0]. Empty parts are
// kept: "a&&b" gives "a", "" and "b". The views point into the given text and must not outlive it.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Yields 0 when no number leads the text or it does not fit 32 bits.
std::int32_t wholeOf(std::string_view text) {
    std::int32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

}  // namespace

HelpTarget parseHelpTarget(std::string_view name) {
    HelpTarget target;
    target.name = std::string(name);
    std::size_t colon = name.find(':');
    // Needs text after the last colon; "invadecontext:" alone falls through to the later tests.
    if (has(name, "invadecontext") && name.rfind(':') != std::string_view::npos &&
        name.rfind(':') + 1 < name.size()) {
        target.kind = HelpTargetKind::Invasion;
        target.id = std::string(name.substr(name.rfind(':') + 1));
        return target;
    }
    if (has(name, "tile")) {
        target.kind = HelpTargetKind::Tile;
        std::string_view place = name.substr(0, colon);
        std::size_t at = place.find("tile_");
        // "tile_3_4:x" gives column 3 and row 4. A name with "tile" but without "tile_" is still a
        // tile, at 0, 0.
        if (at != std::string_view::npos) {
            std::vector<std::string_view> parts = splitAt(place.substr(at + 5), '_');
            target.column = wholeOf(parts[0]);
            if (parts.size() > 1) target.row = wholeOf(parts[1]);
        }
        return target;
    }
    for (std::string_view kind : {"building", "prop", "garbage"}) {
        // The colon is part of the test, so a bare "building" is no map entity and goes on to the
        // tests below.
        if (has(name, std::string(kind) + ":")) {
            target.kind = HelpTargetKind::MapEntity;
            target.entityKind = std::string(kind);
            target.id =
                std::string(name.substr(name.find(std::string(kind) + ":") + kind.size() + 1));
            return target;
        }
    }
    if (has(name, "ui_setting")) {
        target.kind = HelpTargetKind::SettingsItem;
        return target;
    }
    for (std::string_view prefix : {"shopitem", "ui_produce", "pveMap", "island"}) {
        // These prefixes must open the name and be followed directly by a colon. The size test
        // comes first so that the index stays within the name.
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix &&
            name[prefix.size()] == ':') {
            target.kind = HelpTargetKind::ListedItem;
            target.entityKind = std::string(prefix);
            target.id = std::string(name.substr(prefix.size() + 1));
            return target;
        }
    }
    target.kind = HelpTargetKind::HudElement;
    return target;
}

// An empty action_item still gives one target, a HUD element with an empty name.
std::vector<HelpTarget> helpStepTargets(const UserHelpStep& step) {
    std::vector<HelpTarget> targets;
    for (std::string_view part : splitAt(step.action_item, '&'))
        targets.push_back(parseHelpTarget(part));
    return targets;
}

HelpInteraction helpInteractionOf(std::string_view word) {
    // Tested by containment, ahead of the exact words; a word matching none of them stays an
    // action of the step.
    if (has(word, "movemap")) return HelpInteraction::MoveMap;
    if (word == "onclick") return HelpInteraction::Click;
    if (word == "build") return HelpInteraction::Build;
    if (word == "place") return HelpInteraction::Place;
    if (word == "expansion") return HelpInteraction::Expansion;
    return HelpInteraction::StepAction;
}

std::vector<std::string> helpStepWords(const UserHelpStep& step) {
    std::vector<std::string> words;
    for (std::string_view part : splitAt(step.action_type, '&')) words.emplace_back(part);
    return words;
}

std::vector<HelpArrow> helpStepArrows(const UserHelpStep& step) {
    std::vector<HelpArrow> arrows;
    // Leaves early on an empty cursor, since its first character is read at the end.
    if (step.cursor.empty() || step.cursor == "0") return arrows;
    for (std::string_view entry : splitAt(step.cursor, '|')) {
        std::size_t at = entry.find('_');
        HelpArrow arrow{std::string(entry.substr(0, at)), at == std::string_view::npos
                                                              ? std::string()
                                                              : std::string(entry.substr(at + 1))};
        // With cursor "2_a|3_b" and action_item "b", the first entry is kept as kind "2" at "a"
        // and the second is skipped. The closing push then adds "b" with kind "2", taken from the
        // start of the cursor and not from its own entry.
        if (arrow.target != step.action_item) arrows.push_back(std::move(arrow));
    }
    arrows.push_back({std::string(1, step.cursor[0]), step.action_item});
    return arrows;
}

HudArrowPlace hudArrowPlaceOf(std::string_view kind) {
    if (kind == "2") return HudArrowPlace::LeftMiddle;
    if (kind == "3") return HudArrowPlace::BottomCentre;
    return HudArrowPlace::TopCentre;
}

// An empty value counts as enforced too.
bool isHelpStepEnforced(const UserHelpStep& step) {
    return step.enforcement != "0";
}

bool helpStepAcceptsAnyItem(const UserHelpStep& step) {
    return has(step.action_item, "-1");
}

}  // namespace dvk
