/*
 * Offers the first missing resource for points and calls the refused action back once it is
 * bought. init prices the rows and builds the offer; energy alone gets its price later, from the
 * queue reply. buy books the new totals, sends the command and waits, and its reply ends in
 * finish. Rows bought from separate cells arrive through refresh instead, which shortens the list
 * until finish is due. The flags waiting_ and finished_ keep a second press or a late reply from
 * acting twice.
 */
#include "game/view/popup/NeedResourcePopup.h"

#include <cmath>

#include "game/GameFontsEN.h"
#include "game/business/BuySouceByCashCommand.h"
#include "game/business/CleanTimeQueueCommand.h"
#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/model/player/ResourceChange.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupButtons.h"

namespace dvk {

namespace {

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

const Item* itemNamed(const std::string& resource) {
    return GameObjectManager::getInstance().getItemByName(RecordKey(resource));
}

std::string priceText(double price) {
    return std::to_string(static_cast<long long>(std::ceil(price)));
}

}  // namespace

// An empty result means that the resource is unknown, which callers must tell apart from a price
// of 0.
std::optional<std::int32_t> NeedResourcePopup::priceOf(const std::string& resource,
                                                       std::int32_t num) {
    const Item* item = itemNamed(resource);
    if (!item) return std::nullopt;
    return item->cashPriceFor(num);
}

// With 10 units, 3 times and a ratio of 0.25 the product is 7.5, so the price is 8. Rounding comes
// last, on the whole product; without an energy item the result is 0.
std::int32_t NeedResourcePopup::energyPriceOf(std::int32_t num, std::int32_t times) {
    const Item* item = itemNamed("energy");
    const double ratio = item ? item->ratio_cash : 0;
    return static_cast<std::int32_t>(std::ceil(static_cast<double>(num) * times * ratio));
}

NeedResourcePopup::NeedResourcePopup(const std::vector<ResourceShortfall>& buys, Callback callBack)
    : GeneralPopup(0, 0, ART), callBack_(std::move(callBack)) {
    for (const ResourceShortfall& s : buys) {
        Need need{s.prop, s.num, std::nullopt};
        // An empty text is stored as none. Rows are compared with this field included, so both
        // sides of a comparison must follow the same convention.
        if (!s.customtext.empty()) need.customtext = s.customtext;
        needs_.push_back(std::move(need));
    }
}

void NeedResourcePopup::init() {
    for (const Need& n : needs_) {
        const auto price = priceOf(n.resource, n.num);
        if (!price)
            GameLog::printError("missing resource \"", n.resource,
                                "\" names no Item record; it cannot be bought");
        // An unknown resource adds nothing to the total, and the prompt still opens.
        total_ += price.value_or(0);
    }
    auto t1 = artChild<TextField>("t1");
    auto t2 = artChild<TextField>("t2");
    t1->setVisible(false);
    t2->setVisible(false);
    // Makes a text field in place of a hidden art field, 2 units larger above and below: art at y
    // 50 with height 20 gives a field from 48 to 72.
    auto line = [&](const TextField& art) {
        auto field = TextFieldFactory::getInstance().create(GameFontsEN().toolTipFontFamily(), 24,
                                                            0x000000, "center", art.width());
        field->setBoxSize(art.width(), art.height() + 4);
        field->setPosition(art.x(), art.y() - 2);
        field->setMouseEnabled(false);
        return field;
    };
    priceLine_ = line(*t1);
    amountLine_ = line(*t2);
    ok_ = artChild<Clip>("OKBtn");
    // The list form's button; this prompt shows the single offer.
    artChild<Clip>("BuyBtn")->setVisible(false);
    // The soldier notice's button on the same art.
    if (auto recharge = _currentlyMC->getChild<Clip>("rechargeBtn")) recharge->setVisible(false);
    // The button's action outlives no check: it tests a weak pointer first, so a press after the
    // prompt is gone does nothing.
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        ok_,
        [this, self] {
            if (self.lock()) buy();
        },
        AppConfig::text.getText("ok", total_));
    titleText().setText(txt("need_resource"));
    artChild<TextField>("subTitle")->setText(txt("resourceLack"));
    // An empty list stops here, after both lines and the button exist, because finishConstruction
    // adds the lines without a check.
    if (needs_.empty()) return;
    const Need& first = needs_.front();
    // Three cases. An unknown resource can't be bought, so the button goes and no price is set. An
    // ordinary one is priced now, and the button is hidden if the player is missing or has too few
    // points. Energy gets only its amount here and stays without a price until the queue reply.
    if (!itemNamed(first.resource)) {
        ok_->setVisible(false);
    } else if (first.resource != "energy") {
        price_ = priceOf(first.resource, first.num).value_or(0);
        amount_ = first.num;
        Player* player = GameObjectManager::getInstance().activePlayer();
        if (!player || *price_ > player->points) ok_->setVisible(false);
    } else {
        amount_ = first.num;
    }
    auto icon = IconFactory::getIconByType(first.resource, static_cast<int>(ICON_WIDTH));
    if (icon) {
        icon->setMouseEnabled(false);
        icon_ = icon;
    }
    showOffer();
    // Asked last, so the lines and icon that the reply updates already exist.
    if (first.resource == "energy" && itemNamed(first.resource)) askEnergyQueue();
}

// The lines and the icon lie over the art.
void NeedResourcePopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    addChild(priceLine_);
    addChild(amountLine_);
    if (icon_) addChild(icon_);
}

