/*
 * Sorts the offers into tab lists once, then swaps two grids in and out of one lasting popup.
 * showTabGrid and changeTab both retire whatever grid is there before making their own, so at most
 * one of tabGrid_ and itemGrid_ is set, and both write the level (1 or 2) into ShopKeeper. swipe,
 * onPress, back and update read that level to decide which grid they act on or whether to act.
 * open runs update before queueing the popup, which is what brings a reopened shop back to its
 * starting view.
 */
#include "game/view/popup/ShopPopup.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/services/GameServices.h"
#include "game/services/IUserHelpService.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/Singleton.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "game/view/gui/shop/ShopTabPanel.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

// Owns the run's shop and disposes it when it is itself destroyed. The level lives here rather
// than in the popup, so tabDeep can answer without making a shop.
struct ShopKeeper : Singleton<ShopKeeper> {
    static constexpr const char* kClassName = "dvk::ShopKeeper";
    explicit ShopKeeper(Guard g) : Singleton(g) {}
    ~ShopKeeper() {
        if (popup) popup->dispose();
    }
    std::shared_ptr<ShopPopup> popup;
    int tabDeep = 1;
};

constexpr double kGridX = 52, kGridY = 56, kArrowRoom = 38;
constexpr int kColumns = 3, kRows = 2, kGap = 5;

// Throws when the symbol is missing, so callers can use the clip without a null test; open catches
// the error.
ClipPtr makeClip(const std::string& symbol) {
    ClipPtr clip = SymbolRegistry::global().createClip(symbol);
    if (!clip) throw PopupArtError(symbol, "");
    clip->gotoAndStop(1);
    return clip;
}

// The number a sell_index text starts with; 0 for none.
double sellIndexOf(const ShopItem& offer) {
    return std::strtod(offer.sell_index.c_str(), nullptr);
}

}  // namespace

int ShopPopup::tabDeep() {
    return ShopKeeper::getInstance().tabDeep;
}

std::shared_ptr<ShopPopup> ShopPopup::instance() {
    auto& keeper = ShopKeeper::getInstance();
    // If create throws, popup stays null and the next call tries again.
    if (!keeper.popup) keeper.popup = Popup::create<ShopPopup>();
    return keeper.popup;
}

bool ShopPopup::hasInstance() {
    return ShopKeeper::hasInstance() && ShopKeeper::getInstance().popup;
}

void ShopPopup::open() {
    try {
        auto shop = instance();
        shop->update();
        PopupManager::instance().addPopup(shop, true);
    } catch (const PopupArtError& e) {
        GameLog::printError("shop: ", e.what());
    }
}

std::array<std::vector<const ShopItem*>, ShopPopup::TAB_NUM> ShopPopup::buildTabLists() {
    std::array<std::vector<const ShopItem*>, TAB_NUM> lists;
    std::set<std::string> logged;
    for (const auto& [key, offer] : GameObjectManager::getInstance().shopItemSingerMap()) {
        char* end = nullptr;
        const long tab = std::strtol(offer->in_store.c_str(), &end, 10);
        // The whole text must be a number from 1 to 5: "3" goes to list 2, while "", "3a" and "6"
        // are logged and skipped. Without the end test "3a" would pass as 3.
        if (end == offer->in_store.c_str() || *end != '\0' || tab < 1 || tab > TAB_NUM) {
            if (logged.insert(offer->id).second)
                GameLog::printError("shop: offer ", offer->id, " has in_store \"", offer->in_store,
                                    "\", which is no tab; it is shown in none");
            continue;
        }
        lists[static_cast<std::size_t>(tab - 1)].push_back(offer);
    }
    // Numeric order of sell_index; equal ones by ascending offer id.
    for (auto& list : lists)
        std::sort(list.begin(), list.end(), [](const ShopItem* a, const ShopItem* b) {
            const double sa = sellIndexOf(*a), sb = sellIndexOf(*b);
            if (sa != sb) return sa < sb;
            // Ids compare as numbers first, so "9" comes before "10"; the text comparison settles
            // ids of equal value such as "7" and "07", which keeps the order fixed.
            const double ia = std::strtod(a->id.c_str(), nullptr),
                         ib = std::strtod(b->id.c_str(), nullptr);
            return ia != ib ? ia < ib : a->id < b->id;
        });
    return lists;
}

