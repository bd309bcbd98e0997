/*
 * Shows a small menu of one or three text links for a storage entry and carries out the one
 * clicked. showTip stores the entry, labels the lines by its type and fits the background;
 * clickLine hides the menu and opens a popup, queues the sell dialog or uses the energy item.
 * entry_ outlives hide, because selling and using read it afterwards. Changes to the bag end with
 * a refresh of the storage popup's tab if that popup exists.
 */
#include "game/view/tooltip/StoragePanelTip.h"

#include <algorithm>
#include <cstdio>

#include "game/business/BuySourceByShopCommand.h"
#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/Singleton.h"
#include "game/view/enum/CCColors.h"
#include "game/view/popup/EquipmentPopup.h"
#include "game/view/popup/EquipmentStrengthenPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/PopupPriorities.h"
#include "game/view/popup/SellConfirmPopup.h"
#include "game/view/popup/StoragePopup.h"
#include "game/view/popup/StorageRules.h"

namespace dvk {

namespace {

// Starts without a tip, so hasInstance can tell whether one was ever made without making it.
struct StorageTipKeeper : Singleton<StorageTipKeeper> {
    static constexpr const char* kClassName = "dvk::StorageTipKeeper";
    explicit StorageTipKeeper(Guard g) : Singleton(g) {}
    std::shared_ptr<StoragePanelTip> tip;
};

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

std::string hex(std::uint32_t c) {
    // Exactly enough for "#", six digits and the closing zero; the mask keeps the number to six
    // digits, so 0xff00 gives "#00ff00".
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", c & 0xFFFFFF);
    return buf;
}

constexpr double kLineTops[] = {5, 24, 43};

}  // namespace

StoragePanelTip& StoragePanelTip::instance() {
    auto& keeper = StorageTipKeeper::getInstance();
    if (!keeper.tip) keeper.tip = std::make_shared<StoragePanelTip>();
    return *keeper.tip;
}

bool StoragePanelTip::hasInstance() {
    return StorageTipKeeper::hasInstance() && StorageTipKeeper::getInstance().tip;
}

StoragePanelTip::StoragePanelTip() {
    background_ = std::make_shared<Sprite>();
    addChild(background_);
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_shared<TextField>();
        TextFormat f = t->format();
        f.size = 15;
        t->setFormat(f);
        // One line each, sized to its label: a fixed narrow first line
        // would wrap "equip" and leave the longer labels outside the box.
        t->setSelectable(false);
        t->setAutoSize(AutoSize::Left);
        t->setPosition(5, kLineTops[i]);
        addChild(t);
        lines_[static_cast<std::size_t>(i)] = t;
        auto& l = lineListeners_;
        l[static_cast<std::size_t>(3 * i)] =
            t->listen(MouseEvent::ROLL_OVER, [this, i](Event&) { paintLine(i, kOverColor); });
        l[static_cast<std::size_t>(3 * i + 1)] =
            t->listen(MouseEvent::ROLL_OUT, [this, i](Event&) { paintLine(i, kLinkColor); });
        l[static_cast<std::size_t>(3 * i + 2)] =
            t->listen(MouseEvent::CLICK, [this, i](Event&) { clickLine(i); });
    }
    setVisible(false);
}

// The colour is part of the markup, so a change of colour writes the whole line again from
// labels_, which must be set beforehand.
void StoragePanelTip::paintLine(int i, std::uint32_t color) {
    lines_[static_cast<std::size_t>(i)]->setHtmlText(
        "<font color=\"" + hex(color) + "\"><u><a href=\"event:getpic|\">" +
        labels_[static_cast<std::size_t>(i)] + "</a></u></font>");
}

