#pragma once
// A popup drawn in code on the default panel: a title line at the top, a
// close button in the top right corner and a content container that takes
// every child users add. Disposing it keeps its parts, so it can be shown
// again.

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/components/ui/GameSkinButton.h"
#include "game/view/popup/Popup.h"
#include "runtime/display/TextField.h"

namespace dvk {

class GenericPopup : public Popup {
    friend class Popup;

public:
    static constexpr int DEFAULT_WIDTH = 600, DEFAULT_HEIGHT = 450;
    static constexpr double MENU_PADDING_BOTTOM = 10, MENU_SPACING = 15;
    static constexpr const char* CLOSE_BUTTON_ART = "dvk.gameUI.CloseButton";

    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr removeChild(const DisplayObject* child);
    void setChildIndex(const DisplayObject* child, int index);
    void dispose() override;
    void hideCloseButton();
    double contentHeight() const;
    std::string title() const;
    void setTitle(const std::string& text);

    const SpritePtr& contentContainer() const { return _contentContainer; }
    const std::shared_ptr<TextField>& titleField() const { return _titleField; }
    const std::shared_ptr<GameSkinButton>& closeButton() const { return _closeBtn; }

protected:
    GenericPopup(double w = DEFAULT_WIDTH, double h = DEFAULT_HEIGHT,
                 std::uint32_t titleColor = 0xFFFFFF, DisplayObjectPtr customBg = nullptr);
    void init() override;
    void reposition() override;
    virtual void clickToClose() { onClickClose(); }

    SpritePtr _contentContainer;
    std::shared_ptr<TextField> _titleField;
    std::uint32_t _titleColor;
    std::shared_ptr<GameSkinButton> _closeBtn;
    bool _userCloseBtn = true;
    int _gap = 10;
    double _closeButonOffsetX = 0, _closeButonOffsetY = 0;
    bool _isDraggable = false;
};

}  // namespace dvk
