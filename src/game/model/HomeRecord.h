#pragma once
// The home row of the game database (the last `Home` row of the file).

#include <cstdint>
#include <string>

namespace dvk {

struct HomeRecord {
    std::string id;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string name;
    std::string base_cache_key;
};

}  // namespace dvk
