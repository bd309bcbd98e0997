/*
 * Shows one page of an array in a grid of reusable cells and turns pages with two arrows. Setters
 * that affect geometry store their value and go through scheduleLayout(), and the deferred
 * layout() then builds new cells, places the arrows and fills the grid. Paging goes through
 * changePageIndex(), which keeps the cells and gives each a new entry. Both paths read
 * scrollIndex_ and totalScrollIndex_, so computeTotal() has to run whenever the data is replaced.
 */
#include "game/view/components/list/ScrollList.h"

#include <cmath>

#include "game/view/components/list/GameListEvent.h"
#include "runtime/Log.h"

namespace dvk {

// The arrows exist from here on, but there are no cells until the first deferred layout has run.
ScrollList::ScrollList(double w, double h, CellFactory panelItemClass, Data datas, int c, int r,
                       int gapNUm)
    : width_(static_cast<int>(w)),
      height_(static_cast<int>(h)),
      c_(c),
      r_(r),
      gap_(gapNUm),
      panelItemClass_(std::move(panelItemClass)),
      data_(std::move(datas)),
      stepLeftButtonSkin_(GameSkinButton::Skin::symbol(LEFT_SKIN)),
      stepRightButtonSkin_(GameSkinButton::Skin::symbol(RIGHT_SKIN)),
      content_(std::make_shared<Sprite>()),
      leftContainer_(std::make_shared<Sprite>()),
      rightContainer_(std::make_shared<Sprite>()),
      deferred_(*this, [this] { layout(); }) {
    computeTotal();
    addChild(content_);
    addChild(leftContainer_);
    addChild(rightContainer_);
    makeArrows();
    leftContainer_->setPosition(-offsetx_, (height_ - leftContainer_->width()) / 2 + offsety_);
    scrollIndex_ = 0;
    scheduleLayout();
}

ScrollList::~ScrollList() {
    // The deferred callback holds a bare this, so a pending layout must not outlive the list.
    deferred_.cancel();
}

// Finds the index of the last page, not the number of pages. With 4 cells a page, 8 entries give 7
// / 4 = 1 and 9 entries give 8 / 4 = 2. Empty data gives -1, which leaves both arrows disabled on
// page 0.
void ScrollList::computeTotal() {
    if (data_.empty()) {
        totalScrollIndex_ = -1;
    } else if (cellsPerPage() == 0) {
        totalScrollIndex_ = 0;  // no cells: one page that shows nothing
    } else {
        totalScrollIndex_ = static_cast<int>((data_.size() - 1) / cellsPerPage());
    }
}

// The result is never negative: with no data the -1 total counts as page 0.
int ScrollList::clampPage(int page) const {
    if (page < 0) page = 0;
    int last = totalScrollIndex_ < 0 ? 0 : totalScrollIndex_;
    return page > last ? last : page;
}

// Past the end of the data the entry is null, which is how the spare cells of a partly filled last
// page become empty.
Value ScrollList::entry(std::size_t index) const {
    return index < data_.size() ? data_[index] : Value(nullptr);
}

void ScrollList::scheduleLayout() {
    // After dispose() the setters still store their values, but no layout can bring cells back.
    if (disposed_) return;
    needToLayout_ = true;
    deferred_.schedule();
}

void ScrollList::setNeedToLayout(bool v) {
    if (v) {
        scheduleLayout();
    } else {
        needToLayout_ = false;
        deferred_.cancel();
    }
}

// Makes only the arrows that are missing, so every layout may call it; a skin setter resets its
// pointer to get a new arrow. The click handlers check the page bounds themselves and read the
// indices at click time.
void ScrollList::makeArrows() {
    if (!stepLeftButton_) {
        stepLeftButton_ = GameSkinButton::create(stepLeftButtonSkin_, "", [this] {
            if (scrollIndex_ > 0) changePageIndex(scrollIndex_ - 1);
        });
        leftContainer_->addChild(stepLeftButton_);
    }
    if (!stepRightButton_) {
        stepRightButton_ = GameSkinButton::create(stepRightButtonSkin_, "", [this] {
            if (scrollIndex_ < totalScrollIndex_) changePageIndex(scrollIndex_ + 1);
        });
        rightContainer_->addChild(stepRightButton_);
    }
}

void ScrollList::placeArrows() {
    double lw = leftContainer_->width(), rw = rightContainer_->width();
    leftContainer_->setPosition(-offsetx_, (height_ - lw) / 2 + offsety_);
    rightContainer_->setPosition(width_ - rw + offsetx_, (height_ - rw) / 2 + offsety_);
}

void ScrollList::updateArrows() {
    if (stepRightButton_) stepRightButton_->setEnabled(scrollIndex_ < totalScrollIndex_);
    if (stepLeftButton_) stepLeftButton_->setEnabled(scrollIndex_ > 0);
}

void ScrollList::dropCells() {
    // The listeners go first, so nothing a cell sends while it is being disposed reaches the list.
    cellListeners_.dispose();
    for (const auto& cell : panelItems) {
        cell->removeFromParent();
        if (auto* item = dynamic_cast<IScrollListPanelItem*>(cell.get())) item->dispose();
    }
    panelItems.clear();
}

// Rebuilds the whole grid from the current fields. Cells are not kept between layouts, so pointers
// taken from panelItems go stale here.
void ScrollList::layout() {
    deferred_.cancel();
    dropCells();
    makeArrows();
    placeArrows();

    const int perPage = cellsPerPage();
    double cellW = 0, cellH = 0;
    for (int i = 0; i < r_ && perPage > 0; ++i) {
        for (int j = 0; j < c_; ++j) {
            DisplayObjectPtr cell = panelItemClass_ ? panelItemClass_() : nullptr;
            auto* item = dynamic_cast<IScrollListPanelItem*>(cell.get());
            if (!item) {
                log::error("ScrollList: the cell kind made no list cell; the slot stays empty");
                continue;
            }
            // The first cell sets the pitch for the whole grid, and it is measured before its data
            // is set. With cells 50 wide and a gap of 10, the third column starts at 2 * 60 = 120.
            if (panelItems.empty()) {
                cellW = cell->width();
                cellH = cell->height();
            }
            cell->setPosition(j * (cellW + gap_), i * (cellH + gap_));
            // Slot within the page plus the entries of the pages before. With 3 columns and 2
            // rows, row 1, column 1 on page 2 shows entry 4 + 12 = 16.
            item->setData(entry(static_cast<std::size_t>(i * c_ + j) +
                                static_cast<std::size_t>(scrollIndex_ < 0 ? 0 : scrollIndex_) *
                                    static_cast<std::size_t>(perPage)));
            content_->addChild(cell);
            cellListeners_ += cell->listen(GameListEvent::LISTITEMSELECTED, [this](Event& e) {
                // Stopped at the cell and sent anew, so listeners see the choice come from the
                // list, once, with the same type and data.
                e.stopImmediatePropagation();
                GameListEvent again(e.type(), e.data());
                dispatchEvent(again);
            });
            panelItems.push_back(cell);
        }
    }
    if (perPage > 0) {
        // There is one gap fewer than there are cells. Three cells of 50 with gaps of 10 take 170,
        // so in a box 200 wide the content starts at 15. A grid larger than the box gets a
        // negative start and overhangs both sides evenly.
        double contentW = c_ * cellW + (c_ - 1) * gap_;
        double contentH = r_ * cellH + (r_ - 1) * gap_;
        content_->setPosition((width_ - contentW) / 2, (height_ - contentH) / 2);
    }

    updateArrows();
    needToLayout_ = false;
    // Set before the event goes out, so a listener that calls setData() refills these cells at
    // once instead of scheduling another layout.
    layoutOver_ = true;
    ++layouts_;
    dispatch(LAYOUTED_EVENT);
}

// Before the first layout there are no cells, so only the index moves. The change event is sent
// even when the page stays the same, which setData() relies on to refill the current page.
void ScrollList::changePageIndex(int pageIndex) {
    pageIndex = clampPage(pageIndex);
    scrollIndex_ = pageIndex;
    const std::size_t first =
        static_cast<std::size_t>(pageIndex) * static_cast<std::size_t>(cellsPerPage());
    for (std::size_t k = 0; k < panelItems.size(); ++k)
        if (auto* item = dynamic_cast<IScrollListPanelItem*>(panelItems[k].get()))
            item->setData(entry(first + k));
    updateArrows();
    dispatch(INDEX_CHANGE_EVENT);
}

void ScrollList::setData(Data data, int scrollIndexValue) {
    data_ = std::move(data);
    // Must come before clampPage(), which reads the new total.
    computeTotal();
    if (layoutOver_) {
        scrollIndexValue = clampPage(scrollIndexValue);
        scrollIndex_ = scrollIndexValue;
        changePageIndex(scrollIndexValue);
    } else {
        scheduleLayout();
    }
}

void ScrollList::setOffsetx(double v) {
    offsetx_ = v;
    scheduleLayout();
}

void ScrollList::setOffsety(double v) {
    offsety_ = v;
    scheduleLayout();
}

void ScrollList::setGap(int gap) {
    gap_ = gap;
    scheduleLayout();
}

void ScrollList::setListPanelItemClass(CellFactory itemClass) {
    panelItemClass_ = std::move(itemClass);
    scheduleLayout();
}

void ScrollList::setStepLeftButtonSkin(GameSkinButton::Skin skin) {
    if (stepLeftButton_) {
        stepLeftButton_->removeFromParent();
        stepLeftButton_->dispose();
        // An empty pointer makes the next layout build an arrow with the new skin; until then
        // updateArrows() skips this side.
        stepLeftButton_.reset();
    }
    stepLeftButtonSkin_ = std::move(skin);
    scheduleLayout();
}

void ScrollList::setStepRightButtonSkin(GameSkinButton::Skin skin) {
    if (stepRightButton_) {
        stepRightButton_->removeFromParent();
        stepRightButton_->dispose();
        stepRightButton_.reset();
    }
    stepRightButtonSkin_ = std::move(skin);
    scheduleLayout();
}

void ScrollList::dispose() {
    if (disposed_) return;
    // Set first, so that nothing called during the clean-up can schedule a layout again. A second
    // dispose() returns at once.
    disposed_ = true;
    deferred_.cancel();
    needToLayout_ = false;
    dropCells();
    for (auto* arrow : {&stepLeftButton_, &stepRightButton_}) {
        if (*arrow) (*arrow)->dispose();
    }
}

}  // namespace dvk
