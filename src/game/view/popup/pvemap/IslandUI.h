#pragma once
// One island of a region map: it owns the island's clip on screen, works
// out the island's status from the player's campaign progress (locked,
// current or passed) and swaps the clip for the status's look; a click on
// an unlocked island starts its fight through the region map.

#include <memory>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"
#include "runtime/display/Clip.h"

namespace dvk {

struct Island;
class PVEMapPopup;

class IslandUI {
public:
    static constexpr int UNSET = -2, LOCKED = -1, CURRENT = 0, PASSED = 1;
    // The wait before the arrow stands over a current island.
    static constexpr double ARROW_DELAY_MS = 380;

    // Evaluates the status at once and registers itself as
    // "pve_island:<id>".
    IslandUI(const Island& island, ClipPtr placeholder, PVEMapPopup& map);
    ~IslandUI();
    IslandUI(const IslandUI&) = delete;
    IslandUI& operator=(const IslandUI&) = delete;

    // The status by the player's `nowislandid`.
    void refresh();
    int status() const { return status_; }
    void setStatus(int s);
    const ClipPtr& mc() const { return mc_; }
    const Island& pvpIsland() const { return island_; }
    // Stops the arrow timers still waiting (the map is hidden).
    void cancelArrowTimers() { arrowTimers_.clear(); }
    std::size_t pendingArrowTimers() const;
    // The island's art class for a status, from the class shown now: "Boss"
    // classes keep their stem ("IslandBoss_Lock" gives "IslandBoss_Enable").
    static std::string lookFor(const std::string& shownClass, int status);

private:
    const Island& island_;
    ClipPtr mc_;
    PVEMapPopup& map_;
    int status_ = UNSET;
    ListenerHandle click_;
    std::vector<TimerHandle> arrowTimers_;

    void listenForClick();
    void onClick();
};

}  // namespace dvk
