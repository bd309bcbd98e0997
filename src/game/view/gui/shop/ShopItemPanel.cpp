/*
 * Shows one shop offer and carries out its purchase. The list hands a cell just an id and an
 * in_store value; layOut finds the offer again, asks isLock for a reason not to sell it, and
 * stores the cost and the click flags that click() later acts on. An offer with a v_cost goes to
 * exchange(), the others to buy(). Buildings and props are handed to the ShopHost, pets wait for
 * the server's reply before they are placed, and items are credited at once. The cell may change
 * its offer while a reply is pending, so reply handlers carry their own copies.
 */
#include "game/view/gui/shop/ShopItemPanel.h"

#include <algorithm>
#include <cmath>

#include "game/GameFontsEN.h"
#include "game/GameViewUtils.h"
#include "game/business/BuyPetByCashCommand.h"
#include "game/business/BuySouceByCashCommand.h"
#include "game/business/BuySourceByShopCommand.h"
#include "game/business/ExchangeVcoinCommand.h"
#include "game/business/LoadGameCommand.h"
#include "game/business/PlayerResync.h"
#include "game/model/Building.h"
#include "game/model/BuildingUpgrade.h"
#include "game/model/Island.h"
#include "game/model/Item.h"
#include "game/model/Pet.h"
#include "game/model/Prop.h"
#include "game/model/ShopItem.h"
#include "game/model/Skill.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerTech.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/Singleton.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/gui/shop/ShopHost.h"
#include "game/view/popup/ShopPopup.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

// Keeps the one ShopHost that the cells share. Until setHost() runs its functions are empty, and
// calling an empty std::function throws, so callers test a function before they use it.
struct ShopHostKeeper : Singleton<ShopHostKeeper> {
    static constexpr const char* kClassName = "dvk::ShopHostKeeper";
    explicit ShopHostKeeper(Guard g) : Singleton(g) {}
    ShopHost host;
};

constexpr double kPicture = 90, kIcon = 30;

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

// The record an offer sells, with the fields the cell reads.
struct Target {
    // Null when the offer's type has no lookup here or its item_id names no row; the other fields
    // are then empty too.
    const AbstractNamedGameObject* record = nullptr;
    std::string key, grid;
    // Set for ITEM and EXTENDMAP offers alone; buyItem() relies on it.
    const Item* item = nullptr;
};

// The type picks the table, because item_id is just a number within that table. Pets, buildings
// and props bring a grid; for the rest it stays empty.
Target targetOf(const ShopItem& offer) {
    const std::string id = std::to_string(offer.item_id);
    Target t;
    const std::string& type = offer.type();
    if (type == ShopItem::PET) {
        if (const Pet* p = lookups::pet(id)) t = {p, p->base_cache_key, p->grid};
    } else if (type == ShopItem::BUILDING) {
        if (const Building* b = lookups::building(id)) t = {b, b->base_cache_key, b->grid};
    } else if (type == ShopItem::ITEM || type == ShopItem::EXTENDMAP) {
        if (const Item* i = lookups::item(id)) t = {i, i->base_cache_key, "", i};
    } else if (type == ShopItem::SKILL) {
        if (const Skill* s = lookups::skill(id)) t = {s, s->base_cache_key, ""};
    } else if (type == ShopItem::PROP) {
        if (const Prop* p = lookups::prop(id)) t = {p, p->base_cache_key, p->grid};
    }
    return t;
}

void footprintOf(const std::string& grid, int& width, int& length) {
    Value parts = GameUtils::parseGrid(grid);
    // A side is at least 1, so an empty or odd grid still takes up a tile: parts 0 and 3 give a
    // footprint of 1 by 3.
    width = std::max(1, parts[0].toInt32());
    length = std::max(1, parts[1].toInt32());
}

bool homeMapHasBuilding(const std::string& itemId) {
    const ShopHost& host = ShopItemPanel::host();
    // The host's answer about the shown map comes first. Without that function the player's own
    // records decide, where a negative gridX does not count as standing on the map.
    if (host.homeMapHasBuilding) return host.homeMapHasBuilding(itemId);
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player) return false;
    for (const auto& b : player->buildings())
        if (b->itemid() == itemId && b->gridX() >= 0) return true;
    return false;
}

