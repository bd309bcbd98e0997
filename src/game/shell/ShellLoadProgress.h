#pragma once
// The shell's weighted start-up progress: four start files, the game module
// and the first map as the game root reports it. Each load counts once.

#include <array>

namespace dvk {

enum class StartLoad { Environment, Text, Settings, Database, Module };

class ShellLoadProgress {
public:
    static constexpr double CONFIG_LOAD_WEIGHT = 10;
    static constexpr double GAME_TEXT_LOAD_WEIGHT = 5;
    static constexpr double GAME_PROPS_LOAD_WEIGHT = 5;
    static constexpr double GAME_DATABASE_LOAD_WEIGHT = 10;
    static constexpr double GAME_LOAD_WEIGHT = 60;
    static constexpr double MAP_LOAD_WEIGHT = 10;
    static constexpr double TOTAL_LOAD_WEIGHT = 100;
    static constexpr int LOAD_COUNT = 5;

    void reset();
    // Only the module reports bytes while it arrives; the files count 0 until done.
    void setModuleFraction(double fraction);
    // Counts a finished load; true exactly when this makes all five done.
    bool complete(StartLoad load);
    bool isDone(StartLoad load) const { return done_[index(load)]; }
    int doneCount() const { return doneCount_; }
    bool allDone() const { return doneCount_ == LOAD_COUNT; }

    void setMapFraction(double fraction) { map_ = fraction; }
    double mapFraction() const { return map_; }

    // Whole percent, 0..100.
    int percent() const;

private:
    static int index(StartLoad load) { return static_cast<int>(load); }
    std::array<double, LOAD_COUNT> fraction_{};
    std::array<bool, LOAD_COUNT> done_{};
    int doneCount_ = 0;
    double map_ = 0;
};

}  // namespace dvk
