/*
 * Shows a currency amount that counts to each new value, and a tooltip that follows the player
 * while the pointer is over the bar. A new value goes through setCurrencyValue, which starts a
 * tween on "amount"; the tween writes back through setTweenValue into setCurrencyAmount, so
 * current_ always matches the number on show. The tooltip flag is set by the hover listeners and
 * read when the active player updates.
 */
#include "game/view/gui/GuiCurrencyBar.h"

#include "game/GameFontsEN.h"
#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/NumberFormatter.h"
#include "game/util/text/TextFieldFactory.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk {

GuiCurrencyBar::GuiCurrencyBar(DisplayObjectPtr icon, double width, double height,
                               const std::string&)
    : GameStatBar(width, height, LABEL_BACKGROUND_WIDTH, true), icon_(std::move(icon)) {}

void GuiCurrencyBar::buildContent() {
    // Both stand in the middle of the bar's height.
    if (icon_) {
        // Centres the icon on x = 5, so one 40 wide starts at -15 and partly hangs over the bar's
        // left edge.
        icon_->setPosition(5 - icon_->width() / 2, (targetHeight_ - icon_->height()) / 2);
        mainContainer_->addChild(icon_);
    }
    label_ =
        TextFieldFactory::getInstance().create(GameFontsEN().toolTipFontFamily(), 14, LABEL_COLOR);
    // A digit is put in so that the height is measured with text, then taken out, so the label
    // stays blank until the first value.
    label_->setText("0");
    label_->setPosition(30, (targetHeight_ - label_->height()) / 2);
    label_->setText("");
    mainContainer_->addChild(label_);
    listeners_ += mainContainer_->listen(MouseEvent::ROLL_OVER, [this](Event&) {
        showingTooltip_ = true;
        refreshTooltip();
        services().hoverTip().show();
    });
    listeners_ += mainContainer_->listen(MouseEvent::ROLL_OUT, [this](Event&) {
        showingTooltip_ = false;
        services().hoverTip().hide();
    });
    listeners_ +=
        GameObjectManager::getInstance().listen(ActivePlayerUpdateEvent::UPDATE, [this](Event&) {
            // The hover tip is shared with other controls, so the bar may write to it only while
            // the pointer is on it.
            if (showingTooltip_) refreshTooltip();
        });
}

GuiCurrencyBar::~GuiCurrencyBar() {
    // A running count refers to this object and would otherwise write into it after its
    // destruction.
    Tween::killTweensOf(static_cast<const Tweenable*>(this));
}

void GuiCurrencyBar::refreshTooltip() {
    if (Player* p = GameObjectManager::getInstance().activePlayer())
        services().hoverTip().updateLabel(getLabelValue(*p));
}

void GuiCurrencyBar::setCurrencyValue(double value) {
    // The first value has nothing to count from. Later, going from 100 to 160 passes 130 halfway
    // through.
    if (!current_) {
        setCurrencyAmount(value);
        return;
    }
    Tween::to(*this, CURRENCY_TWEEN_DURATION, TweenVars().to("amount", value).ease(ease::linear));
}

void GuiCurrencyBar::setCurrencyAmount(double value) {
    current_ = value;
    if (label_) label_->setText(NumberFormatter::formatAsIntWithoutCommas(value));
}

void GuiCurrencyBar::setIcon(const std::string&) {
    // Reordering is only valid while the icon is a child of this container; the last index is the
    // front.
    if (icon_ && icon_->parent() == mainContainer_.get())
        mainContainer_->setChildIndex(icon_.get(),
                                      static_cast<int>(mainContainer_->numChildren()) - 1);
}

std::string GuiCurrencyBar::getLabelValue(const Player&) const {
    return "";
}

void GuiCurrencyBar::dispose() {
    listeners_.dispose();
    Tween::killTweensOf(static_cast<const Tweenable*>(this));
}

// Names other than "amount" go to the base, so its own tweens keep working.
std::optional<double> GuiCurrencyBar::tweenValue(std::string_view name) const {
    if (name == "amount") return current_.value_or(0);
    return GameStatBar::tweenValue(name);
}

bool GuiCurrencyBar::setTweenValue(std::string_view name, double value) {
    if (name != "amount") return GameStatBar::setTweenValue(name, value);
    setCurrencyAmount(value);
    return true;
}

GuiSteel::GuiSteel() : GuiCurrencyBar(std::make_shared<Sprite>(), 93, 50) {}

std::string GuiSteel::getLabelValue(const Player&) const {
    return AppConfig::text.getValue("steelTooltip");
}

}  // namespace dvk
