/*
 * Draws a labelled button of fixed size and runs its action on a click, after a click sound shared
 * by all such buttons. `press` holds the whole reaction, so calling it directly does the same as a
 * click.
 */
#include "game/view/TextButton.h"

#include "runtime/display/MouseEvent.h"

namespace dvk {

std::shared_ptr<TextButton> TextButton::create(const std::string& label,
                                               std::function<void()> onClick) {
    std::shared_ptr<TextButton> b(new TextButton());
    b->label_ = label;
    b->onClick_ = std::move(onClick);
    b->setName("button_" + label);
    Graphics& g = b->graphics();
    g.lineStyle(2, 0x6B3A10);
    g.beginFill(0xF2B43A);
    g.drawRoundRect(0, 0, WIDTH, HEIGHT, 14, 14);
    g.endFill();
    auto text = std::make_shared<TextField>();
    TextFormat f;
    f.size = 20;
    f.bold = true;
    f.color = 0x3A1E05;
    f.align = TextAlign::Center;
    text->setFormat(f);
    text->setSelectable(false);
    text->setBoxSize(WIDTH, HEIGHT);
    text->setText(label);
    // Measured after the text and its format are set, since the height depends on both.
    text->setY((HEIGHT - text->textHeight()) / 2 - 2);
    text->setMouseEnabled(false);
    b->addChild(text);
    b->setButtonMode(true);
    // The label does not take clicks of its own, so the whole face acts as one target.
    b->setMouseChildren(false);
    // A weak reference, so the listener does not keep its own button alive.
    std::weak_ptr<TextButton> weak = b;
    b->click_ = b->listen(MouseEvent::CLICK, [weak](Event&) {
        if (auto self = weak.lock()) self->press();
    });
    return b;
}

namespace {
std::function<void()>& clickSound() {
    static std::function<void()> play;
    return play;
}
}  // namespace

// Replaces the sound for existing and future buttons alike; an empty function silences them.
void TextButton::setClickSound(std::function<void()> play) {
    clickSound() = std::move(play);
}

void TextButton::press() {
    if (clickSound()) clickSound()();
    auto keep = onClick_;  // the action may dispose of this button
    if (keep) keep();
}

}  // namespace dvk
