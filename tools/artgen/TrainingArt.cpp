/*
 * Builds the training ground's symbols as JSON clips. Small clips such as the toggle, the bar and
 * the lock are nested by name in larger ones (panels, the slot cell, the popup), and
 * addTrainingArt registers them all under those names, so both spellings must agree. The popup
 * draws just the backgrounds of the pet list and the slot row; the pet cell and the slot cell are
 * symbols of their own that no clip here places. Instance names such as "b1" or "t1" recur in
 * several clips and identify a child only within its own clip.
 */
#include "TrainingArt.h"

#include <string>

#include "Placements.h"

namespace dvk::artgen {

namespace {

constexpr double kW = 720, kH = 470;

// Wraps frames in a clip that does not play by itself, for symbols whose frame stands for a state.
// Frame numbers count from 1 in the comments below, while the list's index starts at 0.
json frames(json list) {
    return {{"kind", "clip"}, {"play", false}, {"frames", std::move(list)}};
}

// Frame 1 not chosen, frame 2 chosen.
json toggle() {
    json off = json::array({circle(11, 11, 10, 0xffffff, 2, 0x5a3a10)});
    // The ring is the same in both frames, so choosing an entry just adds the inner dot and
    // nothing shifts.
    json on =
        json::array({circle(11, 11, 10, 0xffffff, 2, 0x5a3a10), circle(11, 11, 6, 0x2f8a1c, 0, 0)});
    return frames(json::array({{{"children", off}}, {{"children", on}}}));
}

// Frame n shows n of 100 parts of the bar.
json progress() {
    json list = json::array();
    // The track is 200 wide with a margin of 1 on both sides, so 198 are left for the fill, 1.98 a
    // part: n = 50 gives 99, n = 100 gives 198. Counting starts at 1, so there is no frame for an
    // empty bar.
    for (int n = 1; n <= 100; ++n)
        list.push_back({{"children", json::array({roundRect(0, 0, 200, 14, 7, 0x5a4028),
                                                  roundRect(1, 1, 1.98 * n, 12, 6, 0x5ab030)})}});
    return frames(std::move(list));
}

// The text comes after the bar so that it is drawn over it; the bar, 14 high, is moved down by 4
// to sit behind the line of 20.
json expBar() {
    return stillClip(json::array({symbol("dvk.gameUI.TrainingProgress", "progress", 0, 4),
                                  text("t", 0, 0, 200, 20, "", 12, 0xffffff, "center", true)}));
}

json durations() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 290, 176, 12, 0xead9b0, 1, 0x9a7a40));
    // A row is a toggle, its label and its price, with the price numbered four above the label: i
    // = 2 gives b3, t3 and t7 at y = 12 + 80 = 92. A fifth row would make its label t5, which is
    // already the first price.
    for (int i = 0; i < 4; ++i) {
        const double y = 12 + i * 40;
        const std::string n = std::to_string(i + 1);
        c.push_back(symbol("dvk.gameUI.TrainingToggle", "b" + n, 14, y));
        c.push_back(text("t" + n, 46, y + 1, 110, 22, "", 15, 0x3a2410, "left", true));
        c.push_back(text("t" + std::to_string(i + 5), 170, y + 1, 100, 22, "", 15, 0x1a5a10,
                         "right", true));
    }
    return stillClip(std::move(c));
}

json status() {
    json c = json::array();
    c.push_back(roundRect(0, 0, 290, 240, 12, 0xead9b0, 1, 0x9a7a40));
    c.push_back(text("t1", 12, 10, 120, 22, "", 14, 0x6a4a20, "left", true));
    c.push_back(text("t2", 130, 8, 150, 24, "", 18, 0xb02010, "left", true));
    c.push_back(text("t3", 12, 42, 200, 22, "", 14, 0x6a4a20, "left", true));
    c.push_back(symbol("dvk.gameUI.TrainingExp", "exp", 45, 68));
    c.push_back(text("t4", 12, 100, 266, 22, "", 14, 0x3a2410, "center"));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b1", 75, 128));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b2", 75, 182));
    return stillClip(std::move(c));
}

