/*
 * Shows and hides a busy overlay made of a stage mask with an animated clip above it. The clip
 * comes from the symbol registry or, failing that, is drawn in code. The constructor builds both
 * parts and leaves the overlay hidden. show and hide then toggle it and start or stop the
 * animation, so nothing plays while it is out of sight.
 */
#include "game/AreaLoadingScreen.h"

#include <cmath>

#include "game/GameViewUtils.h"
#include "game/util/GameLog.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

ClipPtr AreaLoadingScreen::makeLoadingClip() {
    if (SymbolRegistry::global().has(CLIP_SYMBOL)) {
        try {
            if (ClipPtr c = SymbolRegistry::global().createClip(CLIP_SYMBOL)) return c;
        } catch (const std::exception& e) {
            GameLog::printError("AreaLoadingScreen: ", e.what());
        }
    }
    // Eight frames of a turning wheel and the text field the art would carry.
    auto clip = std::make_shared<Clip>();
    // One text field is shared by all eight frames, so text set once stays the same while the
    // wheel turns. Its box is 400 wide and starts at x -200, which centres it on the clip's
    // origin.
    auto text = std::make_shared<TextField>();
    text->setName("loadText");
    text->setBoxSize(400, 40);
    text->setPosition(-200, 70);
    text->setSelectable(false);
    for (int f = 0; f < 8; ++f) {
        auto wheel = std::make_shared<Shape>();
        for (int k = 0; k < 8; ++k) {
            // Each frame moves the circles on by an eighth of a turn. The shade depends on k
            // alone, from 0.25 at k = 0 to 1.0 at k = 7, so the bright end appears to travel
            // round.
            double a = (k + f) * 3.14159265358979 / 4;
            double shade = 0.25 + 0.75 * k / 7.0;
            wheel->graphics().beginFill(0xFFFFFF, shade);
            wheel->graphics().drawCircle(40 * std::cos(a), 40 * std::sin(a), 8);
            wheel->graphics().endFill();
        }
        clip->addFrame({wheel, text});
    }
    return clip;
}

AreaLoadingScreen::AreaLoadingScreen(double stageWidth, double stageHeight)
    : w_(stageWidth), h_(stageHeight) {
    setName("AreaLoadingScreen");
    clip_ = makeLoadingClip();
    if (auto t = loadText()) t->setBoxSize(t->boxWidth(), 40);
    mask_ = GameViewUtils::getGameStageMask(w_, h_);
    addChild(mask_);
    addChild(clip_);
    clip_->gotoAndStop(1);
    setVisible(false);
}

std::shared_ptr<TextField> AreaLoadingScreen::loadText() const {
    return clip_->getChild<TextField>("loadText");
}

const std::string& AreaLoadingScreen::text() const {
    return text_;
}

int AreaLoadingScreen::maskCount() const {
    int n = 0;
    for (const auto& c : children())
        if (c->name() == GameViewUtils::STAGE_MASK_NAME) ++n;
    return n;
}

void AreaLoadingScreen::show(const std::string& text) {
    text_ = text;
    if (auto t = loadText()) {
        TextFormat f;
        f.font = "arial";
        f.size = 30;
        f.color = 0xFF0000;
        f.bold = true;
        f.align = TextAlign::Center;
        t->setFormat(f);
        t->setText(text);
    }
    // A call while already shown changes only the text; the animation is not restarted and the
    // mask stays.
    if (DisplayObject::visible()) return;
    clip_->gotoAndPlay(1);
    // The old mask must leave the child list before mask_ is replaced, or masks would pile up. The
    // new one takes the current w_ and h_, which setStageSize may have changed, and goes to index
    // 0 to lie under the clip.
    removeChild(mask_.get());
    mask_ = GameViewUtils::getGameStageMask(w_, h_);
    addChildAt(mask_, 0);
    // The bounds are in the clip's own coordinates, so their centre is subtracted from the stage
    // centre. With w_ 1024, b.x -200 and b.width 400, the clip goes to x 512.
    Rect b = clip_->getBounds(clip_.get());
    clip_->setPosition(w_ / 2 - (b.x + b.width / 2), h_ / 2 - (b.y + b.height / 2));
    setVisible(true);
}

void AreaLoadingScreen::hide() {
    if (!DisplayObject::visible()) return;
    setVisible(false);
    clip_->gotoAndStop(1);
}

}  // namespace dvk
