/*
 * Assembles the popup for setting up a battle as json symbols and stores them in a library object.
 * Small builders make the buttons, slots and cells; formationPage and battlePage lay them out by
 * symbol name, and popup puts both pages and their tabs on one face. The names are the only link
 * between the pieces, so a placement and its key in addPreBattleFormationArt must match. Children
 * pushed later lie above earlier ones, which makes the order of the push_back calls part of the
 * layout.
 */
#include "PreBattleFormationArt.h"

#include <cstdint>
#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr double kW = 800, kH = 540;
// Cells of 92 at steps of 96 leave gaps of 4. formationPage and placeSoldierHelp share the grid's
// origin and step, so the hand follows when the grid is moved.
constexpr double kCell = 92, kStep = 96, kGridX = 262, kGridY = 60;
constexpr const char* kSmallButton = "dvk.gameUI.StartBattleSmallButton";
// Only a prefix: "Info" or "Map" is appended at each use, and no symbol is stored under the bare
// name.
constexpr const char* kPageButton = "dvk.gameUI.StartBattlePageButton";
constexpr const char* kSlot = "dvk.gameUI.StartBattlePetSlot";
constexpr const char* kChoice = "dvk.gameUI.StartBattleChoiceSlot";
constexpr const char* kPlayerCell = "dvk.gameUI.StartBattlePlayerCell";

std::string n(const char* name, int i) {
    return name + std::to_string(i);
}