json screen() {
    json c = json::array();
    c.push_back(roundRect(0, 0, kW, kH, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, kW - 12, kH - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    // The left offset is half of what is taken off the width, which keeps the bar centred: 220 +
    // 280 + 220 = 720. The title below follows the same rule with 230 and 460.
    c.push_back(gradientRoundRect(220, 10, kW - 440, 34, 18, 0x9a5a2a, 0x6a3410, 2, 0x3a1a08));
    c.push_back(text("TitleText", 230, 14, kW - 460, 28, "", 20, 0xfff0c0, "center", true));
    // The pet list on the left, the selected pet in the middle, the
    // durations or the status on the right, the slot row below.
    c.push_back(roundRect(16, 52, 232, 290, 14, 0xead9b0, 1, 0x9a7a40));
    c.push_back(roundRect(256, 52, 150, 290, 14, 0xead9b0, 1, 0x9a7a40));
    c.push_back(text("t1", 262, 58, 138, 20, "", 14, 0x6a4a20, "center", true));
    c.push_back(roundRect(270, 84, 122, 122, 12, 0x5a4028, 2, 0x3a2410));
    // One inside the frame drawn before it, so that a picture of up to 120 by 120 leaves the
    // border visible. The holder itself is an empty clip.
    c.push_back(symbol("dvk.gameUI.TrainingPictureHolder", "ImageBG2", 271, 85));
    c.push_back(text("t2", 262, 214, 138, 22, "", 16, 0x3a2410, "center", true));
    c.push_back(text("t3", 262, 238, 138, 22, "", 15, 0x3a2410, "center", true));
    // Durations and status start at the same point, and the status panel reaches down to 56 + 240
    // = 296, over the place of the button "b1" at y = 252. The durations end at 232 and leave that
    // button free, so it belongs with them and not with the status.
    c.push_back(symbol("dvk.gameUI.TrainingDurations", "trainingTime", 416, 56));
    c.push_back(symbol("dvk.gameUI.TrainingStatus", "TrainingStatus", 416, 56));
    c.push_back(symbol("dvk.gameUI.CommonButton", "b1", 491, 252));
    c.push_back(roundRect(16, 348, kW - 32, 106, 14, 0xd8c08a, 1, 0x9a7a40));
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", kW - 30, 30));
    return stillClip(std::move(c));
}

json petCell() {
    return stillClip(json::array({roundRect(0, 0, 84, 84, 14, 0x5a4028, 2, 0x3a2410)}));
}

json slotBackground() {
    return stillClip(json::array({roundRect(0, 0, 76, 76, 12, 0x4a3420, 2, 0x2a1a08)}));
}

json lockMark() {
    // The shackle comes first because the body, starting at y = 26, has to cover its lower end.
    // Both are centred on x = 38, the middle of the 76 wide slot.
    return stillClip(json::array({roundRect(30, 14, 16, 20, 8, 0x000000, 3, 0x8a6a30),
                                  roundRect(25, 26, 26, 22, 4, 0xc8a040, 1, 0x5a3a10)}));
}

json unlockButton() {
    json list = json::array();
    for (std::uint32_t fill : {0x3a8a2au, 0x4aa83au})
        list.push_back({{"children", json::array({roundRect(0, 0, 64, 20, 8, fill, 1, 0x1a4a10),
                                                  text("ButtonText", 0, 2, 64, 16, "", 12, 0xffffff,
                                                       "center", true)})}});
    return frames(std::move(list));
}

json slotCell() {
    // The background must stay first, under the other two. The lock ends at y = 48 and the button
    // covers 52 to 72, so both fit in the slot of 76 without touching.
    return stillClip(json::array({symbol("dvk.gameUI.TrainingSlotBg", "bg", 0, 0),
                                  symbol("dvk.gameUI.TrainingLock", "lock", 0, 0),
                                  symbol("dvk.gameUI.TrainingUnlockButton", "b", 6, 52)}));
}

// The pet-unlocked notice: the pet's picture on the left, its six figures
// on the right.
json unlockNotice() {
    constexpr double w = 520, h = 340;
    json c = json::array();
    c.push_back(roundRect(0, 0, w, h, 28, 0x6b3a10));
    c.push_back(gradientRoundRect(6, 6, w - 12, h - 12, 22, 0xfdf3d6, 0xe8d2a0, 2, 0x9a6a30));
    c.push_back(roundRect(20, 56, 180, 251, 12, 0x5a4028, 2, 0x3a2410));
    c.push_back(roundRect(216, 70, 284, 220, 12, 0xead9b0, 1, 0x9a7a40));
    // Labels are set right and figures left, so they meet at a gap of 4 between x = 348 and 352.
    // The last row, i = 5, is at y = 84 + 170 = 254 and ends at 278, within the box that ends at
    // 290.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        const double y = 84 + i * 34;
        c.push_back(text("name" + n, 228, y, 120, 24, "", 15, 0x6a4a20, "right", true));
        c.push_back(text("t" + n, 352, y, 140, 24, "", 15, 0x3a2410, "left", true));
    }
    c.push_back(symbol("dvk.gameUI.CloseButton", "CloseButton", w - 30, 30));
    return stillClip(std::move(c));
}

}  // namespace

void addTrainingArt(nlohmann::json& s) {
    s["dvk.gameUI.TrainingPopup"] = screen();
    s["dvk.gameUI.TrainingDurations"] = durations();
    s["dvk.gameUI.TrainingStatus"] = status();
    s["dvk.gameUI.TrainingExp"] = expBar();
    s["dvk.gameUI.TrainingProgress"] = progress();
    s["dvk.gameUI.TrainingToggle"] = toggle();
    s["dvk.gameUI.TrainingPanel"] = petCell();
    // Empty on purpose of the layout: it gives the popup a named place and draws nothing itself.
    s["dvk.gameUI.TrainingPictureHolder"] = stillClip(json::array());
    s["dvk.gameUI.TrainingSlotPanel"] = slotCell();
    s["dvk.gameUI.TrainingSlotBg"] = slotBackground();
    s["dvk.gameUI.TrainingLock"] = lockMark();
    s["dvk.gameUI.TrainingUnlockButton"] = unlockButton();
    s["dvk.gameUI.unlockpet"] = unlockNotice();
}

}  // namespace dvk::artgen
