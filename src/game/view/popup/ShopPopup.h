#pragma once
// The build shop: every offer of the game database sorted into up to five
// tabs, shown first as a grid of tabs and then, once a tab is chosen, as a
// paged grid of its offers. One shop per run, closed and reopened, never
// rebuilt; it keeps the level it was left at, and opens on the tab grid
// again when there are several tabs. A horizontal drag of at least 40
// pixels over the grid turns its page.

#include <array>
#include <memory>
#include <vector>

#include "game/view/components/list/ScrollList.h"
#include "game/view/popup/GeneralPopup.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

struct ShopItem;
class MouseEvent;

class ShopPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr double WIDTH = 618, HEIGHT = 435;
    static constexpr int TAB_NUM = 5;
    static constexpr double SWIPE_DISTANCE = 40;
    static constexpr const char* BACKGROUND = "dvk.gameUI.background";
    static constexpr const char* TITLE = "dvk.gameUI.title";
    static constexpr const char* CLOSE = "dvk.gameUI.closeSkin";
    static constexpr const char* BACK = "dvk.gameUI.backBitmap";

    // 1 while the tab grid is shown, 2 while an item grid is; kept for the
    // run.
    static int tabDeep();

    // The run's one shop, made on first use; `hasInstance` asks without
    // making it.
    static std::shared_ptr<ShopPopup> instance();
    static bool hasInstance();
    // The HUD's opening: update, then queue the shop (modal, sequential).
    static void open();

    // The offers of each tab, in order; built once. An offer whose in_store
    // is not 1 to 5 is in none (logged once).
    static std::array<std::vector<const ShopItem*>, TAB_NUM> buildTabLists();

    // Before each opening: back to the tab grid when several tabs exist,
    // else the single tab's first page again.
    void update();
    // Shows the item grid of the tab (0-based) at its first page.
    void changeTab(int tab);
    void back();
    // Stops a running tutorial step, then closes.
    void close();
    void activate() override;
    void dispose() override;
    // A horizontal drag: a page back (offset -1) or on (+1) where there is one.
    void swipe(int offset);

    const std::array<std::vector<const ShopItem*>, TAB_NUM>& tabLists() const { return lists_; }
    const ScrollList::Data& tabEntries() const { return tabs_; }
    const std::shared_ptr<ScrollList>& tabGrid() const { return tabGrid_; }
    const std::shared_ptr<ScrollList>& itemGrid() const { return itemGrid_; }
    const ClipPtr& backControl() const { return back_; }
    const ClipPtr& closeControl() const { return close_; }
    int shownTab() const { return shownTab_; }
    static ScrollList::Data entriesOf(const std::vector<const ShopItem*>& offers);

protected:
    ShopPopup();
    void init() override;
    void finishConstruction() override;

private:
    std::shared_ptr<ScrollList> makeGrid(bool items, ScrollList::Data data);
    void showTabGrid();
    void retire(std::shared_ptr<ScrollList>& grid);
    void setBackShown(bool shown);
    void onPress(const MouseEvent& e);
    void onRelease(double x);

    std::array<std::vector<const ShopItem*>, TAB_NUM> lists_;
    ScrollList::Data tabs_;
    std::shared_ptr<ScrollList> tabGrid_, itemGrid_, retired_;
    ClipPtr title_, close_, back_;
    int shownTab_ = -1;
    double pressX_ = 0;
    bool pressed_ = false;
    ListenerGroup listeners_;
};

}  // namespace dvk