void StoragePanelTip::showTip(const BagItem& entry, double x, double y) {
    entry_ = entry;
    int shown = 1;
    if (entry.type() == BagItem::EQUIPMENT) {
        labels_ = {text("equipmentTitle"), text("strengthenTitle"), text("sell")};
        shown = 3;
    } else if (entry.type() == BagItem::ENERGY) {
        labels_ = {text("use_item"), "", ""};
    } else {
        labels_ = {text("sell"), "", ""};
    }
    for (int i = 0; i < 3; ++i) {
        // Lines past the count are hidden but keep their old text, so the width below is taken
        // from the shown ones only.
        lines_[static_cast<std::size_t>(i)]->setVisible(i < shown);
        if (i < shown) paintLine(i, kLinkColor);
    }
    setPosition(x, y);
    // Read after paintLine, since the lines size themselves to their text.
    const double first = lines_[0]->height();
    bgHeight_ = shown == 3 ? 2 * first + 20 : first + 10;
    double width = 0;
    for (int i = 0; i < shown; ++i)
        width = std::max(width, lines_[static_cast<std::size_t>(i)]->width());
    auto& g = background_->graphics();
    g.clear();
    g.lineStyle(2, CCColors::ROUND_RECT_BORDER);
    g.beginFill(0x000000, 0.8);
    g.drawRoundRect(0, 0, width + 10, bgHeight_, 10, 10);
    g.endFill();
    setVisible(true);
}

void StoragePanelTip::hide() {
    setVisible(false);
}

void StoragePanelTip::clickLine(int line) {
    if (!entry_) return;
    const BagItem entry = *entry_;
    const bool gear = entry.type() == BagItem::EQUIPMENT;
    hide();
    if (line == 0) {
        if (gear) {
            if (StoragePopup::hasInstance()) StoragePopup::instance().close();
            EquipmentPopup::open();
        } else if (entry.type() == BagItem::ENERGY) {
            useEnergy();
        } else {
            queueSellDialog();
        }
    } else if (line == 1) {
        if (!gear) return;
        if (StoragePopup::hasInstance()) StoragePopup::instance().close();
        EquipmentStrengthenPopup::queue();
    } else if (line == 2 && gear) {
        queueSellDialog();
    }
}

void StoragePanelTip::queueSellDialog() {
    // The dialog's callback holds the tip weakly, so an open dialog doesn't keep it alive and an
    // answer after its end is dropped.
    std::weak_ptr<StoragePanelTip> self =
        std::static_pointer_cast<StoragePanelTip>(shared_from_this());
    auto dialog = Popup::create<SellConfirmPopup>(*entry_, [self](std::int32_t count) {
        if (auto s = self.lock()) s->sellCount(count);
    });
    PopupManager::instance().addPopup(dialog, true, std::nullopt, PopupPriorities::IMMEDIATE);
}

void StoragePanelTip::sellCount(std::int32_t count) {
    // A sale that storagerules::sell turns down leaves the storage tab as it is.
    if (!entry_ || !storagerules::sell(*entry_, count)) return;
    if (StoragePopup::hasInstance()) StoragePopup::instance().updateTab();
}

// Uses one item, or none at all: without a player or a known item nothing happens.
void StoragePanelTip::useEnergy() {
    auto& objects = GameObjectManager::getInstance();
    Player* player = objects.activePlayer();
    const Item* item = lookups::item(entry_->item_id);
    if (!player || !item) return;
    const auto gain = static_cast<std::int32_t>(item->number);
    // The whole gain must fit. With 95 of 100 energy, an item worth 10 is refused with a message
    // and stays in the bag, while at 90 it is used and fills the bar exactly.
    if (player->energy() + gain > player->maxEnergy()) {
        services().messages().showMessage(text("max_energy_tips"), nullptr);
        return;
    }
    // The local player and bag change first, so the refreshed tab already shows the item gone; the
    // "use" command runs last.
    objects.updatePlayer("energy", Value(player->energy() + gain));
    objects.removePlayerPackageItem(Value(entry_->item_id), 1);
    if (StoragePopup::hasInstance()) StoragePopup::instance().updateTab();
    std::make_shared<BuySourceByShopCommand>(entry_->item_id, "use")->execute();
}

}  // namespace dvk
