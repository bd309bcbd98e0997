/*
 * Sells one map block. open() builds the screen for a block's point and hands it to PopupManager,
 * init() checks the art and settles whether the button works, and buy() spends the coins.
 * refresh() is the one place that copies the price row into price_, level_ and hasRow_, and it
 * runs again on player updates until dispose() drops the listener. init() must call it before
 * working out buyEnabled_, which depends on those fields.
 */
#include "game/view/popup/ExpansionPopup.h"

#include "game/business/ExpansionMapCommand.h"
#include "game/model/ExtendMap.h"
#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/services/IShopService.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

constexpr int kDisabledFrame = 4;

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

}  // namespace

// The row id is the length of the player's point list less HOME_INITED_EXPANDED_NUM: a list of
// exactly that length asks for row "0", one with three more points for row "3". Callers must
// expect null.
const ExtendMap* ExpansionPopup::nextRow() {
    auto& registry = GameObjectManager::getInstance();
    const Player* player = registry.activePlayer();
    if (!player) return nullptr;
    const auto bought = static_cast<std::int32_t>(player->expanedMapPoints().size()) -
                        GameUtils::HOME_INITED_EXPANDED_NUM;
    return registry.getExtendById(RecordKey(std::to_string(bought)));
}

std::shared_ptr<ExpansionPopup> ExpansionPopup::open(int type, GridPoint point,
                                                     std::function<void()> bought) {
    auto screen = Popup::create<ExpansionPopup>(type, point, std::move(bought));
    PopupManager::instance().addPopup(screen);
    return screen;
}

ExpansionPopup::ExpansionPopup(int type, GridPoint point, std::function<void()> bought)
    : GeneralPopup(-1, -1, ART), type_(type), point_(point), bought_(std::move(bought)) {}

void ExpansionPopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    titleText().setText(text("expasionPopuptitle"));
    // refresh() uses both "t" fields without a check, so a missing one has to fail here, before
    // the first refresh() below.
    for (const char* line : {"needResOne", "needResTwo"}) {
        auto holder = artChild<DisplayContainer>(line);
        if (!holder->getChild<TextField>("t")) failArt(std::string(line) + ".t");
        if (auto b = holder->getChildByName("b")) b->setVisible(false);
    }
    button_ = artChild<Clip>("b");
    registerPopupButton(
        button_, [this] { buy(); }, text("extendButton"));
    refresh();
    const Player* player = GameObjectManager::getInstance().activePlayer();
    if (!hasRow_)
        GameLog::printError("expansion offer: no ExtendMap row for the next block at ", point_.x,
                            ",", point_.y);
    // Decided once, at opening.
    buyEnabled_ = hasRow_ && type_ != kDetachedBlock && player && player->level() >= level_;
    GameSkinButtonManager::getInstance().enabledButton(button_, buyEnabled_);
    button_->gotoAndStop(buyEnabled_ ? 1 : kDisabledFrame);
    playerUpdates_ = GameObjectManager::getInstance().listen(ActivePlayerUpdateEvent::UPDATE,
                                                             [this](Event&) { refresh(); });
}

std::string ExpansionPopup::lineText(const char* line) const {
    auto holder = _currentlyMC ? _currentlyMC->getChild<DisplayContainer>(line) : nullptr;
    auto t = holder ? holder->getChild<TextField>("t") : nullptr;
    return t ? t->text() : std::string();
}

void ExpansionPopup::refresh() {
    const ExtendMap* row = nextRow();
    hasRow_ = row != nullptr;
    price_ = row ? row->coin_cost : 0;
    level_ = row ? row->level : 0;
    const Player* player = GameObjectManager::getInstance().activePlayer();
    const std::int32_t coins = player ? player->coin : 0;
    artChild<DisplayContainer>("needResOne")
        ->getChild<TextField>("t")
        ->setText(std::to_string(coins) + " / " + std::to_string(price_));
    artChild<DisplayContainer>("needResTwo")
        ->getChild<TextField>("t")
        ->setText(AppConfig::text.getText("expasionPopupBond", level_));
}

void ExpansionPopup::buy() {
    if (!buyEnabled_ || done_) return;
    auto& registry = GameObjectManager::getInstance();
    Player* player = registry.activePlayer();
    if (!player) return;
    // With 100 coins against a price of 250 the shop is asked for 150 and the offer stays open.
    // The callback runs buy() from the top, so the balance is compared again before anything is
    // spent; it holds the screen weakly and does nothing once the screen is gone.
    if (player->coin < price_) {
        std::weak_ptr<DisplayObject> self = weak_from_this();
        services().shop().showNeedResource({{"coin", price_ - player->coin}}, [self](int) {
            if (auto screen = std::dynamic_pointer_cast<ExpansionPopup>(self.lock())) screen->buy();
        });
        return;
    }
    // Set before the command runs, so a second click or a late shop callback stops at the guard
    // above and the block is paid for once.
    done_ = true;
    std::make_shared<ExpansionMapCommand>(point_, [] {})->execute();
    registry.updatePlayer("coin", Value(player->coin - price_));
    player->addExpanedMapPoints(point_);
    if (bought_) bought_();
    onClickClose();
}

void ExpansionPopup::dispose() {
    // The listener captures this without a guard, so it is released before the base tears the
    // screen down.
    playerUpdates_.dispose();
    GeneralPopup::dispose();
}

}  // namespace dvk
