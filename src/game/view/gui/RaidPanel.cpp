/*
 * Shows one needed item with the count held against the count required, and sells single units of
 * it for points. The art and picture are made once in the constructor, and layOut puts them back
 * for each new record in data_. showCount works out the count and the visibility of both buttons,
 * after a filling and again after a purchase. buy takes the points first and then runs a command
 * whose success adds the unit and tells the list, while its failure returns the points.
 */
#include "game/view/gui/RaidPanel.h"

#include "game/business/BuySouceByCashCommand.h"
#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/components/list/GameListEvent.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/RaidRules.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

// A missing button or label is passed over. The label ignores the mouse, so the button itself is
// the target of the click.
void setLabel(const ClipPtr& button, const std::string& text) {
    if (!button) return;
    if (auto label = button->getChild<TextField>("SelectButtonText")) {
        label->setText(text);
        label->setMouseEnabled(false);
    }
}

}  // namespace

RaidPanel::RaidPanel() {
    // The list spaces its cells by the size of a new one.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    art_ = SymbolRegistry::global().createClip(ART);
    // Leaving here keeps picture_ null as well, which is why the other methods test both pointers;
    // layOut then hides the cell.
    if (!art_) {
        GameLog::printError("raid entry: no art ", ART, "; the cell stays empty");
        return;
    }
    art_->gotoAndStop(1);
    picture_ = std::make_shared<Image>("", PICTURE_WIDTH, PICTURE_HEIGHT);
    // Centred across the cell: (170 - 148) / 2 puts the picture at x 11.
    picture_->setPosition((WIDTH - PICTURE_WIDTH) / 2, 8);
    picture_->setMouseEnabled(false);
}

void RaidPanel::dispose() {
    if (art_) removeChild(art_.get());
    if (picture_) {
        picture_->dispose();
        removeChild(picture_.get());
    }
}

void RaidPanel::layOut() {
    // Both parts come off before the data is checked, so a cell without a record keeps nothing of
    // the last one. The picture goes on after the art and so lies above it.
    if (art_) removeChild(art_.get());
    if (picture_) removeChild(picture_.get());
    if (!art_ || !data_.isObject()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    addChild(art_);
    addChild(picture_);
    picture_->reloadImage(
        MapConfig::getInstance().getItemAssectUrl(data_["base_cache_key"].toString()));
    if (auto name = art_->getChild<TextField>("mname"))
        name->setText(AppConfig::text.getText(data_["name"].toString()));
    auto buyButton = art_->getChild<Clip>("buy");
    auto askButton = art_->getChild<Clip>("request");
    const Item* item = GameObjectManager::getInstance().getItemById(data_["id"].toString());
    setLabel(buyButton, AppConfig::text.getText("buyForSomeMoney",
                                                item ? raidrules::unitsPrice(*item, 1) : 0));
    setLabel(askButton, AppConfig::text.getText("requesttofriend"));
    if (!registered_) {
        // A cell filled again keeps the handlers of its first filling.
        registered_ = true;
        // The handlers hold the cell weakly and lock it for the length of the call. They read
        // data_ at the click, so handlers registered once act on whichever record the cell shows
        // by then.
        std::weak_ptr<DisplayObject> self = ptr();
        registerPopupButton(
            buyButton,
            [this, self] {
                if (auto keep = self.lock()) buy();
            },
            "");
        registerPopupButton(
            askButton,
            [this, self] {
                if (auto keep = self.lock()) request();
            },
            "");
    }
    showCount();
}

// Holding 3 of 5 shows "3/5" with both buttons; 5 of 5 hides them. An item that is not found
// counts as 0 held.
void RaidPanel::showCount() {
    if (!art_ || !data_.isObject()) return;
    const Item* item = GameObjectManager::getInstance().getItemById(data_["id"].toString());
    const std::int32_t held = item ? raidrules::held(*item) : 0;
    const std::int32_t needed = data_["count"].toInt32();
    if (auto count = art_->getChild<TextField>("mcount"))
        count->setText(std::to_string(held) + "/" + std::to_string(needed));
    const bool complete = held >= needed;
    for (const char* name : {"buy", "request"})
        if (auto button = art_->getChild<Clip>(name)) button->setVisible(!complete);
}

void RaidPanel::buy() {
    if (!data_.isObject()) return;
    auto& registry = GameObjectManager::getInstance();
    const Item* item = registry.getItemById(data_["id"].toString());
    Player* player = registry.activePlayer();
    if (!item || !player) return;
    const int price = raidrules::unitsPrice(*item, 1);
    // The cost is passed as a negative change. A false answer ends the purchase before points are
    // taken or anything is sent.
    if (!registry.checkUserStatus(ResourceChange{{"points", -price}})) return;
    registry.updatePlayer("points", Value(player->points - price));
    // The callback may run after the item or the cell has gone, so it gets its own copies of the
    // id and the record.
    const std::string id = item->id;
    Value line = Value::object({{"type", item->type()}, {"num", 1}, {"id", id}});
    std::weak_ptr<DisplayObject> self = ptr();
    Value row = data_;
    auto command =
        std::make_shared<BuySouceByCashCommand>(Value::array({line}), [this, self, id, row] {
            // The unit is the player's even when the cell has gone.
            GameObjectManager::getInstance().updatePlayerPackageById(Value(id), "item", 1);
            auto keep = self.lock();
            // The lock has to be tested first, because data_ is reached through this. The
            // comparison then stops a cell that was filled with another record meanwhile from
            // reporting this purchase.
            if (!keep || !data_.strictEquals(row)) return;
            showCount();
            GameListEvent selected(GameListEvent::LISTITEMSELECTED, data_);
            dispatchEvent(selected);
        });
    // A refused purchase gives the points back.
    command->setAfterFailure([price] {
        auto& r = GameObjectManager::getInstance();
        // The price is added to the points as they are now, so changes made while the command ran
        // are kept.
        if (Player* p = r.activePlayer()) r.updatePlayer("points", Value(p->points + price));
    });
    // Runs last, so both handlers are in place whenever the answer comes.
    command->execute();
}

void RaidPanel::request() {
    if (!data_.isObject()) return;
    // No social service is part of this game: the player is told so.
    GameLog::print("raid entry: asking friends for item ", data_["id"].toString(), " (request ",
                   REQUEST_ID, ") is not offered");
    services().messages().showMessage(AppConfig::text.getText("requestNotOffered"), {});
}

}  // namespace dvk
