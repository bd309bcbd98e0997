/*
 * Groups the player's pets by kind and pages through the groups with a fixed set of cells. A
 * soldier package update carries the player's pets through setPetList into kinds_, and
 * updatePetBar shows the window first_ to last_ of it; the paging methods move that window and
 * switch the buttons to match. General player updates refresh just the badge. Cells receive
 * references into kinds_, so the vector is filled completely before they are refreshed.
 */
#include "game/view/gui/GuiPetListBar.h"

#include "game/model/Pet.h"
#include "game/model/player/ActivePlayerUpdateEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/gui/GuiArt.h"
#include "runtime/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {
void showFirstFrame(const DisplayObjectPtr& clip) {
    if (auto* c = dynamic_cast<Clip*>(clip.get())) c->gotoAndStop(1);
}
void setText(const DisplayObjectPtr& parent, const std::string& text) {
    if (auto* t = dynamic_cast<TextField*>(childOf(parent, "t").get())) t->setText(text);
}
// Takes the whole count back by sending its negative, -3 for 3; a count of zero or no active
// player sends nothing.
void releasePetCount() {
    auto& objects = GameObjectManager::getInstance();
    if (!objects.activePlayer()) return;
    const std::int32_t unreleased = objects.getPlayerUnreleasePetCount();
    if (unreleased > 0) objects.updatePlayerUnreleasePetCount(-unreleased);
}
}  // namespace

// build asks for weak_from_this, which is still empty inside a constructor, so building waits
// until the shared pointer exists.
std::shared_ptr<GuiPetListBar> GuiPetListBar::create() {
    auto bar = std::make_shared<GuiPetListBar>();
    bar->build();
    return bar;
}

DisplayObjectPtr GuiPetListBar::part(const char* name) const {
    return childOf(art_, name);
}

void GuiPetListBar::build() {
    art_ = panelArt("dvk.gameUI.PetListBar", "GuiPetListBar");
    addChild(art_);
    auto& buttons = GameSkinButtonManager::getInstance();
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    // Each action locks the weak pointer first: it doesn't keep the bar alive and does nothing
    // once the bar is gone.
    auto action = [weak](void (GuiPetListBar::*f)()) {
        return [weak, f] {
            if (auto self = std::dynamic_pointer_cast<GuiPetListBar>(weak.lock())) ((*self).*f)();
        };
    };
    buttons.registerButton(part("b2"), "", action(&GuiPetListBar::lastPage));
    buttons.registerButton(part("b1"), "", action(&GuiPetListBar::pageStart));
    buttons.registerButton(part("b3"), "", action(&GuiPetListBar::nextPage));
    buttons.registerButton(part("b4"), "", action(&GuiPetListBar::pageEnd));
    buttons.registerButton(part("b"), "", action(&GuiPetListBar::display));
    auto* box = dynamic_cast<DisplayContainer*>(art_.get());
    for (int i = 0; i < PAGE; ++i) {
        auto cell = std::make_shared<GuiPetPanel>();
        // Two columns, filled row by row: cell 3 lands in row 1 on the right, one cell height plus
        // 3 below cell 1.
        const int row = i / 2;
        cell->setX(i % 2 == 0 ? 37.6 : 134.6);
        cell->setY(28 + row * (cell->cellHeight() + 3));
        if (box) box->addChild(cell);
        cells_[static_cast<std::size_t>(i)] = cell;
    }
    const DisplayObjectPtr tab = part("b");
    showFirstFrame(childOf(tab, "b5"));
    showFirstFrame(childOf(tab, "b7"));
    if (auto b7 = childOf(tab, "b7")) b7->setVisible(false);
    setText(tab, AppConfig::text.getValue("army"));
    if (auto num = badge()) {
        num->setMouseEnabled(false);
        if (auto* c = dynamic_cast<DisplayContainer*>(num.get())) c->setMouseChildren(false);
        num->setVisible(false);
    }
    auto& objects = GameObjectManager::getInstance();
    listeners_ += objects.listen(ActivePlayerUpdateEvent::PACKAGE_UPDATE, [weak](Event& e) {
        auto self = std::dynamic_pointer_cast<GuiPetListBar>(weak.lock());
        auto* update = dynamic_cast<ActivePlayerUpdateEvent*>(&e);
        // Updates of other packages leave the list and the page being viewed alone; a soldier
        // update with pets starts again at the first page.
        if (!self || !update ||
            update->updated_property != ActivePlayerUpdateEvent::PACKAGE_SOLDIER)
            return;
        Player* player = GameObjectManager::getInstance().activePlayer();
        if (!player) return;
        std::vector<std::shared_ptr<PlayerPet>> pets(player->pets().begin(), player->pets().end());
        self->setPetList(pets);
    });
    listeners_ += objects.listen(ActivePlayerUpdateEvent::UPDATE, [weak](Event&) {
        if (auto self = std::dynamic_pointer_cast<GuiPetListBar>(weak.lock())) self->refreshBadge();
    });
}

