#pragma once
// What the player sees when the start-up cannot go on: the reason, in plain
// words, and a button that tries again.

#include <functional>
#include <memory>
#include <string>

#include "game/view/components/ui/GameSkinButton.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"

namespace dvk {

class StartupErrorScreen : public DisplayContainer {
public:
    static constexpr const char* BUTTON_ART = "dvk.gameUI.CommonButton";
    static constexpr double BUTTON_HEIGHT = 44;

    static std::shared_ptr<StartupErrorScreen> create(double stageWidth, double stageHeight);

    // Without a retry action there is no button: trying again cannot help.
    void show(const std::string& reason, const std::string& retryLabel,
              std::function<void()> retry);
    void hide();
    const std::string& reason() const { return reason_; }
    GameSkinButton* retryButton() const { return retry_.get(); }

private:
    StartupErrorScreen() = default;
    double w_ = 0, h_ = 0;
    std::string reason_;
    std::shared_ptr<TextField> text_;
    std::shared_ptr<GameSkinButton> retry_;
};

}  // namespace dvk
