#pragma once
// A text label floating over a map entity ("defended", "protected"): white
// by default with a strong red glow, tooltip font at 18. It is placed once
// when made, at the entity's spot and scaled for the zoom of that moment,
// and then follows neither moves nor zooms. show fades it in over 0.3 s;
// hide makes it transparent at once.

#include <cstdint>
#include <memory>
#include <string>

#include "iso/IsoMapEntity.h"
#include "runtime/display/TextField.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk {

class TextHoverGraphic : public iso::IsoSprite {
public:
    static constexpr double kFadeSeconds = 0.3;
    static constexpr int kFontSize = 18;

    TextHoverGraphic(iso::IsoMapEntity& entity, std::string text,
                     std::uint32_t fontColor = 0xFFFFFF, std::uint32_t filterColor = 0xFF0000);
    ~TextHoverGraphic() override;

    void show(double seconds = kFadeSeconds);
    void hide();
    // Off its layer.
    void dispose();

    const std::string& text() const { return text_; }
    const std::shared_ptr<TextField>& field() const { return field_; }
    const std::shared_ptr<DisplayContainer>& content() const { return content_; }

private:
    std::string text_;
    std::shared_ptr<DisplayContainer> content_;
    std::shared_ptr<TextField> field_;
};

}  // namespace dvk
