/*
 * Shows what a raid entry needs and lets the player buy what is missing. init() reads the needs
 * once and builds the item list, and update() turns them into missing_, price_ and lines_, which
 * decide the visible button. onClick() serves both buttons and acts on those values, so update()
 * has to run before a click. buyAll() takes the points first, and its command then either adds the
 * items or returns the points.
 */
#include "game/view/popup/RaidPopup.h"

#include "game/business/BuySouceByCashCommand.h"
#include "game/model/Item.h"
#include "game/model/Raid.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/view/components/list/GameListEvent.h"
#include "game/view/components/list/ScrollList.h"
#include "game/view/gui/RaidPanel.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"

namespace dvk {

namespace {

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

// A button without that label child is left alone. The label ignores the mouse so that it does not
// take clicks meant for the button.
void setLabel(const ClipPtr& button, const char* child, const std::string& text) {
    if (auto label = button->getChild<TextField>(child)) {
        label->setText(text);
        label->setMouseEnabled(false);
    }
}

}  // namespace

void RaidPopup::open(const Raid& raid) {
    try {
        PopupManager::instance().addPopup(Popup::create<RaidPopup>(raid));
    } catch (const PopupArtError& e) {
        GameLog::printError("raid entry: ", e.what());
    }
}

RaidPopup::RaidPopup(const Raid& raid) : GeneralPopup(WIDTH, HEIGHT, ART), raid_(raid) {}

void RaidPopup::init() {
    needs_ = raidrules::enterNeeds(raid_);
    ScrollList::Data rows;
    // Unreadable needs give an empty list here, and update() then hides both buttons.
    for (const auto& need : needs_ ? *needs_ : std::vector<raidrules::EntryNeed>{})
        rows.push_back(Value::object({{"name", need.item->name},
                                      {"id", need.item->id},
                                      {"count", need.count},
                                      {"base_cache_key", need.item->base_cache_key},
                                      {"ratio_cash", need.item->ratio_cash},
                                      {"type", need.item->type()}}));
    list_ = std::make_shared<ScrollList>(
        700, 250, [] { return std::make_shared<RaidPanel>(); }, std::move(rows), CELLS, 1, 5);
    list_->setPosition((WIDTH - 700) / 2, 78);
    layouted_ = list_->listen(ScrollList::LAYOUTED_EVENT, [this](Event&) {
        for (const auto& arrow : {list_->stepLeftButton(), list_->stepRightButton()})
            if (arrow) arrow->setVisible(false);
    });
    selected_ = list_->listen(GameListEvent::LISTITEMSELECTED, [this](Event&) { update(); });
}

void RaidPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    titleText().setText(txt("raidPopupTitle"));
    enter_ = artChild<Clip>("enterBtn");
    buyAll_ = artChild<Clip>("buyallButton");
    std::weak_ptr<DisplayObject> self = ptr();
    for (const ClipPtr& button : {enter_, buyAll_})
        registerPopupButton(
            button,
            [this, self] {
                if (auto keep = self.lock()) onClick();
            },
            "");
    setLabel(enter_, "Text_build", txt("raidPopupEnter"));
    addChild(list_);
    // update() uses enter_ and buyAll_, so both have to be fetched first.
    update();
}

void RaidPopup::dispose() {
    // Both handlers capture this, so they are detached before the list they listen to is disposed.
    selected_.dispose();
    layouted_.dispose();
    if (list_) list_->dispose();
    GeneralPopup::dispose();
}

void RaidPopup::update() {
    // The totals start over on each run, since update() also runs on each list selection and would
    // otherwise count the same units twice.
    price_ = 0;
    missing_ = false;
    lines_ = Value::array();
    if (!needs_) {
        // Unreadable entry needs (logged when read): neither Enter nor Buy all.
        enter_->setVisible(false);
        buyAll_->setVisible(false);
        return;
    }
    for (const auto& need : *needs_) {
        // With 5 needed and 3 held, units is 2: the price grows by the cost of 2 and a line with
        // num 2 is added. An item held in full adds nothing.
        const std::int32_t units = raidrules::missing(need);
        if (units <= 0) continue;
        missing_ = true;
        price_ += raidrules::unitsPrice(*need.item, units);
        lines_.push(
            Value::object({{"type", need.item->type()}, {"num", units}, {"id", need.item->id}}));
    }
    enter_->setVisible(!missing_);
    // Units that are not sold for points cannot be bought here.
    buyAll_->setVisible(missing_ && price_ > 0);
    if (missing_ && price_ <= 0)
        GameLog::printError("raid ", raid_.id, ": missing entry items are not sold for points");
    setLabel(buyAll_, "ButtonText", AppConfig::text.getText("buyAllUseMoney", price_));
}

void RaidPopup::onClick() {
    if (!needs_) return;
    if (missing_) {
        if (price_ > 0) buyAll();
    } else {
        // Entering is the server's to count; nothing is taken from the bag.
        GameLog::print("raid ", raid_.id, ": entered");
    }
    // The popup closes after either button, even when the player could not pay.
    clickToClose();
}

void RaidPopup::buyAll() {
    auto& registry = GameObjectManager::getInstance();
    Player* player = registry.activePlayer();
    const int price = price_;
    if (!player || !registry.checkUserStatus(ResourceChange{{"points", -price}})) return;
    registry.updatePlayer("points", Value(player->points - price));
    // The callbacks hold the lines and the price themselves and not the popup, because onClick()
    // closes it right after the command starts.
    const Value lines = lines_;
    auto command = std::make_shared<BuySouceByCashCommand>(lines, [lines] {
        // The units bought are the player's once the server has sold them.
        auto& r = GameObjectManager::getInstance();
        for (std::size_t i = 0; i < lines.size(); ++i)
            r.updatePlayerPackageById(lines[i]["id"], "item", lines[i]["num"].toInt32());
    });
    command->setAfterFailure([price] {
        auto& r = GameObjectManager::getInstance();
        if (Player* p = r.activePlayer()) r.updatePlayer("points", Value(p->points + price));
    });
    command->execute();
    // A further click finds price_ at 0 and buys nothing until update() works it out again.
    // Assigning a new array leaves the lines held by the callback as they were.
    price_ = 0;
    lines_ = Value::array();
}

}  // namespace dvk