void closeShop() {
    if (ShopPopup::hasInstance()) ShopPopup::instance()->close();
}

// Charges the cost the reply confirms: only while the player still covers
// it; else the local player is out of step and is loaded again.
void chargeConfirmed(const ResourceChange& cost) {
    auto& registry = GameObjectManager::getInstance();
    if (cost.empty()) return;
    // The balance may have changed between the click and the reply, so it is checked once more
    // before anything is taken off.
    if (registry.checkUserStatus(cost, false)) {
        registry.updatePlayerMulit(registry.getModifyValue(cost));
        return;
    }
    GameLog::printError(
        "shop: the player no longer covers the confirmed purchase; it is loaded again");
    PlayerResync::markStale();
    std::make_shared<LoadGameCommand>(nullptr)->execute();
}

// A new pet's record stands on a free tile of the home map, where the
// player picks it up to place it (a view off the map cannot be grabbed).
std::shared_ptr<PlayerPet> newPetRecord(const std::string& itemId, const std::string& grid) {
    int w = 1, l = 1;
    footprintOf(grid, w, l);
    const GridPoint at = services().map().idleGridPoint(w, l);
    // The record has no dataid yet; exchange() fills it in from the server's reply.
    auto record = std::make_shared<PlayerPet>();
    record->setItemid(itemId);
    record->setIso_x(at.x);
    record->setIso_y(at.y);
    return record;
}

// Puts a pet the server confirmed on the home map and starts placing it.
void placePet(const std::shared_ptr<PlayerPet>& record, const MapObjectRefPtr& view,
              const std::string& grid) {
    auto& map = services().map();
    if (view) {
        int w = 1, l = 1;
        footprintOf(grid, w, l);
        // The footprint is set before the view joins the map and starts to be moved, so both steps
        // work with the right size.
        view->setFootprint(w, l);
        map.addObject(view);
        map.onPetMove(view);
    } else {
        GameLog::printError("shop: no view for the bought pet ", record->itemid());
    }
    // Closes the shop even without a view, since the pet is already bought by then.
    closeShop();
}

}  // namespace

void ShopItemPanel::setHost(ShopHost host) {
    ShopHostKeeper::getInstance().host = std::move(host);
}

// Returns a reference to the shared host, so a later setHost() changes what its holder sees.
const ShopHost& ShopItemPanel::host() {
    return ShopHostKeeper::getInstance().host;
}

// The counterpart of offerOf(): these two fields are what it needs to find the offer again.
Value ShopItemPanel::entryOf(const ShopItem& offer) {
    return Value::object({{"id", offer.id}, {"in_store", offer.in_store}});
}

const ShopItem* ShopItemPanel::offerOf(const Value& entry) {
    if (!entry.isObject()) return nullptr;
    // The key joins both fields, so an id of 12 with an in_store of 1 is looked up as "12_1". The
    // same id can thus stand in the table once per in_store value.
    return GameObjectManager::getInstance().shopItemSingerMap().find(
        RecordKey(entry["id"].toString() + "_" + entry["in_store"].toString()));
}

int ShopItemPanel::getVipCost(int price) {
    // Fractions are cut off, not rounded: a discounted price of 13.5 becomes 13.
    return static_cast<int>(std::trunc(static_cast<double>(price) * VIP_DISCOUNT));
}

int ShopItemPanel::getCost(int price) {
    Player* player = GameObjectManager::getInstance().activePlayer();
    // Without an active player the full price applies.
    return player && player->isVip() ? getVipCost(price) : price;
}

std::string ShopItemPanel::pictureUrl(const ShopItem& offer) {
    const MapConfig& env = MapConfig::getInstance();
    // The key comes from the record the offer sells, not from the offer itself.
    const std::string key = targetOf(offer).key;
    const std::string shop = env.getValue("shop_assets_url");
    const std::string& type = offer.type();
    if (type == ShopItem::PET)
        return MapConfig::fillTemplate(env.getValue("petIcon_assets_url"), key);
    if (type == ShopItem::BUILDING) return shop + "/building/" + key + ".png";
    if (type == ShopItem::ITEM) return shop + "/" + key + ".png";
    if (type == ShopItem::SKILL) return env.getValue("assets_url") + "skill/" + key + ".png";
    if (type == ShopItem::PROP) return shop + "/prop/" + key + ".png";
    // Map extensions share one picture, whatever their key.
    if (type == ShopItem::EXTENDMAP) return shop + "/expandMap/exm2.png";
    return "";
}

