#pragma once
// The shell on the display: a black cover with the splash and the loading
// clip over the game until its first map is ready, and the start-up error
// screen with its retry.

#include <memory>

#include "game/shell/IShellView.h"
#include "game/view/StartupErrorScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Stage.h"

namespace dvk {

class ShellView : public DisplayContainer, public IShellView {
public:
    ShellView(Stage& stage, double width, double height, double scale = 1);

    // The game's root goes beneath the cover.
    void setGame(DisplayObjectPtr gameRoot);

    void showCover(bool englishSplash) override;
    void uncover() override;
    void showFailure(const std::string& reason, std::function<void()> retry) override;
    void hideFailure() override;
    void setFrameRate(double fps) override;

    bool covered() const { return static_cast<bool>(cover_); }
    StartupErrorScreen& errorScreen() { return *error_; }

private:
    Stage& stage_;
    double w_, h_;
    DisplayObjectPtr game_;
    SpritePtr cover_;
    ClipPtr loadingClip_;
    SpritePtr splash_;
    std::shared_ptr<StartupErrorScreen> error_;
};

}  // namespace dvk
