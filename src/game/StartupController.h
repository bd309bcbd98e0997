#pragma once
// The home-map controller's start as the game root needs it, until the map
// control exists: log in when the session has no game user yet, announce
// the login, load the player's state and announce the (empty) first map.
// goHome runs the same road again (the retry of a failed start-up).

#include <functional>
#include <string>

#include "game/IGameControl.h"
#include "game/ILoadingScreen.h"

namespace dvk {

class StartupController : public IGameControl {
public:
    using TextLookup = std::function<std::string(const std::string&)>;
    StartupController(ILoadingScreen& loading, TextLookup text) : loading_(loading), text_(std::move(text)) {}

    EventDispatcher& events() override { return events_; }
    void startGame() override { goHome(); }
    void goHome() override;
    void dispose() override {}

    const std::string& state() const { return state_; }
    void setState(const std::string& s) { state_ = s; }
    int logins() const { return logins_; }
    int loads() const { return loads_; }

private:
    void loadPlayer();
    ILoadingScreen& loading_;
    TextLookup text_;
    EventDispatcher events_;
    std::string state_ = "HOME";
    int logins_ = 0;
    int loads_ = 0;
};

}  // namespace dvk
