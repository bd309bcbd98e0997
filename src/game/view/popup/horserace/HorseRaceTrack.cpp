/*
 * Turns the numbers of a race reply into ranks, letters and a speed table, then moves the horses
 * frame by frame. The eighth digit of a number gives a rank, the rank gives a letter from a to d,
 * and letter, table and track section together give the speed. start must receive the letters and
 * the table before step is called; step then advances the shared horse positions until it returns
 * true.
 */
#include "game/view/popup/horserace/HorseRaceTrack.h"

#include <cmath>
#include <cstdint>

#include "runtime/Log.h"

namespace dvk::horserace {
namespace {

// Speeds in twentieths of a pixel per frame, by table, letter (a to d) and
// section. Tables 0 and 1 are equal.
constexpr int kSpeeds[kTables][4][kSections] = {
    {{40, 40, 50, 60, 60, 60},
     {40, 50, 60, 50, 40, 50},
     {40, 30, 40, 50, 60, 50},
     {40, 50, 40, 40, 30, 40}},
    {{40, 40, 50, 60, 60, 60},
     {40, 50, 60, 50, 40, 50},
     {40, 30, 40, 50, 60, 50},
     {40, 50, 40, 40, 30, 40}},
    {{50, 60, 60, 70, 70, 70},
     {60, 50, 60, 70, 60, 50},
     {60, 60, 50, 40, 40, 40},
     {60, 60, 60, 20, 40, 60}},
    {{60, 50, 40, 50, 60, 50},
     {40, 50, 60, 50, 40, 50},
     {40, 50, 60, 50, 40, 40},
     {60, 50, 40, 50, 60, 16}},
    {{80, 70, 60, 50, 60, 50},
     {60, 50, 50, 50, 60, 60},
     {80, 70, 60, 50, 40, 30},
     {100, 80, 20, 30, 40, 30}},
    {{80, 60, 60, 20, 20, 30},
     {80, 60, 60, 20, 20, 20},
     {80, 60, 60, 20, 10, 20},
     {80, 60, 60, 20, 10, 10}},
};

// The decimal text of a reply number: digits only, no sign, point or exponent.
std::string digitsOf(const Value& v) {
    // A string passes through unchecked; eighthDigit tests the one character it needs.
    if (v.isString()) return v.asString();
    if (!v.isNumber()) return {};
    double d = v.toNumber();
    // The upper bound keeps the cast below within the range of a 64-bit integer.
    if (!std::isfinite(d) || d < 0 || d >= 1e18) return {};
    return std::to_string(static_cast<std::int64_t>(d));
}

// The digit at index 7 of a number's text, or -1.
int eighthDigit(const Value& v) {
    std::string s = digitsOf(v);
    if (s.size() < 8 || s[7] < '0' || s[7] > '9') return -1;
    return s[7] - '0';
}

}  // namespace

char letterOfRank(int rank) {
    switch (rank) {
        case 1:
            return 'a';
        case 2:
            return 'b';
        case 3:
            return 'c';
        default:
            return 'd';
    }
}

// Digits 5 to 8 stand for ranks 1 to 4, so a number 12345676 has 6 at index 7 and gives rank 2. An
// unreadable number gives 0, which letterOfRank turns into d.
int playerRankOf(const Value& time) {
    int d = eighthDigit(time);
    return d < 0 ? 0 : d - 4;
}

// Here digits 2 to 5 stand for ranks 1 to 4. Entries equal to the player's rank are skipped, the
// reply's order is kept, and reading stops after three.
OtherRanks otherRanksOf(const Value& needNum, int playerRank) {
    OtherRanks out;
    for (std::size_t i = 0; i < needNum.size() && out.count < 3; ++i) {
        int d = eighthDigit(needNum[i]);
        int rank = d < 0 ? 0 : d - 1;
        if (rank != playerRank) out.rank[static_cast<std::size_t>(out.count++)] = rank;
    }
    return out;
}

// With horse 2 selected, player rank 1 and other ranks 3, 2, 4, horse 2 gets a and horses 1, 4 and
// 3 get c, b and d, so the result is c, a, d, b. Horses without a rank keep d.
std::array<char, kHorses> lettersFor(int selectedHorse, int playerRank, const OtherRanks& others) {
    // Where other ranks 1, 2 and 3 go, by the selected horse.
    static constexpr int kOthers[kHorses][3] = {{3, 2, 4}, {1, 4, 3}, {1, 2, 4}, {1, 2, 3}};
    if (selectedHorse < 1 || selectedHorse > kHorses) selectedHorse = kDefaultHorse;
    std::array<char, kHorses> letters{'d', 'd', 'd', 'd'};
    letters[static_cast<std::size_t>(selectedHorse - 1)] = letterOfRank(playerRank);
    for (int k = 0; k < others.count; ++k) {
        int horse = kOthers[selectedHorse - 1][k];
        letters[static_cast<std::size_t>(horse - 1)] =
            letterOfRank(others.rank[static_cast<std::size_t>(k)]);
    }
    return letters;
}

int tableIndexOf(const Value& random) {
    double d = random.toNumber();
    // Only whole numbers are accepted, so 2.5 also falls back to table 0.
    if (std::isfinite(d) && d >= 0 && d < kTables && d == std::floor(d)) return static_cast<int>(d);
    log::error("Horse race: speed table " + random.toString() + " is outside 0 to 5, using 0");
    return 0;
}

// The table must be a valid index and the section must count from 1, as neither is checked; an
// unknown letter uses row d.
int speedOf(int table, char letter, int section) {
    int row = (letter >= 'a' && letter <= 'd') ? letter - 'a' : 3;
    return kSpeeds[table][row][section - 1];
}

int sectionOf(int x) {
    // Positions before the start line count as section 1, and those past the last section are
    // capped below.
    if (x < kInitX + kSectionLength) return 1;
    int k = (x - kInitX) / kSectionLength + 1;
    return k > kSections ? kSections : k;
}

void HorseRaceTrack::start(const std::array<char, kHorses>& letters, int table) {
    table_ = (table >= 0 && table < kTables) ? table : 0;
    frames_ = 0;
    for (int i = 0; i < kHorses; ++i) {
        auto& h = horses_[static_cast<std::size_t>(i)];
        h.x = kInitX;
        h.letter = letters[static_cast<std::size_t>(i)];
        h.running = true;
    }
}

void HorseRaceTrack::reset() {
    for (auto& h : horses_) h = Horse{};
    frames_ = 0;
}

void HorseRaceTrack::stepHorse(Horse& h, int speed) {
    if (h.x < kFinishX) {
        h.x += speed;  // may pass the finish; it is set onto it next frame
    } else {
        h.x = kFinishX;
        h.running = false;
    }
}

bool HorseRaceTrack::step() {
    ++frames_;
    for (auto& h : horses_) {
        // Each section test sees the position the previous one left, so a
        // horse crossing into the next section moves twice this frame.
        for (int k = 1; k <= kSections; ++k) {
            int lo = kInitX + kSectionLength * (k - 1);
            int hi = kInitX + kSectionLength * k;
            // The first section has no lower limit and the last no upper one, so a horse beyond
            // the finish still reaches stepHorse and is set onto the line. With speeds of 40 in
            // sections 1 and 2, a horse 10 short of the border ends 70 past it.
            bool in = k == 1 ? h.x < hi : (k == kSections ? h.x >= lo : h.x >= lo && h.x < hi);
            if (in) stepHorse(h, speedOf(table_, h.letter, k));
        }
    }
    return finished();
}

// The test is for equality, so a horse that overshot counts only after the next step has put it on
// the line.
bool HorseRaceTrack::finished() const {
    for (const auto& h : horses_)
        if (h.x != kFinishX) return false;
    return true;
}

}  // namespace dvk::horserace
