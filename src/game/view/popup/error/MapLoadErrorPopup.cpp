/*
 * Adds a fixed title and one line of body text once the base popup has built itself.
 */
#include "game/view/popup/error/MapLoadErrorPopup.h"

#include "game/GameFontsEN.h"
#include "game/util/text/TextFieldFactory.h"

namespace dvk {

void MapLoadErrorPopup::finishConstruction() {
    GenericPopup::finishConstruction();
    setTitle("ERROR LOADING ");
    body_ = TextFieldFactory::getInstance().create(GameFontsEN().textFontFamily(), 18, 0xFFFFFF,
                                                   "center");
    body_->setText("Please try loading a different area.");
    body_->setY(10);
    addChild(body_);
    // Set after the text because it reads the width: a field 300 wide gets x 50.
    body_->setX((WIDTH - body_->width()) / 2);
    _contentContainer->setY(40);
}

}  // namespace dvk
