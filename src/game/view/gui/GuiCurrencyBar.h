#pragma once
// A self-drawn currency bar: an icon and a counting number on a stat bar,
// with the hover tooltip while the pointer rests on it. The first value
// shows at once; each later one counts to it over 0.75 s. Subclasses give
// the tooltip text (`getLabelValue`); `GuiSteel` is the steel bar.
// Make one with GameStatBar::create<T>(...).

#include <memory>
#include <optional>
#include <string>

#include "game/view/components/progressBar/GameStatBar.h"
#include "runtime/EventDispatcher.h"
#include "runtime/tween/Tweenable.h"

namespace dvk {

class Player;
class TextField;

class GuiCurrencyBar : public GameStatBar {
public:
    static constexpr double CURRENCY_TWEEN_DURATION = 0.75;
    static constexpr std::uint32_t LABEL_COLOR = 0xF4F2D4;
    // The base's default label width, under the number.
    static constexpr double LABEL_BACKGROUND_WIDTH = 100;

    // The alignment is not used.
    GuiCurrencyBar(DisplayObjectPtr icon, double width, double height,
                   const std::string& alignment = "left");
    ~GuiCurrencyBar() override;

    void setCurrencyValue(double value);
    // The value on show, moving during a count; none before the first.
    std::optional<double> currencyAmount() const { return current_; }
    // Shows the value at once, as a whole number.
    void setCurrencyAmount(double value);
    // Brings the icon to the front; the name has no further effect.
    void setIcon(const std::string& name);

    // The tooltip's text for the player; empty here.
    virtual std::string getLabelValue(const Player& player) const;

    const DisplayObjectPtr& icon() const { return icon_; }
    const std::shared_ptr<TextField>& label() const { return label_; }
    bool showingTooltip() const { return showingTooltip_; }
    void dispose();

    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;

protected:
    // The icon and the label over the base's label background.
    void buildContent() override;

private:
    void refreshTooltip();

    DisplayObjectPtr icon_;
    std::shared_ptr<TextField> label_;
    std::optional<double> current_;
    bool showingTooltip_ = false;
    ListenerGroup listeners_;
};

// The steel bar: an empty icon, 93 by 50, and the "steelTooltip" text.
class GuiSteel : public GuiCurrencyBar {
public:
    GuiSteel();
    std::string getLabelValue(const Player& player) const override;
};

}  // namespace dvk
