/*
 * Builds a label from an optional icon followed by a text field in an HBox, and lets text, colour
 * and size change later. The setters store the value and pass it to label_, so the constructor
 * creates that field before it calls setLabel.
 */
#include "game/view/components/labels/AbstractLabel.h"

#include <exception>

#include "game/GameFontsEN.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/ViewFactory.h"
#include "runtime/Log.h"

namespace dvk {

AbstractLabel::AbstractLabel(DisplayObjectPtr icon, const std::optional<std::string>& text,
                             double spacing, int size, std::uint32_t color,
                             const std::optional<FontFamily>& font)
    : hbox_(std::make_shared<HBox>(spacing)),
      icon_(std::move(icon)),
      labelContainer_(std::make_shared<DisplayContainer>()),
      labelColor_(color),
      labelSize_(size),
      spacing_(spacing) {
    setMouseEnabled(false);
    setMouseChildren(false);
    const FontFamily family = font ? *font : GameFontsEN().textFontFamily();
    label_ = TextFieldFactory::getInstance().create(family, size, color);
    labelContainer_->addChild(label_);
    setLabel(text);
    if (icon_) hbox_->addChild(icon_);
    hbox_->addChild(labelContainer_);
    addChild(hbox_);
}

DisplayObjectPtr AbstractLabel::artIcon(const char* symbol) {
    // A symbol that cannot be made gives null, which the constructor takes as a label without an
    // icon.
    try {
        return ViewFactory::create(symbol);
    } catch (const std::exception& e) {
        log::error(std::string("label icon: ") + e.what());
        return nullptr;
    }
}

void AbstractLabel::setLabel(const std::optional<std::string>& text) {
    // No text keeps the current one, while an empty string replaces it.
    if (!text) return;
    labelValue_ = *text;
    label_->setHtmlText(labelValue_);
}

void AbstractLabel::setLabelColor(std::uint32_t color) {
    labelColor_ = color;
    label_->setColor(color);
}

void AbstractLabel::setLabelSize(int size) {
    labelSize_ = size;
    // The whole format is read and set again so that its other settings are kept.
    TextFormat format = label_->format();
    format.size = size;
    label_->setFormat(format);
}

}  // namespace dvk
