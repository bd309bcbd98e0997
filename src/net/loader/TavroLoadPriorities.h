#pragma once
// Queue priorities of asset requests; larger is more urgent.

#include <climits>

namespace dvk {

struct TavroLoadPriorities {
    static constexpr int PRECACHE_PRIORITY = 10;
    static constexpr int BACKGROUND_MUSIC_PRIORITY = 20;
    static constexpr int NORMAL_PRIORITY = 40;  // what priority 0 becomes
    static constexpr int MAP_PRIORITY = 100;
    static constexpr int CAR_PRIORITY = 110;
    static constexpr int CHARACTER_PRIORITY = 150;
    static constexpr int IMMEDIATE_PRIORITY = INT_MAX;
};

}  // namespace dvk
