/*
 * Manages the mouse handlers that buttons share. create() runs init, which resets the state and
 * starts listening, and then the subclass's finish. The listeners call the virtual onClick,
 * onRollOver and onRollOut, so an override takes effect without listening again.
 */
#include "game/view/components/ui/AbstractButton.h"

#include "game/services/GameServices.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/components/ui/ButtonTints.h"

namespace dvk {

AbstractButton::AbstractButton(Token) {}

AbstractButton::~AbstractButton() = default;

void AbstractButton::init() {
    enabled_ = true;
    isOver_ = false;
    selected_ = false;
    setButtonMode(true);
    setMouseChildren(false);
    attachPointer();
    click_ = listen(
        MouseEvent::CLICK,
        [this](Event& e) {
            if (auto* m = e.as<MouseEvent>()) onClick(*m);
        },
        CLICK_PRIORITY);
}

void AbstractButton::attachPointer() {
    over_ = listen(MouseEvent::ROLL_OVER, [this](Event& e) {
        if (auto* m = e.as<MouseEvent>()) onRollOver(*m);
    });
    out_ = listen(MouseEvent::ROLL_OUT, [this](Event& e) {
        if (auto* m = e.as<MouseEvent>()) onRollOut(*m);
    });
}

void AbstractButton::dispose() {
    // Never reset: a later setEnabled(true) restores the button mode and tint but attaches no
    // pointer handlers.
    disposed_ = true;
    click_.dispose();
    over_.dispose();
    out_.dispose();
}

void AbstractButton::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    setButtonMode(on);
    // The click listener stays attached while the button is disabled, so this setting is what has
    // to keep clicks away.
    setMouseEnabled(on);
    if (on && !disposed_) {
        attachPointer();
    } else {
        over_.dispose();
        out_.dispose();
    }
    setColorTransform(on ? button_tints::clear() : button_tints::darker());
}

void AbstractButton::onClick(MouseEvent&) {
    playClickSound();
}

void AbstractButton::onRollOver(MouseEvent&) {
    isOver_ = true;
}

void AbstractButton::onRollOut(MouseEvent&) {
    isOver_ = false;
}

void AbstractButton::playClickSound() {
    services().sound().playSoundFX(GameSoundMap::BUTTON_CLICK);
}

}  // namespace dvk