// True means the player already owns as many as the main-city level allows. Without a player or a
// row for that level there is no limit.
bool ShopItemPanel::checkBuildingMaxNum(const ShopItem& offer) {
    auto& registry = GameObjectManager::getInstance();
    Player* player = registry.activePlayer();
    if (!player) return false;
    const std::string itemId = std::to_string(offer.item_id);
    const BuildingUpgrade* row =
        registry.buildingMaxNumMap().find(RecordKey(registry.getMainCityLevel()));
    if (!row) {
        // No row for this main-city level: no limit.
        GameLog::print("shop: no BuildingMaxNum row for main-city level ",
                       registry.getMainCityLevel(), "; offer ", offer.id, " has no limit");
        return false;
    }
    // The row gives the base number; for houses and for industry building 220001 a tech of the
    // player can raise it.
    std::int32_t maxNum = row->getNumByItemId(itemId);
    if (offer.type() == ShopItem::BUILDING) {
        const Building* building = lookups::building(itemId);
        int tech = 0;
        if (building && building->type() == "house") tech = 6;
        if (building && building->type() == "industry" && itemId == "220001") tech = 7;
        if (tech)
            if (PlayerTech* owned = player->getTechById(tech))
                maxNum += static_cast<std::int32_t>(std::trunc(owned->getTechValue()));
    }
    // A maxNum of 0 or less means no limit. With 5 allowed, the fifth owned building makes this
    // true and the fourth does not.
    return maxNum > 0 &&
           static_cast<std::int32_t>(player->getPlayerBuidlingByItemId(itemId).size()) >= maxNum;
}

// Returns the text that explains why the offer cannot be bought; an empty text means it is
// unlocked. layOut shows the text, and buy() asks again before it goes on.
std::string ShopItemPanel::isLock(const ShopItem& offer) {
    auto& registry = GameObjectManager::getInstance();
    const Player* player = registry.activePlayer();
    const std::string itemId = std::to_string(offer.item_id);
    const Target target = targetOf(offer);
    std::string text;
    // The building kinds named below can stand on the home map once. This text is kept through the
    // returns that follow, so being in the unlock list does not lift it.
    if (offer.type() == ShopItem::BUILDING && target.record) {
        const std::string& kind = target.record->type();
        if ((kind == "government" || kind == "military" || kind == "academy") &&
            homeMapHasBuilding(itemId))
            text += txt("hasBeenBuilded");
    }
    if (checkBuildingMaxNum(offer)) return text + txt("requiresMainCityLevel1");
    if (registry.isInUnlockList(Value(itemId)) ||
        (offer.unlock_level == 0 && offer.unlock_population == 0 && offer.unlock_battleid == 0 &&
         offer.main_city_level == 0))
        return text;
    // The main-city level is checked ahead of the player's level, population and battle, and
    // falling short of it ends the check at once.
    if (offer.main_city_level > 0 && registry.getMainCityLevel() < offer.main_city_level)
        return text + txt("requiresMainCityLevel") + std::to_string(offer.main_city_level);
    if (offer.unlock_level > 0) {
        // Reaching the level ends the check here, without a look at population or battle.
        if (player && player->level() >= offer.unlock_level) return text;
        text += txt("requiresLevel") + std::to_string(offer.unlock_level);
    }
    if (offer.unlock_population > 0) {
        if (player && player->population >= offer.unlock_population) return text;
        if (!text.empty()) text += txt("workInProgressPopupOr");
        text += txt("requires") + std::to_string(offer.unlock_population) + txt("population");
    }
    if (offer.unlock_battleid > 0) {
        const std::int32_t reached =
            player && player->pveBattleStatus ? player->pveBattleStatus->nowmapindex : 0;
        // The player must be past the battle, not just at it: with unlock_battleid 5, a reached
        // index of 5 is not enough and 6 is. Without a battle status the index counts as 0.
        if (reached > offer.unlock_battleid) return text;
        if (!text.empty()) text += txt("workInProgressPopupOr");
        std::string island;
        if (const Island* i = registry.getIslandpByMaId(std::to_string(offer.unlock_battleid)))
            island = txt("Island_name_" + i->id);
        else
            GameLog::printError("shop: battle ", offer.unlock_battleid, " of offer ", offer.id,
                                " is on no island; its name is left empty");
        text += AppConfig::text.getText("unlock_battle", island);
    }
    return text;
}

