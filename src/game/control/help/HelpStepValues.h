#pragma once
// What a help step's texts mean to their readers: the targets of
// `action_item`, the words of `action_type`, the arrows of `cursor` and the
// enforcement. Several targets and words are joined by "&", one target for
// each word.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/UserHelpStep.h"

namespace dvk {

enum class HelpTargetKind {
    Invasion,      // an invasion on the shown map, by the player `id`
    Tile,          // the tile at `column`, `row`
    MapEntity,     // the first map entity of `entityKind` ("building", "prop", "garbage") and item
                   // `id`
    SettingsItem,  // an element of the settings panel, which is opened first
    ListedItem,    // a shop offer, production choice, world region or island registered as `name`
    HudElement,    // the element registered as `name`
};

struct HelpTarget {
    HelpTargetKind kind = HelpTargetKind::HudElement;
    std::string name;        // the target text as written
    std::string entityKind;  // MapEntity: the kind; ListedItem: the prefix before ':'
    std::string id;          // Invasion: the player; MapEntity, ListedItem: the text after ':'
    std::int32_t column = 0;
    std::int32_t row = 0;
};

// The first form that matches decides (a name is tested for containing the
// words: "tile" anywhere makes a tile).
HelpTarget parseHelpTarget(std::string_view name);
std::vector<HelpTarget> helpStepTargets(const UserHelpStep& step);

enum class HelpInteraction {
    StepAction,  // a word the tutorial engine runs as an action of its own
    Click,       // "onclick"
    Build,       // "build"
    Place,       // "place"
    Expansion,   // "expansion"
    MoveMap,     // any word containing "movemap": a map move, no arrows
};

HelpInteraction helpInteractionOf(std::string_view word);
std::vector<std::string> helpStepWords(const UserHelpStep& step);

// One entry of `cursor`: the kind before the first "_", the target after it.
struct HelpArrow {
    std::string kind;
    std::string target;
};

// The arrows of a step in the order they are placed: each entry whose target
// is not the step's `action_item` with its own kind, then the `action_item`
// (the hot target) with the kind of the first character of `cursor`. None
// for "0" (or no cursor).
std::vector<HelpArrow> helpStepArrows(const UserHelpStep& step);

// Where an arrow of a kind points at a HUD element; map targets always get
// an arrow above the entity or tile.
enum class HudArrowPlace { TopCentre, LeftMiddle, BottomCentre };
HudArrowPlace hudArrowPlaceOf(std::string_view kind);

// "0" is not enforced; any other value is.
bool isHelpStepEnforced(const UserHelpStep& step);
// Lists accept any of their items for a step whose `action_item` holds "-1".
bool helpStepAcceptsAnyItem(const UserHelpStep& step);

}  // namespace dvk
