#pragma once
// The game's font set. The display runtime maps these family names onto the
// fonts of the system.

#include "game/services/IGameFonts.h"

namespace dvk {

class GameFontsEN : public IGameFonts {
public:
    std::vector<std::string> getFontList() const override {
        return {"HelveticaNeueLTStd", "Futura BT Bold", "Times New Roman Bold"};
    }
    const FontFamily& titleFontFamily() const override { return title_; }
    const FontFamily& textFontFamily() const override { return text_; }
    const FontFamily& toolTipFontFamily() const override { return toolTip_; }
    const FontFamily& mapWordFontFamily() const override { return mapWord_; }

private:
    FontFamily title_{"HelveticaNeueLTStd"};
    FontFamily text_{"Futura Bold"};
    FontFamily toolTip_{"Times New Roman", "normal", "bold"};
    FontFamily mapWord_{"Times New Roman", "normal", "bold"};
};

}  // namespace dvk
