/*
 * Builds a popup's frame in code: a content container, a title and a close button, all placed in
 * main_. init makes these parts; from then on addChild, removeChild and setChildIndex act on the
 * container, so users' children stay apart from the frame. reposition lays out the title and
 * button from the popup's width each time it runs.
 */
#include "game/view/popup/shared/GenericPopup.h"

#include <exception>

#include "game/GameFontsEN.h"
#include "game/util/GameLog.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/popup/PopupArtError.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

GenericPopup::GenericPopup(double w, double h, std::uint32_t titleColor, DisplayObjectPtr customBg)
    : Popup(w, h, 0, std::move(customBg)), _titleColor(titleColor) {}

void GenericPopup::init() {
    Popup::init();
    _contentContainer = std::make_shared<Sprite>();
    _contentContainer->setName("contentContainer");
    // Added before the title and the button, so content is drawn beneath them.
    main_->addChild(_contentContainer);
    _titleField = TextFieldFactory::getInstance().create(GameFontsEN().toolTipFontFamily(), 24,
                                                         _titleColor, "center");
    _titleField->setName("titleField");
    main_->addChild(_titleField);
    if (_userCloseBtn) {
        if (_closeBtn) _closeBtn->removeFromParent();
        // Checked before the button is made: a popup that needs the button fails to build when its
        // art isn't registered.
        if (!SymbolRegistry::global().has(CLOSE_BUTTON_ART))
            throw PopupArtError(CLOSE_BUTTON_ART, "");
        // The popup owns the button, so a strong pointer in the button's callback would keep both
        // alive for good. The lock holds the popup while the click runs.
        std::weak_ptr<DisplayObject> self = ptr();
        _closeBtn = GameSkinButton::create(CLOSE_BUTTON_ART, "", [this, self] {
            if (auto keep = self.lock()) clickToClose();
        });
        main_->addChild(_closeBtn);
    } else {
        hideCloseButton();
    }
}

DisplayObjectPtr GenericPopup::addChild(DisplayObjectPtr child) {
    // Before init there is no container: the child is not added and the caller gets null.
    return _contentContainer ? _contentContainer->addChild(std::move(child)) : nullptr;
}

DisplayObjectPtr GenericPopup::removeChild(const DisplayObject* child) {
    return _contentContainer ? _contentContainer->removeChild(child) : nullptr;
}

void GenericPopup::setChildIndex(const DisplayObject* child, int index) {
    if (_contentContainer) _contentContainer->setChildIndex(child, index);
}

void GenericPopup::dispose() {
    // The parts stay: a popup shown again still has its content and title.
    Popup::dispose();
}

void GenericPopup::hideCloseButton() {
    // Takes the button off the display but keeps the object, so reposition still finds _closeBtn.
    if (_closeBtn) _closeBtn->removeFromParent();
}

double GenericPopup::contentHeight() const {
    // The height left below the container's top: with h_ 300 and the container at y 60, it is 240.
    return h_ - (_contentContainer ? _contentContainer->y() : 0);
}

std::string GenericPopup::title() const {
    return _titleField ? _titleField->text() : std::string();
}

void GenericPopup::setTitle(const std::string& text) {
    if (!_titleField) return;
    _titleField->setText(text);
    centerHorizontally(*_titleField);
}

void GenericPopup::reposition() {
    Popup::reposition();
    try {
        if (_closeBtn) {
            // At width 600, a button 30 wide with gap 10 and no offsets goes to (560, 10).
            if (_userCloseBtn)
                _closeBtn->setPosition(w_ - _closeBtn->width() - _gap + _closeButonOffsetX,
                                       _gap + _closeButonOffsetY);
            else
                hideCloseButton();
        }
        if (_titleField) {
            // The title box is 40 narrower than the popup, so centring leaves 20 on either side.
            _titleField->setWidth(w_ - 40);
            centerHorizontally(*_titleField);
        }
    } catch (const std::exception&) {
        // A failed layout is logged and goes no further; parts not yet reached keep their old
        // places.
        GameLog::print("Error thrown when trying to reposition ", toString());
    }
}

}  // namespace dvk
