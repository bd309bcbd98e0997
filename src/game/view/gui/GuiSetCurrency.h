#pragma once
// A counting number bound to a text field of a HUD clip: the first value
// shows at once, each new value counts from the number on show to it over
// 0.75 s, every step a whole number.

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/tween/Tweenable.h"

namespace dvk {

class TextField;

class GuiSetCurrency : public Tweenable {
public:
    static constexpr double COUNT_SECONDS = 0.75;

    // Binds the clip's child text field of that name (none: nothing shows).
    GuiSetCurrency(const DisplayObjectPtr& clip, const std::string& fieldName);
    ~GuiSetCurrency() override;
    GuiSetCurrency(const GuiSetCurrency&) = delete;
    GuiSetCurrency& operator=(const GuiSetCurrency&) = delete;

    // A value equal to the last one given changes nothing.
    void setCurrencyValue(double value);
    // Writes the text unchanged; a later count overwrites it.
    void setTextValue(const std::string& text);
    // The last value given (also while a count runs); none before the first.
    std::optional<double> currencyAmount() const { return last_; }
    // Writes the value as a whole number.
    void setCurrencyAmount(double value);
    const std::shared_ptr<TextField>& field() const { return field_; }

    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;

private:
    std::shared_ptr<TextField> field_;
    std::optional<double> last_;
    double shown_ = 0;
};

}  // namespace dvk
