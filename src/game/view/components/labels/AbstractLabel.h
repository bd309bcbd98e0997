#pragma once
// An icon followed by a text, side by side. Deaf to the mouse: it only
// tells a value.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/services/IGameFonts.h"
#include "game/view/components/labels/ILabel.h"
#include "game/view/components/ui/HBox.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"

namespace dvk {

class AbstractLabel : public DisplayContainer, public ILabel {
public:
    static constexpr double DEFAULT_SPACING = 5;
    static constexpr int DEFAULT_SIZE = 14;
    static constexpr std::uint32_t DEFAULT_COLOR = 12778146;  // a pale green

    // No font: the game's text font. The icon may be none.
    AbstractLabel(DisplayObjectPtr icon, const std::optional<std::string>& text,
                  double spacing = DEFAULT_SPACING, int size = DEFAULT_SIZE,
                  std::uint32_t color = DEFAULT_COLOR,
                  const std::optional<FontFamily>& font = std::nullopt);

    // Shown as HTML text.
    void setLabel(const std::optional<std::string>& text) override;
    void setLabelColor(std::uint32_t color);
    void setLabelSize(int size);

    const std::shared_ptr<TextField>& label() const { return label_; }
    const DisplayObjectPtr& icon() const { return icon_; }
    const std::string& labelValue() const { return labelValue_; }
    std::uint32_t labelColor() const { return labelColor_; }
    int labelSize() const { return labelSize_; }

protected:
    // A new instance of the icon's art; none (logged) when the art lacks it.
    static DisplayObjectPtr artIcon(const char* symbol);

private:
    std::shared_ptr<HBox> hbox_;
    DisplayObjectPtr icon_;
    std::shared_ptr<TextField> label_;
    std::shared_ptr<DisplayContainer> labelContainer_;
    std::string labelValue_;
    std::uint32_t labelColor_;
    int labelSize_;
    double spacing_;
};

}  // namespace dvk
