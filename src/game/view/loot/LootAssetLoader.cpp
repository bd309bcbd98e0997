/*
 * Gets the picture of a drop by one of two routes and hands it to the single callback stored by
 * loadIcon. Art icons are made and delivered inside that call. Movie kinds go through fetch, which
 * listens for success and failure and ends in arrived or failed. A nullptr picture is a normal
 * result, so the receiver must handle it. The destructor cancels, so a late load cannot call back
 * into a loader that is gone.
 */
#include "game/view/loot/LootAssetLoader.h"

#include "game/model/Item.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/icons/IconFactory.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadImage.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

namespace {

// Holds the override set by setLoadService. While it is nullptr, fetch falls back to the
// TavroLoadService instance.
ITavroLoadService*& loadService() {
    static ITavroLoadService* service = nullptr;
    return service;
}

// The art icon of an account kind, or nullptr.
DisplayObjectPtr embeddedIcon(const std::string& type) {
    if (type == LootItem::COIN_TYPE) return IconFactory::bitmapIcon("LootCoinIcon");
    if (type == LootItem::ESSENCE_TYPE) return IconFactory::bitmapIcon("LootEssenceIcon");
    if (type == LootItem::EXP_TYPE) return IconFactory::bitmapIcon("LootEXPIcon");
    if (type == LootItem::ENERGY_TYPE || type == LootItem::POWER_TYPE)
        return IconFactory::bitmapIcon("LootEnergyIcon");
    if (type == LootItem::SOCIALXPBAD_TYPE) return IconFactory::getSocialxpbadIcon();
    return nullptr;
}

}  // namespace

void LootAssetLoader::setLoadService(ITavroLoadService* service) {
    loadService() = service;
}

LootAssetLoader::~LootAssetLoader() {
    cancel();
}

void LootAssetLoader::loadIcon(Callback callback) {
    callback_ = std::move(callback);
    const std::string type = item_.type();
    switch (lootIconSourceOf(type)) {
        case LootIconSource::Embedded:
            // The callback runs before loadIcon returns, so a caller that loads in its constructor
            // gets the picture there. A kind that embeddedIcon has no branch for yields nullptr.
            if (callback_) callback_(embeddedIcon(type));
            return;
        case LootIconSource::ItemMovie: {
            const Item* found = item_.item();
            // An unknown item still goes through fetch, with an empty address, rather than
            // returning early.
            fetch(found ? found->getLootImage(MapConfig::getInstance()) : std::string());
            return;
        }
        case LootIconSource::CollectionMovie:
            // No collection records are kept, so the piece has no cache key.
            fetch(recordKeyless(MapConfig::getInstance().getValue("collection_icons_url")));
            return;
        case LootIconSource::None:
            break;
    }
    GameLog::printError(type.empty() ? "LootItemIcon doesn't recognize LootItem.type: "
                                     : "Attempt to load loot icon for unknown type = ",
                        type);
    if (callback_) callback_(nullptr);
}

// Removes only the first '$' and leaves the rest as it is: "pieces/$.swf" becomes "pieces/.swf",
// and a template without '$' comes back unchanged.
std::string LootAssetLoader::recordKeyless(std::string templ) {
    if (auto at = templ.find('$'); at != std::string::npos) templ.erase(at, 1);
    return templ;
}

void LootAssetLoader::fetch(const std::string& url) {
    url_ = url;
    load_ = std::make_shared<TavroLoadImage>(url, TavroLoadPriorities::NORMAL_PRIORITY,
                                             LoaderContext{true, false});
    // Both listeners are in place before load is called, so a result reported during that call is
    // not missed.
    complete_ = load_->listen(TavroLoadEvent::LOAD_COMPLETE, [this](Event&) { arrived(); });
    error_ = load_->listen(TavroLoadErrorEvent::LOAD_ERROR, [this](Event&) { failed(); });
    ITavroLoadService* service = loadService();
    (service ? *service : TavroLoadService::getInstance()).load(load_);
}

void LootAssetLoader::arrived() {
    // Dropping both handles first means one load reports one outcome.
    complete_.dispose();
    error_.dispose();
    DisplayObjectPtr data = load_ ? load_->data().displayObject() : nullptr;
    // A movie brings its picture as its first child; a plain picture is one.
    auto* holder = dynamic_cast<DisplayContainer*>(data.get());
    DisplayObjectPtr picture = holder && holder->numChildren() > 0 ? holder->getChildAt(0) : data;
    if (!picture) GameLog::printError("Failed to load loot icon = ", url_);
    if (callback_) callback_(picture);
}

void LootAssetLoader::failed() {
    complete_.dispose();
    error_.dispose();
    GameLog::printError("LOOT_ICON_LOAD_FAILURE: Failed to loot icon from url = ", url_);
    if (callback_) callback_(nullptr);
}

// The listeners and the callback go before the load is cancelled, so nothing the cancel sets off
// can reach the receiver. Calling it again does nothing further, as load_ is empty by then.
void LootAssetLoader::cancel() {
    complete_.dispose();
    error_.dispose();
    callback_ = nullptr;
    if (load_) {
        load_->cancel();
        load_.reset();
    }
}

}  // namespace dvk
