/*
 * Draws each fighter state from one parametric figure and writes the clips as JSON, one file per
 * key. writeFighterArt gathers the distinct keys from the database's Pet nodes, and writeLibrary
 * turns each into clips through stateClip, which calls figureFrame once per frame. The corps
 * number picks the body colour and decides whether an Avatar clip is added. The placeholder comes
 * last, and the run stops at the first library that fails.
 */
#include "FighterArt.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

#include "Placements.h"

namespace dvk::artgen {

namespace {

using nlohmann::json;

struct Labelled {
    int frame;
    const char* label;
};

struct StateClip {
    const char* state;
    int frames;
    std::vector<Labelled> labels;
};

// The states each library gets. Avatar and PreAttack go only to some keys, so writeLibrary adds
// those two itself.
const std::vector<StateClip>& stateClips() {
    static const std::vector<StateClip> clips = {
        {"Idle", 4, {}},
        {"AttackFadeOut", 3, {}},
        {"Attack", 10, {{4, "attacked"}, {7, "attacked1"}}},
        {"Critical_Attack", 12, {{3, "attacked"}, {6, "attacked1"}, {9, "attacked2"}}},
        {"Attacked", 5, {}},
        {"Die", 6, {}},
    };
    return clips;
}

// The corps' colours; 0 is the placeholder's grey.
std::uint32_t corpsColour(int corps) {
    switch (corps) {
        case 1:
            return 0xc83c32;
        case 2:
            return 0x3c8c3c;
        case 3:
            return 0x3c64c8;
        case 4:
            return 0xc8a028;
        case 5:
            return 0x8c46b4;
        default:
            return 0x8c8c8c;
    }
}

// One frame of the figure, its feet at (0, 0), facing left as it stands on
// the enemy side (the player's side shows it mirrored): a body that leans
// into an attack, shakes when hit, sinks when dying and fades as a double.
// It carries no text, which the mirror would turn back to front.
json figureFrame(std::uint32_t colour, const std::string& state, int frame, int frames) {
    // t runs from 0 on the first frame to 1 on the last; the test keeps a one-frame clip from
    // dividing by zero. AttackFadeOut with 3 frames gets t 0, 0.5 and 1, hence alpha 1, 0.65 and
    // 0.3.
    const double t = frames > 1 ? double(frame) / (frames - 1) : 0;
    double lean = 0, dx = 0, drop = 0, bob = 0, alpha = 1;
    if (state == "Idle") bob = frame % 2 ? 2 : 0;
    if (state == "AttackFadeOut") alpha = 1 - t * 0.7;
    // Half a sine wave: upright at both ends and negative, so leftwards, in between. Index 3 of
    // Attack's 10 frames has t = 1/3 and a lean of about -13.9.
    if (state == "Attack" || state == "Critical_Attack") lean = -std::sin(t * M_PI) * 16;
    if (state == "Attacked") dx = frame % 2 ? 5 : -3;
    if (state == "Die") drop = t * 40, alpha = 1 - t * 0.8;
    if (state == "Avatar") alpha = 0.45;
    if (state == "PreAttack") bob = -t * 8;
    json children = json::array();
    children.push_back(circle(dx, -2, 22, 0x000000));
    children.back()["alpha"] = 0.2;
    children.back()["scaleY"] = 0.3;
    json body = roundRect(-16 + dx + lean * 0.4, -70 + drop - bob, 32, 56 - drop * 0.5, 10, colour,
                          2, 0x202020);
    body["alpha"] = alpha;
    children.push_back(body);
    json head = circle(dx + lean, -80 + drop - bob, 13, 0xf0d0b0, 2, 0x202020);
    head["alpha"] = alpha;
    children.push_back(head);
    // The eye and an arm reaching forward, to the left.
    children.push_back(circle(dx + lean - 6, -82 + drop - bob, 2.5, 0x202020));
    // The arm lengthens with the lean: -13.9 gives a reach of 27.9. Taking reach off x as well
    // keeps the shoulder end on the body, so the growth shows at the hand.
    const double reach = 14 - lean;
    json arm = rect(dx - 10 + lean * 0.6 - reach, -56 + drop - bob, reach, 6, colour, 1, 0x202020);
    arm["alpha"] = alpha;
    children.push_back(arm);
    if (state == "Critical_Attack")
        children.push_back(circle(dx + lean - 34, -52, 8 + t * 6, 0xffe040, 2, 0xff8000));
    return children;
}

json stateClip(std::uint32_t colour, const std::string& state, int frames,
               const std::vector<Labelled>& labels) {
    json out = json::array();
    for (int f = 0; f < frames; ++f) {
        json frame{{"children", figureFrame(colour, state, f, frames)}};
        // The table counts frames from 1 and the loop from 0, so Attack's label 4 lands on index
        // 3. Other frames get no label key.
        for (const Labelled& l : labels)
            if (l.frame == f + 1) frame["label"] = l.label;
        out.push_back(frame);
    }
    return {{"kind", "clip"}, {"frames", out}};
}

bool writeLibrary(const std::string& dir, const std::string& key, int corps, bool preAttack) {
    json doc;
    json& symbols = doc["symbols"];
    const std::uint32_t colour = corpsColour(corps);
    for (const StateClip& c : stateClips())
        symbols[key + "_" + c.state] = stateClip(colour, c.state, c.frames, c.labels);
    if (corps == 5) symbols[key + "_Avatar"] = stateClip(colour, "Avatar", 4, {});
    if (preAttack) symbols[key + "_PreAttack"] = stateClip(colour, "PreAttack", 6, {});
    doc["pages"] = json::array();
    std::ofstream out(dir + "/" + key + ".anim");
    out << doc.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

bool writeFighterArt(const std::string& dir, const std::string& databasePath) {
    const std::string petDir = dir + "/anim/pet";
    std::filesystem::create_directories(petDir);
    struct Kind {
        int corps = 0;
        bool preAttack = false;
    };
    // Pets that share a key share one library, so the map folds them together: the last one read
    // sets corps, while preAttack stays true once set.
    std::map<std::string, Kind> keys;
    pugi::xml_document db;
    // With an empty path or a file that does not load, the map stays empty and only the
    // placeholder is written.
    if (!databasePath.empty() && db.load_file(databasePath.c_str())) {
        for (auto n : db.select_nodes("//Pet")) {
            pugi::xml_node p = n.node();
            std::string key = p.attribute("base_cache_key").value();
            if (key.empty()) continue;
            Kind& k = keys[key];
            k.corps = p.attribute("corps_id").as_int();
            // The one kind whose crit-skill blow winds up first.
            k.preAttack = k.preAttack || std::string(p.attribute("id").value()) == "910103";
        }
    }
    for (const auto& [key, kind] : keys)
        if (!writeLibrary(petDir, key, kind.corps, kind.preAttack)) return false;
    return writeLibrary(petDir, "placeholder", 0, true);
}

}  // namespace dvk::artgen
