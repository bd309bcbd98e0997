#pragma once
// The home the benchmarks share: a LoadGame reply of a grown player with
// 300 placed objects, and the sample database and every generated library
// loaded once, as a warm cache would have them.

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/model/player/GameObjectManager.h"
#include "game/services/GameServices.h"
#include "runtime/Value.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::bench {

constexpr int kSide = 24;

// A grown player's home: 56 finished buildings of the sample's 2 x 2 kinds,
// then roads, walls, trees, flags and garbage on the free tiles: 300 objects.
inline std::vector<std::uint8_t> homeReplyBytes() {
    const char* kinds[] = {"210001", "220001", "220007", "220010"};
    const char* products[] = {"320003", "320001", "320010", "320011"};
    std::set<std::pair<int, int>> taken;
    int dataid = 1000;
    Value buildings = Value::array();
    for (int y = 0; y + 2 <= 21; y += 3)
        for (int x = 0; x + 2 <= kSide; x += 3) {
            int k = static_cast<int>(buildings.size()) % 4;
            buildings.push(Value::object({{"dataid", ++dataid},
                                          {"itemid", kinds[k]},
                                          {"iso_x", x},
                                          {"iso_y", y},
                                          {"direction", "SW"},
                                          {"level", 1},
                                          {"construct_step", k == 0   ? 3
                                                             : k == 1 ? 3
                                                                      : 2},
                                          {"product_id", products[k]},
                                          {"updatetime", 1767225600}}));
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j) taken.insert({x + i, y + j});
        }
    Value roadWalls = Value::array(), props = Value::array(), garbages = Value::array();
    int placed = static_cast<int>(buildings.size());
    for (int y = 0; y < kSide && placed < 300; ++y)
        for (int x = 0; x < kSide && placed < 300; ++x) {
            if (taken.count({x, y})) continue;
            int n = placed++ % 10;
            Value o = Value::object({{"dataid", ++dataid},
                                     {"itemid", ""},
                                     {"iso_x", x},
                                     {"iso_y", y},
                                     {"direction", "SW"}});
            if (n < 6) {
                o.set("itemid", n < 4 ? "230001" : "240001");
                roadWalls.push(o);
            } else if (n < 8) {
                o.set("itemid", n == 6 ? "260001" : "260002");
                props.push(o);
            } else {
                o.set("itemid", n == 8 ? "250001" : "600001");
                garbages.push(o);
            }
        }
    if (placed != 300) throw std::runtime_error("the home holds fewer than 300 objects");
    Value userMap = Value::array();
    for (int i = 0; i < 9; ++i)
        userMap.push(Value::object({{"iso_x", (i % 3) * 8}, {"iso_y", (i / 3) * 8}}));
    Value player = Value::object({{"uid", "bench-user"},
                                  {"uname", "bench"},
                                  {"gameuid", "2"},
                                  {"coin", 123456},
                                  {"exp", 900},
                                  {"points", 321},
                                  {"wood", 5000},
                                  {"essence", 4000},
                                  {"population", 120},
                                  {"populationmax", 200},
                                  {"power", 20},
                                  {"pwupdatetime", 1767225000},
                                  {"selfore", "ruby"},
                                  {"user_map", userMap},
                                  {"buildings", buildings},
                                  {"props", props},
                                  {"road_walls", roadWalls},
                                  {"pets", Value::array()},
                                  {"garbages", garbages}});
    Value entry = Value::object({{"status", 1}, {"data", player}});
    Value body =
        Value::object({{"metadata", Value::object()}, {"response", Value::array({entry})}});
    amf::AMFPacket p;
    p.messages.push_back({"/0/onResult", "null", body});
    return p.encode();
}

// The sample database and every map skin the generated art holds, loaded
// once, as a warm library cache would have them.
inline void loadDatabaseAndArt() {
    // The run's context first: the database and the controllers live in it;
    // without it the first services() call makes one that a later tear-down
    // ends with the database in it.
    static GameServices run;
    static bool done = [] {
        auto& gom = GameObjectManager::getInstance();
        if (!gom.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml").ok)
            throw std::runtime_error("the sample database did not load");
        for (const char* library : {"ui.json", "map.json", "entities.json"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/" + library);
        for (const char* folder : {"building", "prop", "others"})
            for (const auto& f :
                 std::filesystem::directory_iterator(std::string(DVK_ART_DIR) + "/" + folder))
                if (f.path().extension() == ".anim")
                    SymbolRegistry::global().load(f.path().string());
        return true;
    }();
    (void)done;
}

}  // namespace dvk::bench
