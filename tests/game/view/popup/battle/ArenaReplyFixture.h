#pragma once
// A "getPVPInfo" reply as the gateway sends it: a top list of `top` rows
// (rank, game uid and level all i), the `opponents` ranks just above the
// player's (below for the best), the player's rank, his entries and the
// settlement time.

#include <string>
#include <utility>

#include "runtime/Value.h"

namespace dvk::test {

inline Value sampleArenaReply(int top, int opponents, int myRank, const Value& pvpInfo,
                              double submitTime) {
    Value topRank = Value::array();
    for (int i = 1; i <= top; ++i)
        topRank.push(Value::object({{"rank", i}, {"gameuid", std::to_string(i)}, {"level", i}}));
    Value rank = Value::array();
    const int first = myRank > opponents ? myRank - opponents : myRank + 1;
    for (int r = first; rank.size() < static_cast<std::size_t>(opponents); ++r)
        if (r != myRank)
            rank.push(
                Value::object({{"rank", r}, {"gameuid", std::to_string(r)}, {"photourl", ""}}));
    return Value::object({{"topRank", topRank},
                          {"rank", rank},
                          {"userRank", Value::object({{"rank", myRank}})},
                          {"pvpInfo", pvpInfo.clone()},
                          {"submit_time", submitTime}});
}

// The count parts of a reward row's first and second entries ("" when none).
inline std::pair<std::string, std::string> rewardCounts(const std::string& reward) {
    std::pair<std::string, std::string> out;
    std::size_t from = 0;
    for (int entry = 0; entry < 2 && from <= reward.size(); ++entry) {
        std::size_t end = reward.find(',', from);
        std::string e =
            reward.substr(from, end == std::string::npos ? std::string::npos : end - from);
        std::size_t c = e.rfind(':');
        std::size_t firstColon = e.find(':');
        std::string count = c != std::string::npos && c != firstColon ? e.substr(c + 1) : "";
        (entry == 0 ? out.first : out.second) = count;
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return out;
}

}  // namespace dvk::test
