/*
 * Runs one sale from construction to a single answer: init fills the art from a bag entry, the
 * raise and lower clicks move count_ between 0 and PlaceNum, and OK or cancel closes the dialog
 * and then calls the matching function. count_ and price_ are the shared state that showCount
 * turns into text. The raise and lower buttons each have a flag that the click methods test, so
 * the limits hold even when a click method is called directly.
 */
#include "game/view/popup/SellConfirmPopup.h"

#include "game/GameViewUtils.h"
#include "game/model/Equipment.h"
#include "game/model/Item.h"
#include "game/model/player/ModelLookups.h"
#include "game/util/AppConfig.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/StorageRules.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {
std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}
}  // namespace

SellConfirmPopup::SellConfirmPopup(BagItem entry, OkFunction ok, std::function<void()> cancel,
                                   std::string okText, std::string cancelText)
    : GeneralPopup(-1, -1, ART, false, false),
      entry_(std::move(entry)),
      okFn_(std::move(ok)),
      cancelFn_(std::move(cancel)),
      okText_(std::move(okText)),
      cancelText_(std::move(cancelText)) {}

void SellConfirmPopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    titleText().setText(text("sell_confirm"));
    artChild<TextField>("sellNum")->setText(text("marketPopupQuantity"));
    artChild<TextField>("sellCoin")->setText(text("sell_coin"));
    price_ = storagerules::unitPrice(entry_);
    count_ = entry_.PlaceNum;
    artChild<TextField>("t3")->setText(std::to_string(price_));
    std::string name;
    // With no Equipment row the raw item_id is shown as the name, so the field still says
    // something; the Item branch does the same.
    if (entry_.type() == BagItem::EQUIPMENT) {
        const Equipment* record = lookups::equipment(entry_.item_id);
        name = record ? text(record->getNameKey()) : entry_.item_id;
    } else {
        const Item* item = lookups::item(entry_.item_id);
        name = item ? text(item->base_cache_key) : entry_.item_id;
    }
    artChild<TextField>("sellObjName")->setText(name);
    auto icon = artChild<DisplayContainer>("icon");
    const std::string url = storagerules::pictureUrl(entry_);
    if (!url.empty()) {
        picture_ = std::make_shared<Image>(url);
        picture_->setPosition(3, 3);
        picture_->setMouseEnabled(false);
        icon->addChild(picture_);
    }
    // setIncrease and setReduce below dereference these clips, so they must be fetched first.
    increase_ = artChild<Clip>("increase");
    reduce_ = artChild<Clip>("reduce");
    ok_ = artChild<Clip>("b1");
    cancel_ = artChild<Clip>("b2");
    registerPopupButton(
        ok_, [this] { clickOk(); }, okText_.empty() ? text("ok") : okText_);
    registerPopupButton(
        cancel_, [this] { clickCancel(); }, cancelText_.empty() ? text("cancel") : cancelText_);
    // The count starts at its maximum, so only lowering is possible.
    setIncrease(false);
    setReduce(true);
    showCount();
}

std::string SellConfirmPopup::fieldText(const std::string& child) const {
    auto t = _currentlyMC->getChild<TextField>(child);
    return t ? t->text() : "";
}

void SellConfirmPopup::showCount() {
    artChild<TextField>("t1")->setText(std::to_string(count_));
    artChild<TextField>("t2")->setText(std::to_string(count_ * price_));
}

void SellConfirmPopup::setIncrease(bool on) {
    increaseOn_ = on;
    GameViewUtils::setButtonEnabled(
        *increase_, [this] { clickIncrease(); }, on);
}

void SellConfirmPopup::setReduce(bool on) {
    reduceOn_ = on;
    GameViewUtils::setButtonEnabled(
        *reduce_, [this] { clickReduce(); }, on);
}

void SellConfirmPopup::clickIncrease() {
    if (!increaseOn_) return;
    // Tested before the count moves: leaving 0 is what makes lowering possible again. With
    // PlaceNum 3, the step from 2 to 3 then turns raising off.
    if (count_ == 0) setReduce(true);
    ++count_;
    showCount();
    if (count_ >= entry_.PlaceNum) setIncrease(false);
}

void SellConfirmPopup::clickReduce() {
    if (!reduceOn_) return;
    if (count_ == entry_.PlaceNum) setIncrease(true);
    --count_;
    showCount();
    if (count_ <= 0) setReduce(false);
}

void SellConfirmPopup::clickOk() {
    // The function and the count are copied out first, so nothing after onClickClose reads the
    // dialog's members. A count of 0 closes the dialog without a call.
    auto ok = okFn_;
    const std::int32_t n = count_;
    onClickClose();
    if (ok && n != 0) ok(n);
}

void SellConfirmPopup::clickCancel() {
    auto cancel = cancelFn_;
    onClickClose();
    if (cancel) cancel();
}

}  // namespace dvk