ScrollList::Data ShopPopup::entriesOf(const std::vector<const ShopItem*>& offers) {
    ScrollList::Data data;
    for (const ShopItem* offer : offers) data.push_back(ShopItemPanel::entryOf(*offer));
    return data;
}

ShopPopup::ShopPopup() : GeneralPopup(WIDTH, HEIGHT, BACKGROUND, false, false) {}

void ShopPopup::init() {
    lists_ = buildTabLists();
    // Only tabs with offers get an entry. index is 1-based, while lists_ and changeTab count from
    // 0.
    for (int n = 1; n <= TAB_NUM; ++n)
        if (!lists_[static_cast<std::size_t>(n - 1)].empty())
            tabs_.push_back(Value::object({{"index", n}}));

    title_ = makeClip(TITLE);
    // Centred, and raised by half its height so that it straddles the top edge: a title 200 wide
    // starts at (618 - 200) / 2 = 209.
    title_->setPosition((WIDTH - title_->DisplayObject::width()) / 2,
                        -title_->DisplayObject::height() / 2);
    if (auto text = title_->getChild<TextField>("TitleText"))
        text->setText(AppConfig::text.getText("build"));
    close_ = makeClip(CLOSE);
    close_->setName("closeSkin");
    close_->setPosition(WIDTH - close_->DisplayObject::width() - 8, 8);
    back_ = makeClip(BACK);
    back_->setName("backBitmap");
    back_->setPosition(10, 10);
    // The handlers hold a weak pointer, so they neither keep the shop alive nor run once it is
    // gone.
    std::weak_ptr<DisplayObject> self = ptr();
    registerPopupButton(
        close_,
        [this, self] {
            if (self.lock()) close();
        },
        AppConfig::text.getText("close"));
    registerPopupButton(
        back_,
        [this, self] {
            if (self.lock()) back();
        },
        "");

    // The swipe: a press and a release at least 40 pixels apart across.
    listeners_ +=
        listen(MouseEvent::MOUSE_DOWN, [this](Event& e) { onPress(static_cast<MouseEvent&>(e)); });
    listeners_ += listen(MouseEvent::MOUSE_UP,
                         [this](Event& e) { onRelease(static_cast<MouseEvent&>(e).stageX()); });
}

// The background is drawn at the shop's size; the controls and the grid
// lie over it.
void ShopPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    if (_currentlyMC) {
        // Stretches the art to the shop's size whatever its own: a background 309 wide gets 618 /
        // 309 = 2.
        _currentlyMC->setScaleX(WIDTH / _currentlyMC->DisplayObject::width());
        _currentlyMC->setScaleY(HEIGHT / _currentlyMC->DisplayObject::height());
    }
    addChild(title_);
    addChild(close_);
    addChild(back_);
    showTabGrid();
    // A lone tab is skipped as a choice: if just tab 3 has offers, tabs_ holds index 3 and
    // changeTab gets 2.
    if (tabs_.size() == 1) {
        changeTab(tabs_[0]["index"].toInt32() - 1);
        setBackShown(false);
    }
}

// A grid leaves at once but lives until the next change: the click of one
// of its cells may be what removes it.
void ShopPopup::retire(std::shared_ptr<ScrollList>& grid) {
    if (!grid) return;
    removeChild(grid.get());
    grid->dispose();
    // Takes the place of the grid retired before, which is released here if nothing else holds it.
    retired_ = std::move(grid);
    grid.reset();
}

