/*
 * Shows one bag entry as a grid cell and hands it to the storage popup when clicked. The grid
 * works with generic values, so valueOf() packs a BagItem into an object and entryOf() unpacks it
 * for both layout and click. Field names must stay the same in the two, or a field is lost on the
 * way.
 */
#include "game/view/gui/shop/StoragePanel.h"

#include "game/view/popup/StoragePopup.h"
#include "game/view/popup/StorageRules.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

StoragePanel::StoragePanel() {
    // The list spaces its cells by the size of a new one.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kSize, kSize);
    graphics().endFill();
}

StoragePanel::~StoragePanel() {
    clear();
}

void StoragePanel::dispose() {
    clear();
}

Value StoragePanel::valueOf(const BagItem& e) {
    return Value::object({{"type", e.type()},
                          {"item_id", e.item_id},
                          {"dataid", static_cast<double>(e.dataid)},
                          {"petitemid", e.petitemid},
                          {"strengthen", static_cast<double>(e.strengthen)},
                          {"PlaceNum", static_cast<double>(e.PlaceNum)}});
}

BagItem StoragePanel::entryOf(const Value& v) {
    BagItem e;
    // Anything but an object yields a default BagItem, so callers that must tell an empty cell
    // apart check data_ themselves.
    if (!v.isObject()) return e;
    e.setType(v["type"].toString());
    e.item_id = v["item_id"].toString();
    e.dataid = v["dataid"].toInt32();
    e.petitemid = v["petitemid"].toString();
    e.strengthen = v["strengthen"].toInt32();
    e.PlaceNum = v["PlaceNum"].toInt32();
    return e;
}

void StoragePanel::clear() {
    clicks_.dispose();
    if (picture_) picture_->dispose();
    // Any of the three may be null here: an empty cell has no picture or click area, and an entry
    // without a picture address has no picture.
    for (DisplayObjectPtr o : {background_, DisplayObjectPtr(picture_), DisplayObjectPtr(click_)})
        if (o) o->removeFromParent();
    background_.reset();
    picture_.reset();
    click_.reset();
}

void StoragePanel::layOut() {
    clear();
    // The frame is rebuilt before the data check because clear() has removed it too, and empty
    // cells still need it.
    background_ = SymbolRegistry::global().createClip(ART);
    if (background_) {
        background_->setMouseEnabled(false);
        addChild(background_);
    }
    if (!data_.isObject()) return;
    const BagItem entry = entryOf(data_);
    const std::string url = storagerules::pictureUrl(entry);
    if (!url.empty()) {
        picture_ = std::make_shared<Image>(url);
        picture_->setPosition(3, 3);
        picture_->setMouseEnabled(false);
        addChild(picture_);
    }
    click_ = std::make_shared<Sprite>();
    click_->graphics().beginFill(0xFFFFFF, 0);
    click_->graphics().drawRect(0, 0, kSize, kSize);
    click_->graphics().endFill();
    click_->setButtonMode(true);
    // Added last so that it lies over the frame and the picture and covers the whole cell, even
    // when there is no picture.
    addChild(click_);
    clicks_ = click_->listen(MouseEvent::CLICK, [this](Event&) {
        // The entry is decoded from data_ at the click, not captured at layout, so the description
        // matches what the cell holds at that moment.
        if (data_.isObject() && StoragePopup::hasInstance())
            StoragePopup::instance().updateItemDiscription(entryOf(data_));
    });
}

}  // namespace dvk
