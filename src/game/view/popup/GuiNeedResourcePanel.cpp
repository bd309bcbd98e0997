/*
 * Shows one missing resource with its amount and points price, and sells it from its own button.
 * The constructor fixes the price and wires the button to buy, which books the purchase on the
 * client, tells the prompt which row is being bought and then sends the command. The reply goes to
 * the prompt's refresh and not to this panel. The prompt is held weakly, so a row neither keeps it
 * alive nor needs it in order to buy.
 */
#include "game/view/popup/GuiNeedResourcePanel.h"

#include <cmath>

#include "game/business/BuySouceByCashCommand.h"
#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {

GuiNeedResourcePanel::GuiNeedResourcePanel(NeedResourcePopup::Need row,
                                           std::shared_ptr<NeedResourcePopup> prompt)
    : row_(std::move(row)), prompt_(prompt) {
    art_ = SymbolRegistry::global().createClip(ART);
    if (!art_) throw PopupArtError(ART, "");
    art_->gotoAndStop(1);
    addChild(art_);
    auto child = [this](const char* name) {
        auto c = art_->getChild<DisplayObject>(name);
        if (!c) throw PopupArtError(ART, name);
        return c;
    };
    // Stays empty when no Item record has the resource's name; the price text is then blank and
    // buy returns at once.
    price_ = NeedResourcePopup::priceOf(row_.resource, row_.num);
    std::static_pointer_cast<TextField>(child("t2"))->setText(std::to_string(row_.num));
    std::static_pointer_cast<TextField>(child("t4"))
        ->setText(price_ ? std::to_string(*price_) : std::string());
    buyBtn_ = std::static_pointer_cast<Clip>(child("buyBtn"));
    helpBtn_ = std::static_pointer_cast<Clip>(child("helpBtn"));
    registerPopupButton(
        buyBtn_, [this] { buy(); }, AppConfig::text.getText("skillBuySkillButton"));
    // An unknown icon only leaves the picture out. The icon takes no mouse input, so it can't
    // catch clicks meant for the row.
    if (auto icon = IconFactory::getIconByType(row_.resource,
                                               static_cast<int>(NeedResourcePopup::ICON_WIDTH))) {
        icon->setPosition(4, 12);
        icon->setMouseEnabled(false);
        addChild(icon);
    }
}

void GuiNeedResourcePanel::buy() {
    if (bought_ || !price_) return;
    auto& registry = GameObjectManager::getInstance();
    Player* player = registry.activePlayer();
    const Item* item = registry.getItemByName(RecordKey(row_.resource));
    if (!player || !item || player->points < *price_) return;
    // Set before any total changes and not cleared again here, so one panel buys at most once.
    bought_ = true;
    // These are new totals, not differences: with 30 held and 20 bought the entry is 50. A package
    // is counted by item id instead and adds no entry of its own.
    Value totals = Value::object();
    if (item->isPackage())
        registry.updatePlayerPackageById(Value(item->id), "item", row_.num);
    else
        totals.set(row_.resource, Value(player->getProperty(row_.resource).toNumber() + row_.num));
    totals.set("points", Value(player->points - *price_));
    auto& buttons = GameSkinButtonManager::getInstance();
    buttons.enabledButton(buyBtn_, false);
    if (buttons.isRegistered(helpBtn_)) buttons.enabledButton(helpBtn_, false);
    helpBtn_->setMouseEnabled(false);
    // The reply captures copies of the weak prompt and the row, not this panel, so it can still
    // complete after the panel is gone.
    auto prompt = prompt_;
    const NeedResourcePopup::Need row = row_;
    if (auto p = prompt.lock()) {
        // Only a row that the prompt still holds is noted as being bought.
        bool listed = false;
        for (const auto& n : p->needs()) listed = listed || n == row;
        if (listed) p->addBuying(row);
    }
    auto command = std::make_shared<BuySouceByCashCommand>(
        Value::array(
            {Value::object({{"type", row_.resource}, {"num", row_.num}, {"id", item->id}})}),
        [prompt, row] {
            if (auto p = prompt.lock()) p->refresh(row);
        });
    registry.updatePlayerMulit(totals);
    command->execute();
}

}  // namespace dvk