// Tells whether the current tutorial step lets this offer be bought: its action item must contain
// the offer's item_id, or "-1", which admits any offer. Without a step it is false, so buy() asks
// for a step first.
bool ShopItemPanel::inUserHelpProgress(const ShopItem& offer) {
    auto& help = services().help();
    if (!help.currentStepId()) return false;
    const std::string item = help.currentStepActionItem().value_or("");
    return item.find(std::to_string(offer.item_id)) != std::string::npos ||
           item.find("-1") != std::string::npos;
}

ShopItemPanel::ShopItemPanel() {
    // The list spaces its cells by the size of a new one.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
}

ShopItemPanel::~ShopItemPanel() {
    clear();
}

void ShopItemPanel::dispose() {
    clear();
}

// Runs ahead of each layout as well as at the end of the cell's life. Emptying costInfo_ matters
// because layOut adds to it; a cost left from the last offer would be charged along with the new
// one.
void ShopItemPanel::clear() {
    click_.dispose();
    added_.dispose();
    if (picture_) picture_->dispose();
    picture_.reset();
    priceIcon_.reset();
    costText_.reset();
    nameText_.reset();
    if (body_) body_->removeFromParent();
    body_.reset();
    offer_ = nullptr;
    costInfo_ = ResourceChange();
    clickable_ = darkened_ = exchangeClick_ = false;
}

// A lock text may need up to three lines: smaller, wrapped and resting on
// the cell's bottom edge, so it never runs out of the cell.
void ShopItemPanel::showLock(const std::string& lock) {
    TextFormat f = costText_->format();
    f.size = 14;
    costText_->setFormat(f);
    costText_->setMultiline(true);
    costText_->setWordWrap(true);
    costText_->setBoxSize(WIDTH - 8, 52);
    costText_->setText(lock);
    // The text is set in the full 52 high box first so that its wrapped height can be measured. A
    // textHeight of 30 gives a box of 34, with its top at HEIGHT - 40; a taller text stops at 52.
    const double height = std::min(52.0, costText_->textHeight() + 4);
    costText_->setBoxSize(WIDTH - 8, height);
    costText_->setPosition(4, HEIGHT - 6 - height);
}

