/*
 * Sells the rest of a building's running production for points. make checks the building and picks
 * a title and picture by its type, open also queues the result, and init writes the first time and
 * price. From then on each frame recomputes both from period_ until the time runs out or the
 * screen closes. price_ holds the amount last shown, and finish charges exactly that amount.
 */
#include "game/view/popup/WorkInProgressPopup.h"

#include <cmath>

#include "game/business/HarvestByCashCommand.h"
#include "game/model/Building.h"
#include "game/model/Pet.h"
#include "game/model/PetUpgrade.h"
#include "game/model/Product.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/util/TimeFormatter.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

constexpr std::int32_t kFinishDiscountTech = 10;
constexpr int kDisabledFrame = 4;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

std::string templ(const char* env, const std::string& key) {
    return MapConfig::fillTemplate(MapConfig::getInstance().getValue(env), key);
}

}  // namespace

std::int32_t WorkInProgressPopup::bracketPrice(std::int32_t secondsLeft) {
    return BuildingClickTips::finishPrice(secondsLeft);
}

// A bracket of 25 with a discount of 0.1 takes off 2.5, cut to 2, and leaves 23. A missing
// discount gives the full bracket, and so does NaN or infinity, whose conversion to an integer
// would be undefined.
std::int32_t WorkInProgressPopup::discounted(std::int32_t bracket, std::optional<double> discount) {
    if (!discount || !std::isfinite(*discount)) return bracket;
    return bracket - static_cast<std::int32_t>(std::trunc(bracket * *discount));
}

// Without an active player no discount applies.
std::int32_t WorkInProgressPopup::priceFor(std::int32_t secondsLeft) {
    const Player* player = GameObjectManager::getInstance().activePlayer();
    return discounted(bracketPrice(secondsLeft),
                      player ? player->currentTechValue(kFinishDiscountTech) : std::nullopt);
}

// A missing or idle building or an unhandled type gives null. When only the upgrade, product or
// pet row is not found, the error is logged and the screen is still made, with an empty title and
// no picture.
std::shared_ptr<WorkInProgressPopup> WorkInProgressPopup::make(const MapObjectRefPtr& view) {
    auto* record = view ? dynamic_cast<PlayerBuilding*>(&view->record()) : nullptr;
    const Building* building = record ? record->building() : nullptr;
    if (!record || !building || record->product_id() == "0") {
        GameLog::printError("finish-now screen: the view shows no producing building");
        return nullptr;
    }
    const std::string& type = building->type();
    const std::string& productId = record->product_id();
    std::string title, picture;
    if (type == "academy") {
        // For "12_3" the first lookup uses "3"; the whole "12_3" is tried only when that finds no
        // row.
        const auto cut = productId.find('_');
        const std::string upgradeId = cut == std::string::npos ? "" : productId.substr(cut + 1);
        auto& registry = GameObjectManager::getInstance();
        // The upgrade rows are keyed by the whole "<pet>_<n>" where the
        // part after "_" names none.
        const PetUpgrade* upgrade = registry.petUpgradeMapByItemId(RecordKey(upgradeId));
        if (!upgrade) upgrade = registry.petUpgradeMapByItemId(RecordKey(productId));
        if (!upgrade) {
            GameLog::printError("finish-now screen: building ", record->dataid(), " product_id ",
                                productId, " names no PetUpgrade row");
        } else {
            title = text(upgrade->name);
            picture = templ("industryIcon_assets_url", upgrade->name);
        }
    } else if (type == "industry" || type == "military") {
        const Product* product = lookups::product(productId);
        if (!product) {
            GameLog::printError("finish-now screen: building ", record->dataid(), " product_id ",
                                productId, " names no Product row");
        } else if (type == "industry") {
            title = text(product->name);
            picture = templ("industryIcon_assets_url", product->name);
        } else if (const Pet* pet = lookups::pet(product->map_item_id)) {
            title = text(pet->name);
            picture = templ("petIcon_assets_url", pet->base_cache_key);
        } else {
            GameLog::printError("finish-now screen: product ", productId, " map_item_id ",
                                product->map_item_id, " names no Pet row");
        }
    } else if (type == "government" || type == "house") {
        title = text("coin");
        picture = MapConfig::fillTemplate(MapConfig::getInstance().gift_assets_url(), "coin");
    } else {
        GameLog::printError("finish-now screen: building ", building->id, " of type \"", type,
                            "\" has no finish-now screen");
        return nullptr;
    }
    return Popup::create<WorkInProgressPopup>(view, *record, std::move(title), std::move(picture));
}

std::shared_ptr<WorkInProgressPopup> WorkInProgressPopup::open(const MapObjectRefPtr& view) {
    auto screen = make(view);
    if (screen) PopupManager::instance().addPopup(screen);
    return screen;
}

