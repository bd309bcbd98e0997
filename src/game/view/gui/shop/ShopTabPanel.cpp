/*
 * Draws one tab cell of the build shop and passes its click on to the open shop popup. Every
 * layout tears down the previous body and builds a new one from the number in the cell's data. The
 * click reads that number again instead of keeping a copy, so drawing and action follow the same
 * entry.
 */
#include "game/view/gui/shop/ShopTabPanel.h"

#include "game/GameFontsEN.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "game/view/popup/ShopPopup.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

ShopTabPanel::ShopTabPanel() {
    // The list spaces its cells by the size of a new one.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, ShopItemPanel::WIDTH, ShopItemPanel::HEIGHT);
    graphics().endFill();
}

ShopTabPanel::~ShopTabPanel() {
    clear();
}

void ShopTabPanel::dispose() {
    clear();
}

int ShopTabPanel::index() const {
    // Data that is not an object counts as 0, which both layOut() and click() take as no tab.
    return data_.isObject() ? data_["index"].toInt32() : 0;
}

void ShopTabPanel::clear() {
    click_.dispose();
    if (picture_) picture_->dispose();
    picture_.reset();
    label_.reset();
    if (body_) body_->removeFromParent();
    body_.reset();
}

void ShopTabPanel::layOut() {
    clear();
    const int n = index();
    // Returning after clear() leaves a cell without a tab blank and without a click listener.
    if (n <= 0) return;
    body_ = std::make_shared<Sprite>();
    body_->graphics().beginFill(0x000000, 0);
    body_->graphics().drawRect(0, 0, ShopItemPanel::WIDTH, ShopItemPanel::HEIGHT);
    body_->graphics().endFill();
    if (auto face = SymbolRegistry::global().createClip(ShopItemPanel::PANEL)) {
        face->gotoAndStop(1);
        face->setMouseEnabled(false);
        body_->addChild(face);
    }
    picture_ = std::make_shared<Image>(
        MapConfig::getInstance().getValue("shop_assets_url") + "/tab_" + std::to_string(n) + ".png",
        90, 90);
    // Centres the picture across the cell: (168 - 90) / 2 = 39 pixels on each side.
    picture_->setPosition((ShopItemPanel::WIDTH - 90) / 2, 30);
    picture_->setMouseEnabled(false);
    body_->addChild(picture_);
    label_ = TextFieldFactory::getInstance().create(GameFontsEN().textFontFamily(), 20, 0x000000,
                                                    "center", ShopItemPanel::WIDTH);
    // Picture files count from 1 but text keys from 0: tab 1 uses tab_1.png and buildSheetText_0.
    label_->setText(AppConfig::text.getText("buildSheetText_" + std::to_string(n - 1)));
    label_->setBoxSize(ShopItemPanel::WIDTH, 30);
    label_->setPosition(0, ShopItemPanel::HEIGHT - 34);
    label_->setMouseEnabled(false);
    body_->addChild(label_);
    body_->setButtonMode(true);
    click_ = body_->listen(MouseEvent::CLICK, [this](Event&) { click(); });
    addChild(body_);
}

void ShopTabPanel::click() {
    const int n = index();
    // The popup counts tabs from 0, so the cell numbered 3 asks for tab 2.
    if (n > 0 && ShopPopup::hasInstance()) ShopPopup::instance()->changeTab(n - 1);
}

}  // namespace dvk