void ShopItemPanel::layOut() {
    clear();
    offer_ = offerOf(data_);
    // A cell whose data names no offer is hidden and stays empty until its next layout.
    setVisible(offer_ != nullptr);
    if (!offer_) return;
    const ShopItem& offer = *offer_;
    body_ = std::make_shared<Sprite>();
    body_->graphics().beginFill(0x000000, 0);
    body_->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    body_->graphics().endFill();
    if (auto face = SymbolRegistry::global().createClip(PANEL)) {
        face->gotoAndStop(1);
        face->setMouseEnabled(false);
        body_->addChild(face);
    }
    addChild(body_);
    const Target target = targetOf(offer);
    // The picture waits in the load cache for the next opening too.
    if (host().preloadPicture) host().preloadPicture(pictureUrl(offer));

    costText_ = TextFieldFactory::getInstance().create(GameFontsEN().textFontFamily(), 18, 0x000000,
                                                       "center", WIDTH);
    costText_->setBoxSize(WIDTH, 26);
    costText_->setPosition(0, HEIGHT - 33);
    costText_->setMouseEnabled(false);

    Player* player = GameObjectManager::getInstance().activePlayer();
    const std::string lock = isLock(offer);
    if (offer.v_cost > 0) {
        if (!lock.empty()) {
            // A locked exchange offer shows its reason but is not darkened; clickable_ stays false
            // from clear().
            showLock(lock);
        } else {
            showPrice("socialxpbad", offer.v_cost, 0x000000);
            const std::int32_t reached =
                player && player->pveBattleStatus ? player->pveBattleStatus->nowmapindex : 0;
            // isLock() can be empty although the battle is not passed, for example when the item
            // is in the unlock list. The price is then shown, but the cell does not react.
            clickable_ = !(offer.unlock_battleid > 0 && reached <= offer.unlock_battleid);
            exchangeClick_ = true;
        }
    } else if (!lock.empty()) {
        darkened_ = true;
        body_->setColorTransform(GameViewUtils::darkerTransform());
        showLock(lock);
    } else {
        body_->setColorTransform(GameViewUtils::clearTransform());
        const bool pet = offer.type() == ShopItem::PET;
        // A points price goes before a coin price, so costInfo_ gets one of them at most, as a
        // negative amount. Points pass through getCost(), which applies the VIP discount.
        if (offer.cash_cost > 0) {
            costInfo_.add("points", -getCost(offer.cash_cost));
            showPrice("points", offer.cash_cost, 0x000000);
        } else if (offer.coin_cost > 0) {
            if (pet)
                GameLog::print("shop: pet offer ", offer.id,
                               " has no points price; it shows and charges its coins");
            costInfo_.add("coin", -offer.coin_cost);
            const bool covered = player && player->coin >= offer.coin_cost;
            // Too few coins change just the colour: a price of 100 with 99 held is shown as short,
            // yet the cell stays clickable and buy() does the real check.
            showPrice("coin", offer.coin_cost, covered ? 0x000000 : PRICE_SHORT_COLOUR);
        }
        clickable_ = true;
    }
    body_->addChild(costText_);

    picture_ = std::make_shared<Image>(pictureUrl(offer), static_cast<int>(kPicture),
                                       static_cast<int>(kPicture));
    picture_->setPosition((WIDTH - kPicture) / 2, 30);
    picture_->setMouseEnabled(false);
    body_->addChild(picture_);
    // A lock text of several lines reaches up to the picture: keep it on top.
    if (darkened_ || (offer.v_cost > 0 && !lock.empty())) body_->addChild(costText_);

    nameText_ = TextFieldFactory::getInstance().create(GameFontsEN().titleFontFamily(), 20,
                                                       0x000000, "center", WIDTH * 0.8);
    nameText_->setWordWrap(true);
    nameText_->setBoxSize(WIDTH * 0.8, 28);
    // The name of the sold record goes before the offer's own name; both are keys into the game's
    // texts.
    nameText_->setText(target.record ? txt(target.record->name) : txt(offer.name));
    nameText_->setPosition(WIDTH * 0.1, 3);
    nameText_->setMouseEnabled(false);
    body_->addChild(nameText_);

    body_->setButtonMode(clickable_);
    // Attached to locked cells too; click() turns those away through clickable_.
    click_ = body_->listen(MouseEvent::CLICK, [this](Event&) { click(); });
    registerForTutorial();
}

void ShopItemPanel::showPrice(const std::string& iconType, int amount, std::uint32_t colour) {
    costText_->setText(std::to_string(amount));
    costText_->setColor(colour);
    auto icon = IconFactory::getIconByType(iconType, static_cast<int>(kIcon));
    // Without an icon the number keeps the centred, full-width box it got in layOut.
    if (!icon) return;
    icon->setMouseEnabled(false);
    // The icon and the number centred together under the picture.
    const double textWidth = 12.0 * static_cast<double>(std::to_string(amount).size());
    const double left = (WIDTH - kIcon - 4 - textWidth) / 2;
    icon->setPosition(left, HEIGHT - 36);
    costText_->setBoxSize(textWidth + 8, 26);
    costText_->setPosition(left + kIcon + 2, HEIGHT - 33);
    body_->addChild(icon);
    priceIcon_ = icon;
}

void ShopItemPanel::registerForTutorial() {
    auto& help = services().help();
    const std::string name = "shopitem:" + std::to_string(offer_->item_id);
    // Only the cell that the tutorial step points at goes on, for example "shopitem:" followed by
    // this offer's item_id.
    if (help.oldStepActionItem().value_or("") != name) return;
    if (host().registerNamed) host().registerNamed(name, body_);
    const std::int32_t step = help.oldStepId();
    // The step's help is shown once the cell is on the stage. The listener drops itself after the
    // first call and compares the name again, because the tutorial may have moved on in between.
    added_ = listen(display_event::ADDED_TO_STAGE, [this, name, step](Event&) {
        added_.dispose();
        auto& h = services().help();
        if (h.oldStepActionItem().value_or("") == name) h.showStepHelp(step);
    });
    // A cell already on the stage will not get that event now, so it shows the help directly and
    // drops the listener.
    if (stage()) {
        added_.dispose();
        help.showStepHelp(step);
    }
}

