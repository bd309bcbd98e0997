#pragma once
// The paged grid of the UI: a fixed box showing one page of a data array as
// columns x rows of cells of one cell kind, between a left and a right page
// arrow. Changes of layout (offsets, gap, cell kind, arrow skins) are laid
// out once, on the next display frame; new data and page changes after the
// first layout only refill the cells. A cell's LISTITEMSELECTED is stopped
// at the cell and sent again from the list.

#include <functional>
#include <memory>
#include <vector>

#include "game/view/components/IDisposable.h"
#include "game/view/components/list/IScrollListPanelItem.h"
#include "game/view/components/ui/DeferredLayout.h"
#include "game/view/components/ui/GameSkinButton.h"
#include "runtime/Value.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class ScrollList : public DisplayContainer, public IDisposable {
public:
    static constexpr const char* LAYOUTED_EVENT = "ScrollList.LAYOUTED_EVENT";
    static constexpr const char* INDEX_CHANGE_EVENT = "ScrollList.INDEX_CHANGE_EVENT";
    static constexpr const char* LEFT_SKIN = "PopupPageLeftBtn2";
    static constexpr const char* RIGHT_SKIN = "PopupPageRightBtn2";

    // The cell kind: makes a display object that is an IScrollListPanelItem.
    using CellFactory = std::function<DisplayObjectPtr()>;
    using Data = std::vector<Value>;

    // Fractions of the box are dropped.
    ScrollList(double w, double h, CellFactory panelItemClass, Data datas, int c, int r = 1,
               int gapNUm = 10);
    ~ScrollList() override;

    // After the first layout: shows page `scrollIndexValue` (the last one
    // when past it) in the cells there are. Before it: only schedules the
    // layout, which shows page scrollIndex().
    void setData(Data data, int scrollIndexValue = 0);
    const Data& data() const { return data_; }
    // Fills the cells with that page (the last one when past it).
    void changePageIndex(int pageIndex);

    int scrollIndex() const { return scrollIndex_; }
    // Stores the page without showing it.
    void setScrollIndex(int v) { scrollIndex_ = v; }
    int totalScrollIndex() const { return totalScrollIndex_; }
    bool needToLayout() const { return needToLayout_; }
    void setNeedToLayout(bool v);
    bool layoutOver() const { return layoutOver_; }
    int layoutCount() const { return layouts_; }

    double offsetx() const { return offsetx_; }
    double offsety() const { return offsety_; }
    void setOffsetx(double v);
    void setOffsety(double v);
    void setGap(int gap);
    int gap() const { return gap_; }
    void setListPanelItemClass(CellFactory itemClass);
    // Each removes and disposes the arrow it replaces; the new one comes
    // with the next layout.
    void setStepLeftButtonSkin(GameSkinButton::Skin skin);
    void setStepRightButtonSkin(GameSkinButton::Skin skin);

    const std::shared_ptr<GameSkinButton>& stepLeftButton() const { return stepLeftButton_; }
    const std::shared_ptr<GameSkinButton>& stepRightButton() const { return stepRightButton_; }
    int targetWidth() const { return width_; }
    int targetHeight() const { return height_; }
    const std::vector<DisplayObjectPtr>& getArray() const { return panelItems; }
    const SpritePtr& contentContainer() const { return content_; }

    // Drops a pending layout and disposes the cells and the arrows.
    void dispose() override;

    // The cells of the current layout, row by row, left to right.
    std::vector<DisplayObjectPtr> panelItems;

private:
    int cellsPerPage() const { return c_ > 0 && r_ > 0 ? c_ * r_ : 0; }
    void computeTotal();
    int clampPage(int page) const;
    void scheduleLayout();
    void layout();
    void makeArrows();
    void placeArrows();
    void updateArrows();
    void dropCells();
    Value entry(std::size_t index) const;

    int width_, height_, c_, r_, gap_;
    CellFactory panelItemClass_;
    Data data_;
    int scrollIndex_ = 0;
    int totalScrollIndex_ = -1;
    double offsetx_ = 0, offsety_ = 0;
    GameSkinButton::Skin stepLeftButtonSkin_, stepRightButtonSkin_;
    std::shared_ptr<GameSkinButton> stepLeftButton_, stepRightButton_;
    SpritePtr content_, leftContainer_, rightContainer_;
    bool needToLayout_ = false, layoutOver_ = false, disposed_ = false;
    int layouts_ = 0;
    ListenerGroup cellListeners_;
    DeferredLayout deferred_;
};

}  // namespace dvk
