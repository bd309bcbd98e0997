#pragma once
// The busy overlay: the animated loading clip of the UI art over a half-dark
// mask of the stage, with a line of text. Hidden when made.

#include <memory>
#include <string>

#include "game/services/ILoadingScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"

namespace dvk {

class AreaLoadingScreen : public DisplayContainer, public ILoadingScreen {
public:
    static constexpr const char* CLIP_SYMBOL = "dvk.gameUI.AreaLoadingScreen";

    AreaLoadingScreen(double stageWidth, double stageHeight);

    void show(const std::string& text = "") override;
    void hide() override;
    bool visible() const override { return DisplayObject::visible(); }

    const std::string& text() const;
    Clip& clip() const { return *clip_; }
    int maskCount() const;
    void setStageSize(double w, double h) {
        w_ = w;
        h_ = h;
    }

    // The loading clip of the art, or a drawn one when the art has none.
    static ClipPtr makeLoadingClip();

private:
    std::shared_ptr<TextField> loadText() const;
    double w_, h_;
    ClipPtr clip_;
    DisplayObjectPtr mask_;
    std::string text_;
};

}  // namespace dvk
