/*
 * Stacks the start-up display: the game root at the bottom, then a black cover, the loading clip
 * and the splash, with the error screen added on top only when something fails. showCover() lays
 * out the splash and clip, and uncover() drops them for good, so showCover() has to come first.
 */
#include "game/shell/ShellView.h"

#include <algorithm>

#include "game/AreaLoadingScreen.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {
SpritePtr makeSplash(bool english, double width) {
    auto s = std::make_shared<Sprite>();
    s->setName(english ? "splashScreenImageEn" : "splashScreenImage");
    // Keeps 20 pixels free on each side of a narrow stage: a width of 400 gives 360, a width of
    // 800 stops at 560.
    double w = std::min(560.0, width - 40), h = 220;
    s->graphics().beginGradientFill({{0, 0x1F4D2B, 1}, {1, 0x0D2415, 1}}, Point{0, 0}, Point{0, h});
    s->graphics().drawRoundRect(0, 0, w, h, 28, 28);
    s->graphics().endFill();
    auto title = std::make_shared<TextField>();
    TextFormat f;
    f.size = 64;
    f.bold = true;
    f.color = 0xF2C14E;
    f.align = TextAlign::Center;
    title->setFormat(f);
    title->setSelectable(false);
    title->setBoxSize(w, 90);
    title->setPosition(0, 40);
    title->setText("DVK");
    s->addChild(title);
    auto sub = std::make_shared<TextField>();
    TextFormat fs;
    fs.size = 20;
    fs.color = 0xE8E2C8;
    fs.align = TextAlign::Center;
    sub->setFormat(fs);
    sub->setSelectable(false);
    sub->setBoxSize(w, 40);
    sub->setPosition(0, 140);
    sub->setText(english ? "Build, train, battle"
                         : "\u5efa\u9020 \u00b7 \u8bad\u7ec3 \u00b7 \u6218\u6597");
    s->addChild(sub);
    return s;
}
}  // namespace

ShellView::ShellView(Stage& stage, double width, double height, double scale)
    : stage_(stage), w_(width), h_(height) {
    setName("GameShell");
    setScale(scale);
    cover_ = std::make_shared<Sprite>();
    cover_->setName("cover");
    cover_->graphics().beginFill(0x000000);
    cover_->graphics().drawRect(0, 0, w_, h_);
    cover_->graphics().endFill();
    DisplayContainer::addChild(cover_);
    loadingClip_ = AreaLoadingScreen::makeLoadingClip();
    if (auto t = loadingClip_->getChild<TextField>("loadText")) t->setText("");
    DisplayContainer::addChild(loadingClip_);
    error_ = StartupErrorScreen::create(w_, h_);
}

void ShellView::setGame(DisplayObjectPtr gameRoot) {
    game_ = std::move(gameRoot);
    // Index 0 puts the game beneath the cover, so it can build up unseen until uncover().
    addChildAt(game_, 0);
}

void ShellView::showCover(bool englishSplash) {
    // A second call replaces the splash, for instance to change its language.
    if (splash_) removeChild(splash_.get());
    splash_ = makeSplash(englishSplash, w_);
    Rect sb = splash_->getBounds(splash_.get());
    // Centred, then raised by 30: on an 800 by 600 stage a 560 by 220 splash sits at (120, 160).
    splash_->setPosition((w_ - sb.width) / 2, (h_ - sb.height) / 2 - 30);
    addChild(splash_);
    Rect lb = loadingClip_->getBounds(loadingClip_.get());
    // The clip's bounds need not start at its origin, so their offset is taken out. In the same
    // example its top edge lands at 390, 10 below the splash.
    loadingClip_->setPosition(w_ / 2 - (lb.x + lb.width / 2), splash_->y() + sb.height - lb.y + 10);
    loadingClip_->play();
}

void ShellView::uncover() {
    if (splash_) removeChild(splash_.get());
    // Clearing each pointer makes a repeated call harmless.
    splash_.reset();
    if (loadingClip_) removeChild(loadingClip_.get());
    loadingClip_.reset();
    if (cover_) removeChild(cover_.get());
    cover_.reset();
}

void ShellView::showFailure(const std::string& reason, std::function<void()> retry) {
    // Added only when it has no parent, so a second failure just updates the text and the retry
    // action.
    if (!error_->parent()) addChild(error_);
    error_->show(reason, "Retry", std::move(retry));
}

void ShellView::hideFailure() {
    error_->hide();
    error_->removeFromParent();
}

void ShellView::setFrameRate(double fps) {
    stage_.setFrameRate(fps);
}

}  // namespace dvk
