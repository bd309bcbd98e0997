#pragma once
// The strengthening screen's plain rules: the row that prices the next
// level, the level gate, the cool-down queue's fullness, the items a row
// needs that the bag lacks and the page count of its grid.

#include <cstdint>
#include <string>
#include <vector>

namespace dvk {

class Player;
class PlayerTimeQueue;
struct Strengthen;

namespace strengthenrules {

inline constexpr int kPiecesPerPage = 9;

// The row for an attempt from `level`: the smallest `count` not below
// level + 1; of several rows with that count, the lowest id. Null when no
// row covers it.
const Strengthen* rowFor(std::int32_t level);

// A piece may be strengthened while its level is below the player's.
bool gatePasses(std::int32_t pieceLevel, std::int32_t playerLevel);

// Queue 1 refuses attempts while its window is open and its pending time
// is not below the most allowed.
bool queueFull(const PlayerTimeQueue& queue, double maxTimeSeconds, double serverNowMs);

// One needed item the bag lacks (or holds too few of).
struct Shortfall {
    std::string id;
    std::int32_t needed = 0;
    std::int32_t held = 0;
};
// The row's needed items parsed ("type:id:count,..."; "0" or empty for
// none); `ok` false when an entry does not parse (a logged line names the
// row), and then the row cannot be paid.
struct NeededItems {
    struct Entry {
        std::string id;
        std::int32_t count = 0;
    };
    std::vector<Entry> items;
    bool ok = true;
};
NeededItems neededItems(const Strengthen& row);
// The needed items the active player's bag lacks.
std::vector<Shortfall> shortfalls(const NeededItems& needed);

// ceil(n / 9).
int pageCount(std::size_t pieces);

}  // namespace strengthenrules
}  // namespace dvk