void GuiPetListBar::refreshBadge() {
    const DisplayObjectPtr num = badge();
    if (!num) return;
    auto& objects = GameObjectManager::getInstance();
    const std::int32_t count = objects.activePlayer() ? objects.getPlayerUnreleasePetCount() : 0;
    if (count > 0) {
        num->setVisible(true);
        setText(num, std::to_string(count));
    } else {
        num->setVisible(false);
        setText(num, "0");
    }
}

// Toggles between open at x 0 and closed at 53 minus the bar's width, which leaves a strip 53 wide
// to the right of x 0: a width of 253 gives -200. Opening and closing both take the unreleased
// count back.
void GuiPetListBar::display() {
    const DisplayObjectPtr tab = part("b");
    const bool open = status_ == 0;
    if (auto b5 = childOf(tab, "b5")) b5->setVisible(!open);
    if (auto b7 = childOf(tab, "b7")) b7->setVisible(open);
    setX(open ? 0 : buttonWidth - width());
    status_ = open ? 1 : 0;
    releasePetCount();
}

void GuiPetListBar::setPetList(const std::vector<std::shared_ptr<PlayerPet>>& pets) {
    if (pets.empty()) {
        for (auto& c : cells_) c->dispose();
        return;
    }
    kinds_.clear();
    // Walking backwards puts the kinds of the latest list entries first: pets A, B, A give A with
    // count 2, then B with count 1. The entry's pet is thus the last of its kind in the list.
    for (auto it = pets.rbegin(); it != pets.rend(); ++it) {
        const auto& pet = *it;
        if (!pet) continue;
        const Pet* kind = pet->pet();
        const std::string id = kind ? kind->id : pet->itemid();
        const bool free = pet->gridX() == -1 && pet->gridY() == -1;
        auto found = std::find_if(kinds_.begin(), kinds_.end(),
                                  [&](const PetKindEntry& k) { return k.id == id; });
        if (found != kinds_.end()) {
            ++found->count;
            if (free) ++found->deployCount;
        } else {
            kinds_.push_back(PetKindEntry{id, pet, 1, free ? 1 : 0});
        }
    }
    first_ = 0;
    last_ = PAGE - 1;
    updatePetBar();
    if (static_cast<int>(kinds_.size()) <= PAGE)
        setButtons(false, false);
    else
        setButtons(false, true);
}

void GuiPetListBar::setButtons(bool firstPrev, bool nextLast) {
    auto& buttons = GameSkinButtonManager::getInstance();
    buttons.enabledButton(part("b1"), firstPrev);
    buttons.enabledButton(part("b2"), firstPrev);
    buttons.enabledButton(part("b3"), nextLast);
    buttons.enabledButton(part("b4"), nextLast);
}

// Each cell is hidden first and shown again only if a kind exists at its index: with 14 kinds, the
// window 12 to 17 fills two cells and leaves four hidden.
void GuiPetListBar::updatePetBar() {
    const int n = static_cast<int>(kinds_.size());
    for (int i = first_; i <= last_; ++i) {
        const int at = i - first_;
        if (at < 0 || at >= PAGE) continue;
        auto& cell = cells_[static_cast<std::size_t>(at)];
        cell->dispose();
        if (i < n) cell->refresh(kinds_[static_cast<std::size_t>(i)]);
    }
}

void GuiPetListBar::nextPage() {
    first_ += PAGE;
    last_ += PAGE;
    updatePetBar();
    // last_ is a window edge and may pass the list's end. With 14 kinds the pages are 0 to 5, 6 to
    // 11 and 12 to 17; forward stays on at 11 and goes off at 17.
    if (last_ + 1 >= static_cast<int>(kinds_.size()))
        setButtons(true, false);
    else
        setButtons(true, true);
}

void GuiPetListBar::lastPage() {
    first_ -= PAGE;
    last_ -= PAGE;
    // After pageEnd the window may not start at a multiple of six: from 2, one step back gives -4,
    // which is clamped to the first page.
    if (first_ <= 0) {
        first_ = 0;
        last_ = PAGE - 1;
        updatePetBar();
        setButtons(false, true);
        return;
    }
    setButtons(true, true);
    updatePetBar();
}

// Fills the page backwards from the last kind, so it can overlap the page before: 14 kinds show 8
// to 13. Fewer than six kinds can't fill such a window, and the page stays as it is.
void GuiPetListBar::pageEnd() {
    const int n = static_cast<int>(kinds_.size());
    if (last_ == n - 1 || n < PAGE) return;
    last_ = n - 1;
    first_ = last_ - (PAGE - 1);
    setButtons(true, false);
    updatePetBar();
}

void GuiPetListBar::pageStart() {
    if (first_ == 0) return;
    first_ = 0;
    last_ = PAGE - 1;
    setButtons(false, true);
    updatePetBar();
}

void GuiPetListBar::setPlacementWatch(const GuiPetPanel::PlacementWatch& watch) {
    for (auto& c : cells_) c->watchPlacement = watch;
}

}  // namespace dvk
