#include "QuestSidebarArt.h"

#include "Placements.h"

namespace dvk::artgen {

namespace {

// 44 by 24: a triangle pointing up or down on a plate; frame 4 is greyed.
json scrollButton(bool up) {
    json frames = json::array();
    const std::uint32_t plates[] = {0xa0502a, 0xc0703a, 0x7a3a10, 0x9a9a9a};
    for (std::uint32_t plate : plates) {
        json c = json::array();
        c.push_back(roundRect(0, 0, 44, 24, 12, plate, 2, 0x3a1a04));
        json tip =
            up ? json::array({json::array({22, 5}), json::array({34, 19}), json::array({10, 19})})
               : json::array({json::array({10, 5}), json::array({34, 5}), json::array({22, 19})});
        c.push_back(polygon(tip, 0xfff0c0));
        frames.push_back({{"children", c}});
    }
    return {{"kind", "clip"}, {"play", false}, {"frames", frames}};
}

// 40 by 90: a thick arrow pointing down (the arrow's tip is its bottom).
json questArrow() {
    json c = json::array();
    c.push_back(rect(10, 0, 20, 56, 0xf0a020, 2, 0x6a3a04));
    c.push_back(
        polygon(json::array({json::array({0, 54}), json::array({40, 54}), json::array({20, 90})}),
                0xf0a020, 2, 0x6a3a04));
    return stillClip(std::move(c));
}

}  // namespace

void addQuestSidebarArt(json& symbols) {
    symbols["QuestScrollBttonUp"] = scrollButton(true);
    symbols["QuestScrollBttonDown"] = scrollButton(false);
    symbols["QuestArrow"] = questArrow();
}

}  // namespace dvk::artgen
