#pragma once
// The horse race screen of the library "horse_race_1": the player picks one
// of four horses and spends a ticket; the server's reply gives the finishing
// ranks and a speed table, and the race then runs one step per display
// frame (the program's frame clock, 35 a second) until all four horses stand
// on the finish line, where the result box opens and the reward is applied.
// A screen closed before the finish applies the kept reward on closing, so a
// granted reward is never lost on the client. The art's "change" redraw is
// not offered: nothing sends it.

#include <array>
#include <memory>
#include <string>

#include "game/view/popup/activity/ActivityBasePopup.h"
#include "game/view/popup/horserace/HorseRaceTrack.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

class HorseRacingPopup : public ActivityBasePopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.HorseRacingPopup";
    static constexpr const char* LIBRARY = "horse_race_1";
    static constexpr double WIDTH = 717, HEIGHT = 634.8;

    // Queues a new race screen (logged when its art is missing).
    static void open(const Value& data = Value());

    void selectHorse(int n);
    // The start button: buys a ticket when none is held, else runs a race.
    void onStart();
    // The reply of the race: decodes the ranks and starts the movement.
    void onRaceReply(const Value& reply);
    // One display frame of the race.
    void raceFrame();
    // The result box's callback: horses back on the start line, new rewards.
    void reset();

    int selectedHorse() const { return selected_; }
    int playerRank() const { return rank_; }
    bool racing() const { return racing_; }
    const horserace::HorseRaceTrack& track() const { return track_; }
    const std::string& shownRewardIds() const { return shownIds_; }
    const ClipPtr& horseClip(int n) const { return horses_[static_cast<std::size_t>(n - 1)]; }
    const ClipPtr& horseButton(int n) const { return buttons_[static_cast<std::size_t>(n - 1)]; }
    const ClipPtr& startButton() const { return go_; }
    std::string countText() const;
    void dispose() override;

protected:
    explicit HorseRacingPopup(Value data);
    void construct() override;

private:
    void fillRewardCells();
    void showButtons(bool shown);
    void placeHorses();
    void endRace();
    void buyTicket();
    void setCount(int tickets);
    void applyKeptReward();

    Value data_;
    int loginDay_ = 0;
    int selected_ = horserace::kDefaultHorse;
    int rank_ = 0;
    bool racing_ = false;
    Value reward_;
    std::string shownIds_;
    horserace::HorseRaceTrack track_;
    std::array<ClipPtr, horserace::kHorses> horses_{}, buttons_{};
    std::array<double, horserace::kHorses> artX_{};
    ClipPtr go_;
    std::vector<DisplayObjectPtr> cellIcons_;
    ListenerHandle frame_, rewardOver_, rewardOut_;
};

}  // namespace dvk
