/*
 * Turns a quest reward into an icon and a count, either as a cell with its own art or as plain
 * data. In both ways the reward's type picks the lookup: an Item gets an icon from the factory by
 * the word itemIconType finds, while a Prop gets a picture loaded from a URL. The constructor
 * stores the icon in the art's holder under the name "icon", and icon() finds it again by that
 * name.
 */
#include "game/view/popup/reword/QuestRewardListItem.h"

#include <exception>

#include "game/model/Equipment.h"
#include "game/model/Gem.h"
#include "game/model/Item.h"
#include "game/model/Prop.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/util/MapConfig.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/shared/Image.h"
#include "runtime/Log.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

// With base_cache_key "potion" this gives the shop_assets_url value followed by
// "/prop/potion.png".
std::string propPictureUrl(const Prop& prop) {
    return MapConfig::getInstance().getValue("shop_assets_url") + "/prop/" + prop.base_cache_key +
           ".png";
}

DisplayObjectPtr picture(const std::string& url) {
    const int side = static_cast<int>(QuestRewardListItem::PICTURE_SIDE);
    return std::make_shared<Image>(url, side, side);
}

}  // namespace

std::string QuestRewardListItem::itemIconType(std::int32_t itemId) {
    auto& objects = GameObjectManager::getInstance();
    const Item* item = objects.getItemById(std::to_string(itemId));
    if (!item) return {};
    const std::string& type = item->type();
    // A type with "gem" anywhere in it names a slot, not an icon: the ore comes from the player's
    // gem order, and without an order the result is empty. Other types, such as "coin", are
    // returned as they are.
    if (type.find("gem") == std::string::npos) return type;
    const Gem* order = objects.getPlayerGemOrder();
    return order ? order->oreInSlot(type) : std::string();
}

QuestRewardData QuestRewardListItem::getRewardData(const QuestReword& reward) {
    QuestRewardData data;
    // Set for every kind, even when the record is missing, so num can't tell a caller whether the
    // reward was found.
    data.num = reward.count;
    const std::string id = std::to_string(reward.id);
    if (reward.type == "Item") {
        if (GameObjectManager::getInstance().getItemById(id))
            data.icon =
                IconFactory::getIconByType(itemIconType(reward.id), static_cast<int>(ICON_WIDTH));
    } else if (reward.type == "Prop") {
        if (const Prop* prop = lookups::prop(id)) data.icon = picture(propPictureUrl(*prop));
    } else if (reward.type == "Equipment") {
        // Equipment gets a picture here, while the cell's constructor has no branch for it.
        if (const Equipment* piece = lookups::equipment(id))
            data.icon =
                picture(MapConfig::getInstance().getEquipmentAssectUrl(piece->baseCacheKey()));
    }
    return data;
}

QuestRewardListItem::QuestRewardListItem(const QuestReword& reward) : reward_(reward) {
    // A reward of zero is hidden but still built, so its accessors work as usual.
    if (reward.count == 0) setVisible(false);
    try {
        art_ = std::dynamic_pointer_cast<Clip>(ViewFactory::create(ART));
    } catch (const std::exception& e) {
        log::error(std::string("QuestRewardListItem: ") + e.what());
    }
    // art_ is null when the factory threw and also when it made something other than a Clip. The
    // cell then stays empty, and countText and icon test for this.
    if (!art_) return;
    art_->gotoAndStop(1);
    addChild(art_);
    auto holder = art_->getChild<DisplayContainer>("iconContainer");
    auto count = art_->getChild<TextField>("Text_rewardDetail");
    // Cleared first, so the early returns below and kinds without a branch leave no count showing.
    if (count) count->setText("");
    const std::string id = std::to_string(reward.id);
    if (reward.type == "Item") {
        if (!GameObjectManager::getInstance().getItemById(id)) return;
        auto icon =
            IconFactory::getIconByType(itemIconType(reward.id), static_cast<int>(ICON_WIDTH));
        // The icon may be null, as for an ore with no picture; the count is still written.
        if (icon && holder) {
            icon->setName("icon");
            // Centred across the holder's origin and 20 down: an icon 30 wide starts at x -15.
            icon->setPosition(-icon->width() / 2, 20);
            holder->addChild(icon);
        }
        if (count) count->setText(std::to_string(reward.count));
    } else if (reward.type == "Prop") {
        const Prop* prop = lookups::prop(id);
        if (!prop) return;
        if (holder) {
            auto icon = picture(propPictureUrl(*prop));
            icon->setName("icon");
            // Uses the fixed side the picture was asked for, not a measured width, so x is -25.
            icon->setPosition(-PICTURE_SIDE / 2, 0);
            holder->addChild(icon);
        }
        if (count) count->setText(std::to_string(reward.count));
    }
}

std::string QuestRewardListItem::countText() const {
    auto count = art_ ? art_->getChild<TextField>("Text_rewardDetail") : nullptr;
    return count ? count->text() : std::string();
}

DisplayObjectPtr QuestRewardListItem::icon() const {
    auto holder = art_ ? art_->getChild<DisplayContainer>("iconContainer") : nullptr;
    return holder ? holder->getChildByName("icon") : nullptr;
}

}  // namespace dvk
