#pragma once
// The horse race's movement and the decoding of the server's result. The race
// is defined per display frame (the program's frame clock, 35 a second), and
// every position and speed is a whole number of twentieths of a pixel so the
// section and finish tests compare exactly.

#include <array>
#include <string>

#include "runtime/Value.h"

namespace dvk::horserace {

inline constexpr int kHorses = 4;
inline constexpr int kTables = 6;
inline constexpr int kSections = 6;
inline constexpr int kUnit = 20;              // twentieths of a pixel per pixel
inline constexpr int kInitX = 1271;           // 63.55 px, the start line
inline constexpr int kFinishX = 627 * kUnit;  // 627 px, the finish line
inline constexpr int kSectionLength = 94 * kUnit;
inline constexpr int kTicketPoints = 5;  // a bought ticket's price
inline constexpr int kDefaultHorse = 3;  // selected after opening and after every race

// The speed letter of a finishing rank: 1 "a", 2 "b", 3 "c", anything else "d".
char letterOfRank(int rank);

// The player's rank: the eighth digit of `time` minus 4; a shorter text or a
// character that is no digit gives 0 (outside 1 to 4).
int playerRankOf(const Value& time);

// The other ranks: the eighth digit of each `need_num` element minus 1, in
// array order, those equal to the player's rank left out; at most three.
struct OtherRanks {
    std::array<int, 3> rank{0, 0, 0};
    int count = 0;
};
OtherRanks otherRanksOf(const Value& needNum, int playerRank);

// The four horses' letters: the selected horse (1 to 4) runs with the
// player's rank, the others with the other ranks in the fixed order of the
// selected horse; a horse left without a rank runs as "d".
std::array<char, kHorses> lettersFor(int selectedHorse, int playerRank, const OtherRanks& others);

// A table index from the reply's `random`; outside 0 to 5 it is 0, logged.
int tableIndexOf(const Value& random);

// The speed of a letter in a section (1 to 6) of a table, in twentieths.
int speedOf(int table, char letter, int section);

// The section (1 to 6) of a position in twentieths.
int sectionOf(int x);

struct Horse {
    int x = kInitX;
    char letter = 'd';
    bool running = false;  // plays the run animation
};

// Four horses on the track; `step` is one display frame.
class HorseRaceTrack {
public:
    void start(const std::array<char, kHorses>& letters, int table);
    void reset();
    // Moves the horses by one frame; true when all four stand on the finish.
    bool step();
    bool finished() const;
    const Horse& horse(int i) const { return horses_[static_cast<std::size_t>(i)]; }
    int table() const { return table_; }
    int frames() const { return frames_; }

private:
    void stepHorse(Horse& h, int speed);

    std::array<Horse, kHorses> horses_{};
    int table_ = 0;
    int frames_ = 0;
};

}  // namespace dvk::horserace
