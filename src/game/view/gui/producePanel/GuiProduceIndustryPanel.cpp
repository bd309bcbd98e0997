/*
 * Shows one product of an industry building and starts its production on a click. layOut clears
 * the cell, resolves data_ to a product and makes the art, then lockText decides between the
 * locked frame and the one with time, cost and output. onClick asks lockText again instead of
 * relying on the frame shown. The picture, the output icon and the click listener all hang on the
 * art, so clear lets go of them together with it.
 */
#include "game/view/gui/producePanel/GuiProduceIndustryPanel.h"

#include "game/model/Building.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/util/TimeFormatter.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/popup/ProducePopupManager.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

constexpr double kPictureX = 32, kPictureY = 22;

}  // namespace

GuiProduceIndustryPanel::GuiProduceIndustryPanel() : GuiProducePanelBase(ART) {
    // The cell keeps its size while it is empty.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kWidth, kHeight);
    graphics().endFill();
    // A new cell starts without art; layOut makes it once there is a product to show.
    dropArt();
}

GuiProduceIndustryPanel::~GuiProduceIndustryPanel() {
    clear();
}

void GuiProduceIndustryPanel::dispose() {
    clear();
}

void GuiProduceIndustryPanel::clear() {
    // The listener goes before the art it is attached to. With productInfo_ null afterwards,
    // onClick does nothing until the next layout.
    click_.dispose();
    if (picture_) {
        picture_->dispose();
        picture_->removeFromParent();
    }
    picture_.reset();
    revenueIcon_.reset();
    dropArt();
    productInfo_ = nullptr;
    costTextArr_.clear();
}

std::string GuiProduceIndustryPanel::childText(const std::string& name) const {
    auto t = art_ ? art_->getChild<TextField>(name) : nullptr;
    return t ? t->text() : std::string();
}

void GuiProduceIndustryPanel::setText(const std::string& child, const std::string& text) {
    if (auto t = art_ ? art_->getChild<TextField>(child) : nullptr) t->setText(text);
}

// With a required level of 3, a building at level 2 gives the text and one at level 3 gives an
// empty string. The result is also empty without a product, a level requirement, an open screen or
// a player's building in it, so onClick tests the product separately.
std::string GuiProduceIndustryPanel::lockText() const {
    if (!productInfo_ || productInfo_->building_level <= 0) return {};
    auto screen = ProducePopupManager::instance().currentlyPopup();
    MapObjectRefPtr view = screen ? screen->playBuilding() : nullptr;
    auto* record = view ? dynamic_cast<PlayerBuilding*>(&view->record()) : nullptr;
    if (!record || record->level() >= productInfo_->building_level) return {};
    // Without a building description the name is left blank, but the required level is still told.
    const Building* building = record->building();
    return AppConfig::text.getText("requiresBuildingLevel",
                                   building ? AppConfig::text.getText(building->name) : "",
                                   productInfo_->building_level);
}

void GuiProduceIndustryPanel::layOut() {
    clear();
    productInfo_ = productOfCell(data_);
    if (!productInfo_) return;
    const Product& product = *productInfo_;
    makeArt();
    if (!art_) return;
    art_->setButtonMode(true);
    click_ = art_->listen(MouseEvent::CLICK, [this](Event& e) {
        // Keeps the click from travelling on to the cell and its parents.
        e.stopPropagation();
        onClick();
    });
    const std::string lock = lockText();
    if (!lock.empty()) {
        // The frame is chosen before any text is set, because the fields looked up next belong to
        // the frame on show.
        art_->gotoAndStop(2);
        setText("Text_type", AppConfig::text.getText(product.name));
        if (auto t = art_->getChild<TextField>("Text_lock")) {
            t->setMultiline(true);
            t->setWordWrap(true);
            t->setText(lock);
        }
    } else {
        art_->gotoAndStop(1);
        setText("Text_type", AppConfig::text.getText(product.name));
        setText("Text_time", TimeFormatter::formatWithCustom(
                                 static_cast<double>(product.second_to_output) * 1000));
        setText("Text_cost", AppConfig::text.getText("petProducePannelResource"));
        setText("Text_output", AppConfig::text.getText("industryProducePannelProduce"));
        if (auto cost = art_->getChild<TextField>("Text_cost1")) {
            cost->setAutoSize(AutoSize::Left);
            cost->setText(std::to_string(product.coin_cost));
        }
        const Player* player = GameObjectManager::getInstance().activePlayer();
        if (auto out = art_->getChild<TextField>("Text_outputNum")) {
            out->setAutoSize(AutoSize::Left);
            out->setText(std::to_string(product.getOutputItem1Qty(player)));
            const std::string& type = product.type();
            // Only these two output types get an icon; for others revenueIcon_ stays null.
            if (type == Product::ESSENCE_TYPE || type == Product::COIN_TYPE) {
                revenueIcon_ = IconFactory::getIconByType(type, kRevenueIcon);
                if (revenueIcon_) {
                    // The field sizes itself to its text, so the number must be set before its
                    // width is read. A field at x 60 that grows to 24 wide puts the icon at 84.
                    revenueIcon_->setPosition(out->x() + out->width(), out->y());
                    revenueIcon_->setMouseEnabled(false);
                    art_->addChild(revenueIcon_);
                }
            }
        }
        InitCost();
    }
    picture_ = std::make_shared<Image>(
        MapConfig::fillTemplate(MapConfig::getInstance().getValue("industryIcon_assets_url"),
                                product.name),
        kPicture, kPicture);
    picture_->setPosition(kPictureX, kPictureY);
    picture_->setMouseEnabled(false);
    // Added for both frames, so a locked product shows its picture too. It ignores the mouse,
    // which leaves the art as the target of the click.
    art_->addChild(picture_);
}

void GuiProduceIndustryPanel::onClick() {
    // The lock is read anew, so a building that reached the level after the layout can produce
    // even while the cell still shows the locked frame.
    if (!productInfo_ || !lockText().empty()) return;
    // A cell laid out as locked skipped InitCost, so it is made up for here before production
    // starts.
    if (costTextArr_.empty()) InitCost();
    startBuildingProduce();
}

}  // namespace dvk
