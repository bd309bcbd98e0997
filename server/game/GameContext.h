#pragma once
// What a game handler works on: the request, its parameter object, server
// now, and the calling player (loaded before the handler, saved after it).

#include <cstdint>
#include <optional>
#include <string>

#include "GameService.h"

namespace dvk::gateway {

struct GameService::Context {
    const GameRequest& request;
    Value p;  // the parameter object (an empty object when none was sent)
    std::int64_t now = 0;
    PlayerRecord player;
    bool hasPlayer = false;
    // The player's row as the command read it at its start, if it did.
    std::optional<PlayerRecord> stored;

    std::string text(const char* key) const { return p[key].toString(); }
    std::int64_t integer(const char* key) const {
        const Value& v = p[key];
        double d = v.toNumber();
        // Outside input: junk reads 0 and huge values stop at the wire's
        // integer range, so the cast and later sums cannot overflow.
        if (d != d) return 0;
        if (d > 2147483647.0) return 2147483647;
        if (d < -2147483648.0) return -2147483648LL;
        return static_cast<std::int64_t>(d);
    }
};

// A player name as kept: at most kMaxNameCharacters characters of UTF-8.
constexpr std::size_t kMaxNameCharacters = 32;
std::string boundedName(const std::string& name);
// A fresh log-in code (six digits).
std::int64_t newAuthcode();
// Splits "a,b,c" into numbers (junk reads 0).
std::vector<std::int64_t> numberList(const std::string& text);
// "coin:150,exp:8" into pairs; "0" and "" give none.
std::vector<std::pair<std::string, std::int64_t>> rewardPairs(const std::string& text);
std::string numText(std::int64_t n);
// A number for the wire: an integer when it fits 32 bits.
Value num(std::int64_t n);

}  // namespace dvk::gateway