std::shared_ptr<ScrollList> ShopPopup::makeGrid(bool items, ScrollList::Data data) {
    // Room for three columns and two rows, so six cells a page, with gaps between cells only: two
    // across, one down.
    const double w = kColumns * ShopItemPanel::WIDTH + (kColumns - 1) * kGap;
    const double h = kRows * ShopItemPanel::HEIGHT + (kRows - 1) * kGap;
    ScrollList::CellFactory cell;
    if (items)
        cell = [] { return std::make_shared<ShopItemPanel>(); };
    else
        cell = [] { return std::make_shared<ShopTabPanel>(); };
    auto grid = std::make_shared<ScrollList>(w, h, cell, std::move(data), kColumns, kRows, kGap);
    grid->setPosition(kGridX, kGridY);
    // The page arrows stand beside the cells.
    grid->setOffsetx(kArrowRoom);
    addChild(grid);
    return grid;
}

void ShopPopup::showTabGrid() {
    ShopKeeper::getInstance().tabDeep = 1;
    retire(itemGrid_);
    retire(tabGrid_);
    shownTab_ = -1;
    tabGrid_ = makeGrid(false, tabs_);
    setBackShown(false);
}

void ShopPopup::setBackShown(bool shown) {
    if (!back_) return;
    back_->setVisible(shown);
    back_->setMouseEnabled(shown);
}

void ShopPopup::changeTab(int tab) {
    if (tab < 0 || tab >= TAB_NUM) {
        GameLog::printError("shop: there is no tab ", tab);
        return;
    }
    ShopKeeper::getInstance().tabDeep = 2;
    retire(tabGrid_);
    retire(itemGrid_);
    shownTab_ = tab;
    itemGrid_ = makeGrid(true, entriesOf(lists_[static_cast<std::size_t>(tab)]));
    setBackShown(tabs_.size() > 1);
}

void ShopPopup::back() {
    if (tabDeep() != 2 || tabs_.size() <= 1) return;
    showTabGrid();
}

void ShopPopup::update() {
    // At level 1 the tab grid is already up.
    if (tabDeep() != 2) return;
    if (tabs_.size() > 1) return showTabGrid();
    if (itemGrid_ && shownTab_ >= 0)
        itemGrid_->setData(entriesOf(lists_[static_cast<std::size_t>(shownTab_)]), 0);
    setBackShown(false);
}

void ShopPopup::close() {
    auto& help = services().help();
    if (help.currentStepId()) help.stopHelp();
    onClickClose();
}

void ShopPopup::activate() {
    auto& help = services().help();
    // Activating the shop at step 90104 moves the help on to 90105; another running step is shown
    // again.
    if (help.stepIdNum() == 90104)
        help.showStepHelp(90105);
    else if (auto step = help.currentStepId())
        help.showStepHelp(*step);
}

void ShopPopup::dispose() {
    // Forgets a half-done drag, so a later release turns no page.
    pressed_ = false;
    GeneralPopup::dispose();
}

void ShopPopup::swipe(int offset) {
    const auto& grid = tabDeep() == 2 ? itemGrid_ : tabGrid_;
    if (!grid) return;
    const int page = grid->scrollIndex() + offset;
    // totalScrollIndex is taken as the last valid page, not as a count, hence > and not >=.
    if (page < 0 || page > grid->totalScrollIndex()) return;
    grid->changePageIndex(page);
}

void ShopPopup::onPress(const MouseEvent& e) {
    const auto& grid = tabDeep() == 2 ? itemGrid_ : tabGrid_;
    // Cleared before the tests, so a press outside the grid cannot leave an older press pending.
    pressed_ = false;
    if (!grid) return;
    const Rect area = grid->getBounds(nullptr);
    if (e.stageX() < area.x || e.stageX() > area.x + area.width || e.stageY() < area.y ||
        e.stageY() > area.y + area.height)
        return;
    pressed_ = true;
    pressX_ = e.stageX();
}

void ShopPopup::onRelease(double x) {
    if (!pressed_) return;
    pressed_ = false;
    // A press at 300 released at 255 gives -45 and the next page; released at 270 it gives -30 and
    // nothing turns.
    const double dx = x - pressX_;
    // Dragging the page to the left shows the next one.
    if (dx <= -SWIPE_DISTANCE)
        swipe(+1);
    else if (dx >= SWIPE_DISTANCE)
        swipe(-1);
}

}  // namespace dvk