// Members are initialised in declaration order, so keep_ has to read playBuilding_, as view has
// already been moved from. keep_ must hold the record for as long as record_ refers to it. period_
// is taken once here and stays the clock for the whole life of the screen.
WorkInProgressPopup::WorkInProgressPopup(MapObjectRefPtr view, PlayerBuilding& record,
                                         std::string title, std::string pictureUrl)
    : GeneralPopup(-1, -1, ART),
      playBuilding_(std::move(view)),
      record_(record),
      keep_(playBuilding_->recordPtr()),
      productId_(record.product_id()),
      title_(std::move(title)),
      pictureUrl_(std::move(pictureUrl)),
      period_(record.productionTimePeriod()) {}

void WorkInProgressPopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    titleText().setText(title_);
    auto holder = artChild<DisplayContainer>("c");
    picture_ = std::make_shared<Image>(pictureUrl_, kPicture, kPicture);
    picture_->setMouseEnabled(false);
    if (!pictureUrl_.empty()) holder->addChild(picture_);
    artChild<TextField>("Text_time");
    artChild<TextField>("Text_finish");
    // The button has to be fetched before showPrice runs, which enables or disables it and sets
    // its frame.
    button_ = artChild<Clip>("Button_finish");
    registerPopupButton(
        button_, [this] { finish(); }, text("workInProgressPopupFinish1"));
    // The time left is in milliseconds while prices go by whole seconds, rounded down: 59999 ms is
    // priced as 59 seconds.
    const double left = period_.timeLeft();
    showTime(left);
    price_ = priceFor(static_cast<std::int32_t>(std::floor(left / 1000)));
    showPrice(price_);
    // On this platform the button and its price text are hidden, while the countdown still runs.
    if (services().analytics().snsId() == GameObjectManager::QQ_PENGYOU) {
        button_->setVisible(false);
        artChild<TextField>("Text_finish")->setVisible(false);
    }
    // With no time left at the start no listener is made, so the screen does not close by itself.
    if (left > 0) frame_ = listen(display_event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

std::string WorkInProgressPopup::childText(const std::string& name) const {
    auto t = _currentlyMC ? _currentlyMC->getChild<TextField>(name) : nullptr;
    return t ? t->text() : std::string();
}

// Runs on each frame of the countdown, so the text is written only when its formatted form differs
// from the last one. A negative time is shown as zero.
void WorkInProgressPopup::showTime(double msLeft) {
    std::string shown = TimeFormatter::formatWithShorthandUnits(std::max(0.0, msLeft));
    if (shown == shownTime_) return;
    shownTime_ = std::move(shown);
    artChild<TextField>("Text_time")->setText(shownTime_);
    ++timeRewrites_;
}

// The flag set here is also checked by finish, so a click that still arrives on a disabled button
// does nothing.
void WorkInProgressPopup::showPrice(std::int32_t price) {
    artChild<TextField>("Text_finish")
        ->setText(AppConfig::text.getText("workInProgressPopupFinish", price));
    ++finishRewrites_;
    finishEnabled_ = price > 0;
    GameSkinButtonManager::getInstance().enabledButton(button_, finishEnabled_);
    button_->gotoAndStop(finishEnabled_ ? 1 : kDisabledFrame);
}

// The listener is stopped before closing, so no later frame closes the screen a second time. While
// the price stays the same, the price text and the button are left untouched.
void WorkInProgressPopup::onFrame() {
    const double left = period_.timeLeft();
    if (left <= 0) {
        stop();
        GeneralPopup::onClickClose();
        return;
    }
    showTime(left);
    const std::int32_t now = priceFor(static_cast<std::int32_t>(std::floor(left / 1000)));
    if (now == price_) return;
    price_ = now;
    showPrice(price_);
}

// With too few points the call ends silently and the screen stays open; points equal to the price
// are enough. With 50 points and a price of 23, the local total becomes 27 before the command
// runs.
void WorkInProgressPopup::finish() {
    if (!finishEnabled_ || price_ <= 0) return;
    auto& registry = GameObjectManager::getInstance();
    Player* player = registry.activePlayer();
    if (!player || player->points < price_) return;
    registry.updatePlayer("points", Value(player->points - price_));
    std::make_shared<HarvestByCashCommand>(record_)->execute();
    stop();
    GeneralPopup::onClickClose();
    const BuildingProduct product = record_.product();
    const double serverSeconds = std::floor(DateUtil::getDatabaseMillisForRightNow() / 1000);
    // Puts the update time back by the whole output time, so the production counts as due now: at
    // server second 10000 with 600 seconds to output it becomes 9400. Without a product nothing is
    // subtracted. The stored period is then dropped, as it still describes the old end.
    record_.setUpdatetimeSeconds(serverSeconds - (product ? product.secondToOutput() : 0));
    record_.setProductionTimePeriod(std::nullopt);
}

void WorkInProgressPopup::stop() {
    frame_.dispose();
}

// Ends the countdown first, so no frame acts on a screen that is already closed.
void WorkInProgressPopup::onClickClose() {
    stop();
    GeneralPopup::onClickClose();
}

}  // namespace dvk
