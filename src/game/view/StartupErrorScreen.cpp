/*
 * Shows a panel near the bottom of the stage with the reason for a failed start and, when
 * possible, a retry button. `create` draws the panel once and leaves it hidden; `show` fills in
 * the reason and makes a fresh button each time, and `hide` drops that button.
 */
#include "game/view/StartupErrorScreen.h"

#include <algorithm>

#include "runtime/display/SymbolRegistry.h"

namespace dvk {

std::shared_ptr<StartupErrorScreen> StartupErrorScreen::create(double stageWidth,
                                                               double stageHeight) {
    std::shared_ptr<StartupErrorScreen> s(new StartupErrorScreen());
    s->setName("StartupErrorScreen");
    s->w_ = stageWidth;
    s->h_ = stageHeight;
    // The panel keeps 20 free on each side of a narrow stage and ends 60 above the bottom. On an
    // 800 by 600 stage it is 640 wide, at 80, 300.
    double pw = std::min(640.0, stageWidth - 40), ph = 240;
    double px = (stageWidth - pw) / 2, py = stageHeight - ph - 60;
    Graphics& g = s->graphics();
    g.lineStyle(3, 0xB03020);
    g.beginFill(0x2A0F0A, 0.92);
    g.drawRoundRect(px, py, pw, ph, 20, 20);
    g.endFill();
    s->text_ = std::make_shared<TextField>();
    TextFormat f;
    f.size = 18;
    f.color = 0xFFE0D0;
    f.align = TextAlign::Center;
    s->text_->setFormat(f);
    s->text_->setSelectable(false);
    s->text_->setWordWrap(true);
    s->text_->setMultiline(true);
    s->text_->setBoxSize(pw - 40, ph - BUTTON_HEIGHT - 50);
    s->text_->setPosition(px + 20, py + 20);
    s->text_->setMouseEnabled(false);
    s->addChild(s->text_);
    s->setVisible(false);
    return s;
}

void StartupErrorScreen::show(const std::string& reason, const std::string& retryLabel,
                              std::function<void()> retry) {
    reason_ = reason;
    text_->setText(reason);
    if (retry_) removeChild(retry_.get());
    // Cleared so that a button from an earlier call is not added again when no new one is made
    // below.
    retry_.reset();
    if (retry) {
        // Without the art (the failure may be that it is missing) the
        // reason still shows.
        if (SymbolRegistry::global().has(BUTTON_ART))
            retry_ = GameSkinButton::create(BUTTON_ART, retryLabel, std::move(retry));
        if (retry_) {
            // Puts the button 20 above the panel's lower edge: on a stage 600 high, the panel ends
            // at 540 and the button starts at 476.
            retry_->setPosition((w_ - retry_->width()) / 2, h_ - 60 - BUTTON_HEIGHT - 20);
            addChild(retry_);
        }
    }
    setVisible(true);
}

void StartupErrorScreen::hide() {
    setVisible(false);
    if (retry_) {
        removeChild(retry_.get());
        retry_.reset();
    }
}

}  // namespace dvk
