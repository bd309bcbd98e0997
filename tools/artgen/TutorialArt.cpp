#include "TutorialArt.h"

#include <fstream>

#include "Placements.h"

namespace dvk::artgen {

namespace {

// 760 by 170: a speech panel along the bottom of the stage, the NPC's
// picture box on its left ("npcBox", a head and shoulders until the NPC's
// picture arrives) and the speech field ("text").
json dialogue() {
    const double W = 760, H = 170;
    json children = json::array();
    children.push_back(roundRect(0, 0, W, H, 30, 0x3a2410));
    children.push_back(
        gradientRoundRect(5, 5, W - 10, H - 10, 26, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    children.push_back(rect(18, 10, 140, 150, 0xf4e4bc, 2, 0xb08850));
    json npc = symbol("dvk.gameUI.DialogueNpc", "npcBox", 18, 10);
    children.push_back(npc);
    json speech = text("text", 176, 24, W - 200, H - 48, "", 20, 0x3a2410, "left");
    speech["text"]["wrap"] = true;
    speech["text"]["multiline"] = true;
    speech["text"]["selectable"] = false;
    children.push_back(speech);
    return stillClip(std::move(children));
}

json npcPlaceholder() {
    return stillClip(json::array({circle(70, 62, 38, 0xd8a878, 3, 0x6a3a18),
                                  roundRect(22, 100, 96, 48, 30, 0x5a7ab8, 3, 0x24386a)}));
}

// A tile's ghost: a light diamond with a dark edge.
json preContainer() {
    return stillClip(json::array(
        {polygon(json::array({{0, 0}, {32, -16}, {64, 0}, {32, 16}}), 0xffffff, 2, 0x2a6a2a)}));
}

// The click mask: four dark bands reaching far past any stage round a
// 120 by 120 hole centred on the origin; clicks in the hole reach what is
// below, the bands take the rest. The tutorial shows it fully transparent.
json helpMask() {
    const double hole = 60, far = 2048;
    json c = json::array();
    c.push_back(rect(-far, -far, 2 * far, far - hole, 0x000000));
    c.push_back(rect(-far, hole, 2 * far, far - hole, 0x000000));
    c.push_back(rect(-far, -hole, far - hole, 2 * hole, 0x000000));
    c.push_back(rect(hole, -hole, far - hole, 2 * hole, 0x000000));
    return stillClip(std::move(c));
}

// The hand of the drag demonstration: a pointing finger whose tip is the
// origin, the palm below it.
json hand() {
    json c = json::array();
    c.push_back(roundRect(-8, 0, 16, 40, 8, 0xffe0c0, 2, 0x8a5a30));
    c.push_back(roundRect(-20, 26, 48, 42, 14, 0xffe0c0, 2, 0x8a5a30));
    c.push_back(roundRect(-30, 34, 16, 26, 8, 0xffe0c0, 2, 0x8a5a30));
    c.push_back(rect(-20, 68, 48, 12, 0x4a7ac8, 2, 0x24386a));
    return stillClip(std::move(c));
}

// 420 by 260: the missing-resource prompt's face as the soldier notice
// uses it: a title bar ("TitleText"), the line below it ("subTitle"), the
// price and amount lines ("t1", "t2"), the prompt's buttons ("OKBtn",
// "BuyBtn"), the notice's "rechargeBtn" and the close button.
json needResourcePopup() {
    const double W = 420, H = 260;
    json children = json::array();
    children.push_back(roundRect(0, 0, W, H, 28, 0x6b3a10));
    children.push_back(
        gradientRoundRect(6, 6, W - 12, H - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    children.push_back(gradientRoundRect(60, 14, W - 120, 34, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    children.push_back(text("TitleText", 70, 18, W - 140, 28, "", 20, 0xfff0c0, "center", true));
    children.push_back(text("subTitle", 30, 60, W - 60, 26, "", 18, 0x3a2410, "center"));
    children.push_back(text("t1", 30, 96, W - 60, 30, "", 20, 0x3a2410, "center"));
    children.push_back(text("t2", 30, 130, W - 60, 30, "", 20, 0x3a2410, "center"));
    // A soldier's helmet and shield between the lines and the buttons.
    children.push_back(circle(W / 2, 120, 34, 0xb8c4d0, 3, 0x3a4a5a));
    children.push_back(roundRect(W / 2 - 40, 112, 80, 14, 6, 0x7a8a9a, 2, 0x3a4a5a));
    children.push_back(symbol("dvk.gameUI.CommonButton", "OKBtn", 50, H - 70));
    children.push_back(symbol("dvk.gameUI.CommonButton", "BuyBtn", W - 190, H - 70));
    children.push_back(symbol("dvk.gameUI.CommonButton", "rechargeBtn", (W - 140) / 2, H - 70));
    children.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", W - 30, 30));
    return stillClip(std::move(children));
}

}  // namespace

void addSoldierNoticeArt(json& symbols) {
    // The prompt's art proper, where the shop draws it, is kept.
    if (!symbols.contains("dvk.gameUI.NeedResourcePopup"))
        symbols["dvk.gameUI.NeedResourcePopup"] = needResourcePopup();
}

void addTutorialArt(json& symbols) {
    symbols["dvk.gameUI.Dialogue"] = dialogue();
    symbols["dvk.gameUI.DialogueNpc"] = npcPlaceholder();
    symbols["IsoPreContainerSkin"] = preContainer();
    symbols["HelpMask"] = helpMask();
    symbols["UserHelpHand"] = hand();
}

bool writeUserHelpUI(const std::string& dir) {
    json doc;
    doc["main"] = "HelpMask";
    addTutorialArt(doc["symbols"]);
    doc["pages"] = json::array();
    std::ofstream out(dir + "/UserHelpUI.anim");
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace dvk::artgen
