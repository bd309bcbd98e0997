/*
 * Synthesizes the placeholder sounds from lists of pitches and lengths and stores them as WAV
 * files. Data runs one way: a list of notes goes through render, which yields 16-bit samples, and
 * writeWav puts a header before them. writeSoundArt does this for its built-in tables and two
 * computed tunes, writeToneWav for a list from the caller. kRate ties the two steps together,
 * since render counts samples by it and the header announces it.
 */
#include "SoundArt.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace dvk::artgen {

namespace {

constexpr int kRate = 22050;

struct Note {
    double hz;  // 0: a rest
    double ms;
};

// Each note with a short attack and release so the tones do not click.
std::vector<std::int16_t> render(const std::vector<Note>& notes, double amplitude = 0.35) {
    std::vector<std::int16_t> out;
    for (const Note& n : notes) {
        // The fraction is dropped: 35 ms gives 22050 * 35 / 1000 = 771.75, so 771 samples.
        const int frames = static_cast<int>(kRate * n.ms / 1000);
        // The ramps last 110 samples, about 5 ms, but at most a quarter of the note, so that
        // attack and release cannot meet in a very short one: 10 ms is 220 samples and gets ramps
        // of 55.
        const int edge = std::min(frames / 4, kRate / 200);
        for (int i = 0; i < frames; ++i) {
            double env = 1;
            if (edge > 0 && i < edge) env = static_cast<double>(i) / edge;
            if (edge > 0 && frames - i < edge) env = static_cast<double>(frames - i) / edge;
            // The phase starts from zero with each note and the envelope is near zero at both
            // ends, so neighbouring notes join without a jump. A rest still adds its samples, as
            // zeros, which keeps the timing.
            double v = n.hz > 0 ? std::sin(2 * M_PI * n.hz * i / kRate) * amplitude * env : 0;
            // The default amplitude peaks at about 0.35 * 32767 = 11468; one above 1 would leave
            // the 16-bit range.
            out.push_back(static_cast<std::int16_t>(v * 32767));
        }
    }
    return out;
}

bool writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    std::ofstream f(path, std::ios::binary);
    // WAV wants the low byte first; shifting gives that whatever the host's byte order.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        f.put(static_cast<char>(v));
        f.put(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out the first 8 of the 44 header bytes. For 771 samples it is 36 + 1542
    // = 1578.
    put32(36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    // Bytes per second, bytes per sample and bits per sample all follow from 16-bit mono and must
    // change together with it.
    put32(kRate * 2);
    put16(2);
    put16(16);
    f.write("data", 4);
    put32(bytes);
    for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
    return static_cast<bool>(f);
}

}  // namespace

bool writeSoundArt(const std::string& dir) {
    namespace fs = std::filesystem;
    const fs::path embedded = fs::path(dir) / "embedded";
    const fs::path served = fs::path(dir) / "sound";
    fs::create_directories(embedded);
    fs::create_directories(served);

    // The interface effects: each its own short figure, so they can be told apart.
    const std::vector<std::pair<const char*, std::vector<Note>>> effects = {
        {"ButtonClick", {{1200, 35}}},
        {"CollectionComplete", {{523, 80}, {659, 80}, {784, 160}}},
        {"GoalComplete", {{659, 90}, {784, 90}, {1047, 200}}},
        {"GoalProgress", {{784, 80}, {988, 120}}},
        {"JobFail", {{330, 150}, {247, 250}}},
        {"LevelUp", {{523, 70}, {659, 70}, {784, 70}, {1047, 250}}},
        {"LootPickup", {{880, 60}, {1175, 90}}},
        {"LootPickupCoin", {{1319, 50}, {1760, 110}}},
        {"LootSpawned", {{440, 50}, {660, 70}}},
        {"PopUpClose", {{700, 50}, {500, 70}}},
        {"StoreBuy", {{988, 60}, {1319, 60}, {988, 100}}},
        {"VisitReward", {{587, 90}, {740, 90}, {880, 180}}},
    };
    const std::vector<std::pair<const char*, std::vector<Note>>> homeSounds = {
        {"collect_energy", {{392, 60}, {523, 60}, {659, 120}}},
        {"collect_money", {{1319, 50}, {1568, 50}, {2093, 100}}},
        {"collect_steel", {{220, 80}, {0, 20}, {220, 80}}},
        {"construct_building", {{196, 70}, {0, 40}, {196, 70}, {0, 40}, {262, 120}}},
        {"place_building", {{330, 60}, {262, 120}}},
        // The fighters' attack sounds (pet name stem "pet", "_" and the state).
        {"pet_Attack", {{220, 40}, {440, 60}}},
        {"pet_Critical_Attack", {{220, 40}, {440, 40}, {880, 90}}},
        // The formation skills' cast and strike.
        {"zf1_attacking", {{196, 60}, {294, 60}, {392, 120}}},
        {"zf1_attacked", {{392, 40}, {196, 160}}},
        {"zf2_attacking", {{262, 60}, {330, 60}, {392, 120}}},
        {"zf2_attacked", {{523, 60}, {659, 140}}},
        {"zf3_attacking", {{220, 80}, {277, 80}, {330, 120}}},
        {"zf3_attacked", {{330, 60}, {440, 140}}},
        {"zf4_attacking", {{349, 60}, {440, 60}, {523, 120}}},
        {"zf4_attacked", {{698, 60}, {880, 160}}},
    };
    // Short tunes that loop: four bars of a plain arpeggio each.
    std::vector<Note> home, battle;
    // The factors are pitch ratios over the root: 1.26 is about a major third, 1.5 a fifth. Root
    // 262 gives about 262, 330, 393 and 330 Hz; sixteen notes of 250 ms last 4 seconds.
    for (double root : {262.0, 220.0, 175.0, 196.0})
        for (double step : {1.0, 1.26, 1.5, 1.26}) home.push_back({root * step, 250});
    // Here 1.19 is about a minor third, and sixteen notes of 150 ms last 2.4 seconds.
    for (double root : {147.0, 147.0, 175.0, 131.0})
        for (double step : {1.0, 1.5, 1.0, 1.19}) battle.push_back({root * step, 150});

    // The write stands left of && below so that it runs even after an earlier one failed.
    bool ok = true;
    for (const auto& [name, notes] : effects)
        ok = writeWav(embedded / (std::string(name) + ".wav"), render(notes)) && ok;
    for (const auto& [name, notes] : homeSounds)
        ok = writeWav(served / (std::string(name) + ".wav"), render(notes)) && ok;
    ok = writeWav(served / "map_bm.wav", render(home, 0.2)) && ok;
    ok = writeWav(served / "battle_bm.wav", render(battle, 0.2)) && ok;
    return ok;
}

// Creates no directory for the path. An empty list still gives a file, with a header and no
// samples.
bool writeToneWav(const std::string& path, const std::vector<std::pair<double, double>>& tones) {
    std::vector<Note> notes;
    for (const auto& [hz, ms] : tones) notes.push_back({hz, ms});
    return writeWav(path, render(notes));
}

}  // namespace dvk::artgen
