/*
 * Shows a currency amount in a text field and counts up or down to each new value.
 * setCurrencyValue starts a tween, which reads its start through tweenValue and writes each step
 * to the field through setTweenValue.
 */
#include "game/view/gui/GuiSetCurrency.h"

#include "game/util/NumberFormatter.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk {

GuiSetCurrency::GuiSetCurrency(const DisplayObjectPtr& clip, const std::string& fieldName) {
    if (auto c = std::dynamic_pointer_cast<DisplayContainer>(clip))
        field_ = c->getChild<TextField>(fieldName);
}

// The tween works on this object, so it has to stop before the object is gone.
GuiSetCurrency::~GuiSetCurrency() {
    Tween::killTweensOf(this);
}

void GuiSetCurrency::setCurrencyValue(double value) {
    // Compared with the last target, not the amount showing, so repeating a value doesn't restart
    // a running count. At 120 on the way from 100 to 150, a new 180 counts on from 120.
    if (last_ && *last_ == value) return;
    const bool first = !last_;
    last_ = value;
    if (first) {
        Tween::killTweensOf(this);
        setCurrencyAmount(value);
        return;
    }
    // The new count starts from what shows now and replaces a running one.
    Tween::to(*this, COUNT_SECONDS, TweenVars().to("amount", value).ease(ease::linear));
}

void GuiSetCurrency::setTextValue(const std::string& text) {
    if (field_) field_->setText(text);
}

void GuiSetCurrency::setCurrencyAmount(double value) {
    shown_ = value;
    if (field_) field_->setText(NumberFormatter::formatAsIntWithoutCommas(value));
}

std::optional<double> GuiSetCurrency::tweenValue(std::string_view name) const {
    if (name == "amount") return shown_;
    return std::nullopt;
}

bool GuiSetCurrency::setTweenValue(std::string_view name, double value) {
    if (name != "amount") return false;
    setCurrencyAmount(value);
    return true;
}

}  // namespace dvk