// A 94 by 36 button: frames up, over, down, disabled, caption "ButtonText".
json smallButton() {
    struct Look {
        const char* label;
        std::uint32_t top, bottom;
    };
    const Look looks[] = {{"up", 0xf0a040, 0xb0601a},
                          {"over", 0xffc060, 0xc0702a},
                          {"down", 0xb0601a, 0xf0a040},
                          {"disabled", 0xb0b0b0, 0x7a7a7a}};
    json frames = json::array();
    // Each frame carries its own face and its own "ButtonText", so the caption field has the same
    // name in all four states. "down" is "up" with the two colours swapped.
    for (const auto& l : looks) {
        json c = json::array();
        c.push_back(gradientRoundRect(0, 0, 94, 36, 16, l.top, l.bottom, 2, 0x5a3008));
        c.push_back(text("ButtonText", 2, 7, 90, 22, "", 14, 0xffffff, "center", true));
        frames.push_back({{"label", l.label}, {"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// A page tab, 130 by 34: frame 1 lit (the shown page), frame 2 dim.
json pageButton(const char* caption) {
    json frames = json::array();
    const std::uint32_t tops[] = {0xffe08a, 0xa08a60};
    const std::uint32_t bottoms[] = {0xd09a30, 0x705a30};
    // The index picks colours and frame label together: 0 the bright pair, 1 the dim one. The text
    // child named "label" is separate from the frame's "label" key.
    for (int i = 0; i < 2; ++i) {
        json c = json::array();
        c.push_back(gradientRoundRect(0, 0, 130, 34, 14, tops[i], bottoms[i], 2, 0x5a3008));
        c.push_back(text("label", 2, 6, 126, 22, caption, 15, 0x3a1a08, "center", true));
        frames.push_back({{"label", i == 0 ? "shown" : "other"}, {"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

json petSlot() {
    return stillClip(
        json::array({gradientRoundRect(0, 0, 100, 96, 12, 0xf4e2b8, 0xcfb27a, 2, 0x7a5a2a),
                     roundRect(5, 3, 90, 90, 8, 0x5a4028)}));
}

// json::array keeps even a single placement a list, as stillClip stores its argument as "children"
// without wrapping it.
json choiceSlot() {
    return stillClip(json::array({roundRect(0, 0, 80, 80, 10, 0x3a3a4a, 2, 0x1a1a2a)}));
}

// The size has to equal `cell` in battlePage, which sets these at steps of 88.
json playerCell() {
    return stillClip(json::array({roundRect(0, 0, 84, 84, 10, 0x3a2a1a, 2, 0x20140a)}));
}

json formationPage() {
    json c = json::array();
    // Left: the pet list.
    c.push_back(symbol("dvk.gameUI.StartBattleListBox", "leftPetCeilBox", 14, 52));
    // Slots count from 1, so s - 1 gives column and row, and the row relies on integer division.
    // Slot 6 has column 1 and row 2, at 134, 266. The last row ends at 370 + 96 = 466, the lower
    // edge of the list box.
    for (int s = 1; s <= 8; ++s) {
        const double x = 22 + ((s - 1) % 2) * 112, y = 58 + ((s - 1) / 2) * 104;
        c.push_back(symbol(kSlot, n("ImageBG", s), x, y));
        c.push_back(text(n("level_text", s), x, y + 78, 100, 18, "", 11, 0xffffff, "center", true));
    }
    // The page text starts where the 94 wide button ends, 20 + 94 = 114, so a new button width
    // means moving the whole row.
    c.push_back(symbol(kSmallButton, "pre_button", 20, 476));
    c.push_back(text("pageInfo", 114, 484, 40, 22, "", 15, 0x3a2410, "center", true));
    c.push_back(symbol(kSmallButton, "next_button", 148, 476));
    // Middle: the grid and the formation's info.
    c.push_back(roundRect(kGridX - 8, kGridY - 8, 3 * kStep + 12, 3 * kStep + 12, 16, 0x6a4a2a, 2,
                          0x3a2410));
    // Cells count from 0, unlike the slots: cell 5 is column 2, row 1, at 454, 156.
    for (int i = 0; i < 9; ++i)
        c.push_back(symbol("dvk.gameUI.zhenfaCell", n("prePetCeil", i), kGridX + (i % 3) * kStep,
                           kGridY + (i / 3) * kStep));
    // A second loop, so that these texts lie above all the cells.
    for (int i = 0; i < 9; ++i)
        c.push_back(text(n("jiesuotext", i), kGridX + (i % 3) * kStep,
                         kGridY + (i / 3) * kStep + 66, kCell, 20, "", 11, 0xffffff, "center",
                         true));
    const double x = 256;
    c.push_back(text("info2", x, 362, 110, 20, "", 13, 0x6a4a20, "left"));
    c.push_back(text("info3", x + 110, 362, 180, 20, "", 14, 0x3a2410, "left", true));
    c.push_back(text("info4", x, 382, 110, 20, "", 13, 0x6a4a20, "left"));
    c.push_back(text("info5", x + 110, 382, 60, 20, "", 14, 0x3a2410, "left", true));
    // This box, 406 to 476, begins inside that of info5, 366 to 426. Left and right alignment keep
    // the two apart only while the texts are short.
    c.push_back(text("coinneed", x + 150, 382, 70, 20, "", 13, 0xa06a00, "right", true));
    c.push_back(text("levelneed", x + 220, 382, 70, 20, "", 13, 0x2a5aa0, "right", true));
    c.push_back(text("effectText", x + 44, 410, 246, 20, "", 14, 0x1a5a10, "left", true));
    c.push_back(text("info6", x, 440, 290, 20, "", 12, 0x3a2410, "left"));
    c.push_back(text("info7", x, 458, 290, 18, "", 11, 0x6a4a20, "left"));
    c.push_back(symbol(kSmallButton, "fight_button5", x, 482));
    c.push_back(symbol(kSmallButton, "ok_button", x + 98, 482));
    c.push_back(symbol(kSmallButton, "zhuangbei_btn", x + 196, 482));
    // Both texts have the same box over the grid's lower edge, so they would print over each other
    // if both were filled.
    c.push_back(text("shenjitext", x, 330, 290, 24, "", 18, 0xd04010, "center", true));
    c.push_back(text("qiyongtext", x, 330, 290, 24, "", 18, 0x10a040, "center", true));
    // Right: the formation choices.
    c.push_back(roundRect(560, 52, 226, 440, 12, 0xe8d7ac, 1, 0x9a7a40));
    c.push_back(text("title1", 560, 56, 226, 22, "", 15, 0x3a2410, "center", true));
    for (int s = 1; s <= 8; ++s)
        c.push_back(
            symbol(kChoice, n("mapgrid", s), 574 + ((s - 1) % 2) * 104, 82 + ((s - 1) / 2) * 88));
    // Placed on the first choice, 56 right of its left edge, and pushed after the choices to lie
    // above them. The same spot on "mapgrid4" (678, 170) would be 734, 170.
    c.push_back(symbol("dvk.gameUI.Check", "gou", 630, 82));
    c.push_back(symbol(kSmallButton, "map_pre", 566, 436));
    c.push_back(text("mapPage", 660, 444, 32, 22, "", 14, 0x3a2410, "center", true));
    c.push_back(symbol(kSmallButton, "map_next", 690, 436));
    c.push_back(text("zhenfatips", 560, 474, 226, 18, "", 11, 0x6a4a20, "center"));
    return stillClip(std::move(c));
}

// The battle info page: the player's grid on the left, the enemy's on the
// right, the enemy's leader between them, the rewards and the start below.
json battlePage() {
    // These grids are smaller than the formation page's and do not use its constants. One spans 2
    // * 88 + 84 = 260, so they cover 44 to 304 and 490 to 750.
    constexpr double cell = 84, step = 88, top = 84, mine = 44, theirs = 490;
    json c = json::array();
    // The battle's place over the player's grid, the island's guard over the enemy's.
    c.push_back(text("info4", mine, 56, 3 * step, 22, "", 15, 0x3a2410, "center", true));
    c.push_back(text("info3", theirs, 56, 3 * step, 22, "", 15, 0x3a2410, "center", true));
    for (double x : {mine, theirs})
        c.push_back(roundRect(x - 6, top - 6, 2 * step + cell + 12, 2 * step + cell + 12, 14,
                              0x6a4a2a, 2, 0x3a2410));
    // The places of the grid show while their cells are hidden.
    for (int i = 0; i < 9; ++i)
        for (double x : {mine, theirs})
            c.push_back(roundRect(x + (i % 3) * step + 4, top + (i / 3) * step + 4, cell - 8,
                                  cell - 8, 10, 0x7a5a36, 1, 0x8a6a44));
    // Pushed after the plates, so a visible cell covers its plate. Cell 7 has dx 88 and dy 176,
    // which gives 132, 260 and 578, 260. "ImageBG" names are also used on the formation page, but
    // there in another clip.
    for (int i = 0; i < 9; ++i) {
        const double dx = (i % 3) * step, dy = (i / 3) * step;
        c.push_back(symbol(kPlayerCell, n("playerImageBG", i), mine + dx, top + dy));
        c.push_back(symbol(kPlayerCell, n("ImageBG", i), theirs + dx, top + dy));
    }
    // The enemy's leader, framed, between the grids.
    c.push_back(roundRect(351, 146, 98, 98, 12, 0x8a2a1a, 2, 0x4a1208));
    c.push_back(symbol("dvk.gameUI.StartBattleHead", "icon", 355, 150));
    c.push_back(text("", 351, 252, 98, 24, "VS", 20, 0x8a2a1a, "center", true));
    c.push_back(text("RewardText", mine, 362, 200, 22, "", 15, 0x3a2410, "left", true));
    // The order must follow the kinds of rewardCell, because r picks both the symbol's number and
    // the placement's name.
    const char* rewards[] = {"coinReward", "expReward", "vcoinReward"};
    for (int r = 0; r < 3; ++r)
        c.push_back(symbol(std::string("dvk.gameUI.StartBattleReward") + std::to_string(r),
                           rewards[r], mine + r * 136, 390));
    c.push_back(symbol("dvk.gameUI.StartBattleItemReward", "reward1", 490, 372));
    c.push_back(text("percentText", 574, 398, 180, 22, "", 14, 0x3a2410, "left", true));
    c.push_back(symbol("dvk.gameUI.CommonButton", "Button_beginBattle", 330, 470));
    return stillClip(std::move(c));
}

// A reward: its sign, its caption and the amount in "textInfo".
json rewardCell(int kind) {
    // `kind` must be 0 to 2, since it indexes this array unchecked. The three signs all span x
    // from 7 to 33, clear of the texts at 38.
    const char* captions[] = {"Coins", "EXP", "V-coins"};
    json sign;
    if (kind == 0)
        sign = circle(20, 20, 13, 0xf0c020, 2, 0x9a6a00);
    else if (kind == 1)
        sign = polygon(
            json::array({json::array({7, 28}), json::array({20, 6}), json::array({33, 28})}),
            0x4a8ae0, 2, 0x1a3a8a);
    else
        sign = polygon(json::array({json::array({20, 6}), json::array({33, 20}),
                                    json::array({20, 34}), json::array({7, 20})}),
                       0x30c080, 2, 0x107040);
    return stillClip(
        json::array({roundRect(0, 0, 128, 40, 10, 0xf4e2b8, 1, 0x9a7a40), sign,
                     text("", 38, 2, 86, 16, captions[kind], 11, 0x6a4a20, "left"),
                     text("textInfo", 38, 17, 86, 20, "", 15, 0x3a2410, "left", true)}));
}

json popup() {
    json c = json::array();
    c.push_back(roundRect(0, 0, kW, kH, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, kW - 12, kH - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    // std::string is needed here, as two character pointers cannot be added.
    c.push_back(symbol(kPageButton + std::string("Info"), "infoButton", 40, 12));
    c.push_back(symbol(kPageButton + std::string("Map"), "mapButton", 178, 12));
    // Both pages sit at 0, 0, so their coordinates are the popup's own. They overlap, and nothing
    // here hides either one.
    c.push_back(symbol("dvk.gameUI.StartBattleInfoPage", "info1", 0, 0));
    c.push_back(symbol("dvk.gameUI.StartBattleFormationPage", "info2", 0, 0));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", kW - 30, 30));
    return stillClip(std::move(c));
}

// A pointing hand over the grid's corners, played once (12 frames).
json placeSoldierHelp() {
    json frames = json::array();
    for (int f = 0; f < 12; ++f) {
        // Dividing by 11.0 makes t run from 0 to exactly 1; an integer division would give 0 up to
        // the last frame. The centre goes from 308, 106 to 500, 298, the middles of the first and
        // last cells, 46 being half of kCell.
        const double t = f / 11.0;
        json c = json::array();
        json hand = circle(kGridX + 46 + t * 2 * kStep, kGridY + 46 + t * 2 * kStep, 18, 0xffe070,
                           3, 0xa06a00);
        hand["alpha"] = 0.85;
        c.push_back(hand);
        frames.push_back({{"children", c}});
    }
    // There is no "play" key here, unlike in the clips that stand still.
    return {{"kind", "clip"}, {"frames", frames}};
}

}  // namespace

// The order of these assignments does not matter, since symbols refer to each other by name. A key
// already present is overwritten.
void addPreBattleFormationArt(json& s) {
    s["dvk.gameUI.StartBattlePopupInfo"] = popup();
    s["dvk.gameUI.StartBattleFormationPage"] = formationPage();
    s["dvk.gameUI.StartBattleInfoPage"] = battlePage();
    s[kSmallButton] = smallButton();
    s[kPageButton + std::string("Info")] = pageButton("Battle");
    s[kPageButton + std::string("Map")] = pageButton("Formation");
    s[kSlot] = petSlot();
    s[kChoice] = choiceSlot();
    s[kPlayerCell] = playerCell();
    s["dvk.gameUI.StartBattleListBox"] =
        stillClip(json::array({roundRect(0, 0, 232, 414, 12, 0xe8d7ac, 1, 0x9a7a40)}));
    // battlePage builds the same three names from its own loop, so both bounds change together.
    for (int r = 0; r < 3; ++r)
        s["dvk.gameUI.StartBattleReward" + std::to_string(r)] = rewardCell(r);
    // At 90 square it leaves a border of 4 inside the 98 wide frame of battlePage.
    s["dvk.gameUI.StartBattleHead"] =
        stillClip(json::array({roundRect(0, 0, 90, 90, 10, 0x3a2a1a)}));
    s["dvk.gameUI.StartBattleItemReward"] =
        stillClip(json::array({roundRect(0, 0, 70, 70, 10, 0x5a4028, 2, 0x3a2410)}));
    s["UserTutorialHelpPlaceSoldier"] = placeSoldierHelp();
}

}  // namespace dvk::artgen