// Can run again whenever the price or amount changes; an unknown price shows as "...".
void NeedResourcePopup::showOffer() {
    priceLine_->setText(txt("buyformoney") + (price_ ? priceText(*price_) : std::string("...")));
    amountLine_->setText(txt("buyforresource") + std::to_string(amount_));
    if (icon_) {
        // Right after the amount, whose text is centred in its line.
        const double textWidth = 13.0 * static_cast<double>(amountLine_->text().size());
        icon_->setPosition(amountLine_->x() + (amountLine_->width() + textWidth) / 2 + 4,
                           amountLine_->y() + 4);
    }
}

void NeedResourcePopup::askEnergyQueue() {
    services().root().showMask();
    std::weak_ptr<DisplayObject> self = ptr();
    std::make_shared<CleanTimeQueueCommand>(
        CleanTimeQueueCommand::GETQUEUE, PlayerTimeQueue::ENERGY_PURCHASE, 1,
        [this, self](const Value&) {
            // The reply may come after the prompt was closed or completed; it must then change
            // nothing.
            if (!self.lock() || finished_ || needs_.empty()) return;
            Player* player = GameObjectManager::getInstance().activePlayer();
            const PlayerTimeQueue* queue =
                player ? player->getPlayerTimeQueueById(PlayerTimeQueue::ENERGY_PURCHASE) : nullptr;
            price_ = energyPriceOf(needs_.front().num, queue ? queue->times : 0);
            amount_ = needs_.front().num;
            showOffer();
        })
        ->execute();
}

void NeedResourcePopup::buy() {
    // No price means the offer isn't ready yet, which also blocks an energy purchase before its
    // queue reply. The two flags stop repeated purchases.
    if (!price_ || waiting_ || finished_ || needs_.empty()) return;
    auto& registry = GameObjectManager::getInstance();
    Player* player = registry.activePlayer();
    if (!player || player->points < *price_) return;
    const Need& first = needs_.front();
    const Item* item = itemNamed(first.resource);
    if (!item) return;
    const Value purchases = Value::array(
        {Value::object({{"type", first.resource}, {"num", first.num}, {"id", item->id}})});
    // Holds resulting totals, not differences: 30 held plus 20 bought is sent as 50. Packages are
    // counted by item id through their own call, so only points are entered for them.
    Value totals = Value::object();
    if (item->isPackage())
        registry.updatePlayerPackageById(Value(item->id), "item", first.num);
    else
        totals.set(first.resource,
                   Value(player->getProperty(first.resource).toNumber() + first.num));
    totals.set("points", Value(player->points - static_cast<std::int32_t>(std::ceil(*price_))));
    // Set before the command runs, so that finish, even if reached from within execute, is what
    // clears it last.
    waiting_ = true;
    setOkEnabled(false);
    std::weak_ptr<DisplayObject> self = ptr();
    auto command = std::make_shared<BuySouceByCashCommand>(purchases, [this, self] {
        // A prompt closed meanwhile is left out; the command has updated the
        // player.
        if (self.lock()) finish();
    });
    registry.updatePlayerMulit(totals);
    command->execute();
}

void NeedResourcePopup::finish() {
    if (finished_) return;
    finished_ = true;
    waiting_ = false;
    // The callback is moved out and the member cleared before the call, so it runs at most once
    // and stays valid even if it causes this prompt to be disposed.
    Callback callback = std::move(callBack_);
    callBack_ = nullptr;
    if (callback) callback(0);
    close();
}

// When all rows name one resource, any purchase completes the prompt. With stone and wood listed,
// buying stone removes that row and relabels the button with the price of wood. An empty list
// counts as all the same, so front is never read from it.
void NeedResourcePopup::refresh(const Need& bought) {
    bool same = true;
    for (const Need& n : needs_) same = same && n.resource == needs_.front().resource;
    if (same) return finish();
    for (auto it = needs_.begin(); it != needs_.end(); ++it)
        if (*it == bought) {
            // Erasing invalidates the iterator, so the loop must stop here; of several equal rows
            // just one is removed.
            needs_.erase(it);
            break;
        }
    if (needs_.empty()) return finish();
    std::int32_t left = 0;
    for (const Need& n : needs_) left += priceOf(n.resource, n.num).value_or(0);
    if (auto buyAll = _currentlyMC ? _currentlyMC->getChild<Clip>("BuyBtn") : nullptr)
        if (auto label = buyAll->getChild<TextField>("ButtonText"))
            label->setText(AppConfig::text.getText("buyAllUseMoney", left));
}

void NeedResourcePopup::enableBuyButton(bool enable) {
    auto buyAll = _currentlyMC ? _currentlyMC->getChild<Clip>("BuyBtn") : nullptr;
    if (buyAll && GameSkinButtonManager::getInstance().isRegistered(buyAll))
        GameSkinButtonManager::getInstance().enabledButton(buyAll, enable);
}

// Does nothing before the button exists or while it isn't registered with the manager.
void NeedResourcePopup::setOkEnabled(bool enable) {
    if (ok_ && GameSkinButtonManager::getInstance().isRegistered(ok_))
        GameSkinButtonManager::getInstance().enabledButton(ok_, enable);
}

void NeedResourcePopup::close() {
    onClickClose();
}

void NeedResourcePopup::clickToClose() {
    // Closing by the close button never retries the refused action.
    callBack_ = nullptr;
    // Marks the prompt as done, so a purchase or energy reply that arrives later is ignored.
    finished_ = true;
    close();
}

void NeedResourcePopup::dispose() {
    callBack_ = nullptr;
    GeneralPopup::dispose();
}

}  // namespace dvk
