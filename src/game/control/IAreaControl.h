#pragma once
// The area controller as the game controller drives it: made once when the
// game starts, given the interaction state of the mode when a map starts,
// started with the owner of the shown area, stopped at every tear-down.
// The program fills the factory; without one no area controller runs.

#include <functional>
#include <memory>
#include <string>

namespace dvk {

class Player;

class IAreaControl {
public:
    virtual ~IAreaControl() = default;
    // "HOME", "NEIGHBOR", "INVADE", "INVADE_COLLECT".
    virtual void updateState(const std::string& state) = 0;
    virtual void start(Player& owner) = 0;
    // State none; the running sub-controller leaves.
    virtual void stop() = 0;
};

using AreaControlFactory = std::function<std::unique_ptr<IAreaControl>()>;

}  // namespace dvk
