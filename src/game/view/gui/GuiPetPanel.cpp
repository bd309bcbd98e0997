/*
 * Shows one kind entry lent by the bar and starts placing one of its free pets on a click. refresh
 * keeps a pointer to the entry, so the entry has to stay in place while the cell uses it. A click
 * finds a free pet in the player's list, has the map make its view, hands that to onPetMove and
 * leaves the outcome to the placement watch, whose callback lowers the entry's free count.
 */
#include "game/view/gui/GuiPetPanel.h"

#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/MapConfig.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/shared/Image.h"
#include "game/view/gui/GuiArt.h"
#include "runtime/Log.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {
void releasePetCount() {
    auto& objects = GameObjectManager::getInstance();
    if (!objects.activePlayer()) return;
    const std::int32_t unreleased = objects.getPlayerUnreleasePetCount();
    if (unreleased > 0) objects.updatePlayerUnreleasePetCount(-unreleased);
}
}  // namespace

GuiPetPanel::GuiPetPanel() {
    art_ = panelArt("dvk.gameUI.PetListPanel", "GuiPetPanel");
    addChild(art_);
    setVisible(false);
    click_ = listen(MouseEvent::CLICK, [this](Event&) { onCellClick(); });
}

double GuiPetPanel::cellHeight() const {
    return art_ ? art_->height() : 0;
}

void GuiPetPanel::refresh(PetKindEntry& entry) {
    entry_ = &entry;
    setVisible(true);
    auto* holder = dynamic_cast<DisplayContainer*>(art_.get());
    const Pet* kind = entry.pet ? entry.pet->pet() : nullptr;
    const std::string url =
        MapConfig::fillTemplate(MapConfig::getInstance().getValue("petIcon_assets_url"),
                                kind ? kind->base_cache_key : std::string());
    if (!image_) {
        image_ = std::make_shared<Image>(url, 60, 60);
        if (holder)
            if (auto c = holder->getChildByName("c"))
                if (auto* box = dynamic_cast<DisplayContainer*>(c.get())) box->addChild(image_);
    } else {
        image_->reloadImage(url);
    }
    if (!holder) return;
    if (auto t1 = holder->getChildByName("t1")) t1->setVisible(false);
    // The number covers the whole kind, pets on the map included, whereas clicks depend on
    // deployCount.
    if (auto t2 = holder->getChild<TextField>("t2")) t2->setText(std::to_string(entry.count));
}

void GuiPetPanel::dispose() {
    setVisible(false);
}

void GuiPetPanel::onCellClick() {
    // With nothing free the click ends before the cursors or the unreleased count are touched.
    if (!entry_ || entry_->deployCount <= 0) return;
    services().map().removeAllCursors();
    Player* player = GameObjectManager::getInstance().activePlayer();
    std::shared_ptr<PlayerPet> free;
    if (player)
        for (const auto& p : player->pets())
            if (p && p->pet() && p->pet()->id == entry_->id && p->gridX() == -1 &&
                p->gridY() == -1) {
                free = p;
                break;
            }
    if (free) {
        IHomeMapService& home = services().map();
        MapObjectRefPtr view = home.createPetView(free);
        if (view) {
            home.addObject(view);
            home.onPetMove(view);
            PetKindEntry* entry = entry_;
            std::weak_ptr<DisplayObject> weak = weak_from_this();
            // Runs when the placement ends, perhaps after the cell has gone or turned to another
            // entry. The count drops, say from 2 to 1, only if the pet was placed and the cell
            // still holds this entry; a cancelled placement leaves it.
            auto ended = [weak, entry](bool placed) {
                auto self = std::dynamic_pointer_cast<GuiPetPanel>(weak.lock());
                if (placed && self && self->entry_ == entry) --entry->deployCount;
            };
            if (watchPlacement)
                watchPlacement(ended);
            else
                log::info("GuiPetPanel: no placement to watch");
        } else {
            log::info("GuiPetPanel: the map made no pet view");
        }
    }
    // Reached even when no free pet or no view was found.
    releasePetCount();
}

}  // namespace dvk