void ShopItemPanel::click() {
    if (!clickable_ || !offer_) return;
    if (exchangeClick_)
        exchange();
    else
        buy();
}

void ShopItemPanel::buy() {
    if (!offer_) return;
    const ShopItem& offer = *offer_;
    // During a tutorial step, offers the step does not ask for cannot be bought.
    if (services().help().currentStepId() && !inUserHelpProgress(offer)) return;
    // The lock is worked out again, since the player's state may have changed after the layout.
    if (!isLock(offer).empty()) return;
    auto& registry = GameObjectManager::getInstance();
    if (!registry.checkUserStatus(costInfo_, true)) return;
    const std::string& type = offer.type();
    const Target target = targetOf(offer);
    // Nothing is charged in this branch: the placement on the map does that.
    if (type == ShopItem::BUILDING || type == ShopItem::PROP) {
        int w = 1, l = 1;
        footprintOf(target.grid, w, l);
        const GridPoint at = services().map().idleGridPoint(w, l);
        const auto& add =
            type == ShopItem::BUILDING ? host().addBuildingToMap : host().addPropToMap;
        if (add)
            add(offer, at);
        else
            GameLog::printError("shop: nothing places offer ", offer.id);
    } else if (type == ShopItem::PET) {
        // Leaves without closing the shop; placePet() closes it when the reply is in.
        return buyPet();
    } else if (type == ShopItem::ITEM) {
        // A refused item purchase keeps the shop open.
        if (!buyItem()) return;
    }
    closeShop();
}

void ShopItemPanel::buyPet() {
    const ShopItem& offer = *offer_;
    const std::string grid = targetOf(offer).grid;
    auto record = newPetRecord(std::to_string(offer.item_id), grid);
    MapObjectRefPtr view = services().map().createPetView(record);
    // Copied, together with the record and the grid, so that the reply handler does not touch this
    // cell.
    const ResourceChange cost = costInfo_;
    // The reply may come after the cell showed another offer or went.
    services().root().showMask();
    std::make_shared<BuyPetByCashCommand>(
        offer.id,
        [record, cost, grid](const Value&, MapObjectRefPtr petView) {
            services().root().hideMask();
            // Nothing is added or charged before the reply. The mask put up above is taken down
            // first in this handler.
            GameObjectManager::getInstance().addUserPet(record);
            chargeConfirmed(cost);
            placePet(record, petView, grid);
        },
        view)
        ->execute();
}

// Returns whether the item was bought. The refusals come before any change to the player, so a
// false leaves resources and package as they were. Unlike buyPet(), it books gain and cost without
// waiting for a reply.
bool ShopItemPanel::buyItem() {
    const ShopItem& offer = *offer_;
    auto& registry = GameObjectManager::getInstance();
    const Item* item = targetOf(offer).item;
    Player* player = registry.activePlayer();
    if (!item || !player) {
        GameLog::printError("shop: item offer ", offer.id, " names no Item record");
        return false;
    }
    const auto number = static_cast<std::int32_t>(item->number);
    if (item->isAccount()) {
        if (item->type() == "energy") {
            // Energy may reach the maximum but not pass it: with 95 of 100, an item of 5 is sold
            // and one of 10 is refused.
            if (player->energy() + number > player->maxEnergy()) {
                services().messages().showMessage(txt("max_energy_tips"), nullptr);
                return false;
            }
            // Energy is ordered by the offer's id, other account items by their type, number and
            // item id.
            std::make_shared<BuySourceByShopCommand>(offer.id, "buy")->execute();
        } else {
            std::make_shared<BuySouceByCashCommand>(
                Value::array(
                    {Value::object({{"type", item->type()}, {"num", number}, {"id", item->id}})}))
                ->execute();
        }
        // An item of type "vip" is sent to the server but not booked here as a resource.
        if (item->type() != "vip") {
            ResourceChange gain;
            gain.add(item->type(), number);
            registry.updatePlayerMulit(registry.getModifyValue(gain));
        }
    } else if (item->isPackage()) {
        std::make_shared<BuySouceByCashCommand>(
            Value::array({Value::object({{"type", item->type()}, {"num", 1}, {"id", item->id}})}))
            ->execute();
        // A package item is added singly, matching the num of 1 sent above.
        registry.updatePlayerPackageById(Value(item->id), "item", 1);
    } else {
        GameLog::printError("shop: item ", item->id, " has data_type \"", item->data_type,
                            "\"; nothing is bought");
        return false;
    }
    // costInfo_ holds negative amounts, so the same call that credits a gain takes the price off.
    // It is empty for an offer without a price.
    if (!costInfo_.empty()) registry.updatePlayerMulit(registry.getModifyValue(costInfo_));
    return true;
}

void ShopItemPanel::exchange() {
    if (!offer_) return;
    const ShopItem& offer = *offer_;
    auto& registry = GameObjectManager::getInstance();
    Player* player = registry.activePlayer();
    if (!player) return;
    // Checked here with a message of its own, as costInfo_ stays empty for exchange offers.
    if (player->socialxpbad < offer.v_cost) {
        services().messages().showMessage(txt("socialxpbadTooltips"), nullptr);
        return;
    }
    const std::string itemId = std::to_string(offer.item_id);
    auto& quests = services().quests();
    if (offer.type() == ShopItem::PET) {
        // A pet counts towards two quest actions, the soldier exchange and the general item
        // exchange.
        quests.updateQuestsTasks(TaskActions::EXCHANGE_SOLDIER, itemId, true, 1, true);
        quests.updateQuestsTasks(TaskActions::EXCHANGE_ITEM, itemId, true, 1, true);
        const std::string grid = targetOf(offer).grid;
        auto record = newPetRecord(itemId, grid);
        MapObjectRefPtr view = services().map().createPetView(record);
        services().root().showMask();
        std::make_shared<ExchangeVcoinCommand>(
            offer.id,
            [record, grid](const Value& reply, MapObjectRefPtr petView) {
                services().root().hideMask();
                if (Player* p = GameObjectManager::getInstance().activePlayer()) p->addPets(record);
                // The record takes the server's dataid before its view is placed, so the pet is
                // known by it from then on.
                record->setDataid(reply["Pet"][0]["dataid"].toInt32());
                placePet(record, petView, grid);
            },
            view)
            ->execute();
        // The price is taken off right after the command is issued, not in the reply handler as
        // buyPet() does.
        registry.updatePlayer("socialxpbad", Value(player->socialxpbad - offer.v_cost));
        return;
    }
    if (offer.type() != ShopItem::ITEM) {
        GameLog::printError("shop: exchange offer ", offer.id, " of type ", offer.type(),
                            " is not exchanged");
        return;
    }
    const Item* item = lookups::item(itemId);
    if (!item) {
        GameLog::printError("shop: exchange offer ", offer.id, " names no Item record");
        return;
    }
    const auto number = static_cast<std::int32_t>(std::trunc(item->number));
    // The same limit as in buyItem(), tested before quests, package or balance are touched.
    if (item->isAccount() && item->type() == "energy" &&
        player->energy() + number > player->maxEnergy()) {
        services().messages().showMessage(txt("max_energy_tips"), nullptr);
        return;
    }
    quests.updateQuestsTasks(TaskActions::EXCHANGE_ITEM, itemId, true, number, true);
    // Here the package grows by the item's number, where buyItem() adds one.
    if (item->isPackage()) registry.updatePlayerPackageById(Value(item->id), "item", number);
    std::make_shared<ExchangeVcoinCommand>(offer.id)->execute();
    // Price and gain go into one change: a v_cost of 40 for 10 energy books socialxpbad -40 and
    // energy +10 together. A package item has the price alone in it, since its gain was booked
    // above.
    ResourceChange change;
    change.add("socialxpbad", -offer.v_cost);
    if (item->isAccount()) change.add(item->type(), number);
    registry.updatePlayerMulit(registry.getModifyValue(change));
    closeShop();
}

}  // namespace dvk
