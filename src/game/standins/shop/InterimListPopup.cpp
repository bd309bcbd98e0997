/*
 * Builds a list window out of views made by ViewFactory and fills them by child name. Each row's
 * button leads to pick(), which closes the window and then runs that row's action. Parts a symbol
 * does not provide are passed over, so the window shows what it can.
 */
#include "game/standins/shop/InterimListPopup.h"

#include "game/util/GameLog.h"
#include "game/view/ViewFactory.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

void setText(const DisplayContainer& in, const char* name, const std::string& text) {
    if (auto t = in.getChild<TextField>(name)) t->setText(text);
}

}  // namespace

InterimListPopup::InterimListPopup(std::string panelSymbol, std::string title,
                                   std::vector<InterimRow> rows)
    : Popup(500, 560),
      symbol_(std::move(panelSymbol)),
      title_(std::move(title)),
      rows_(std::move(rows)) {}

void InterimListPopup::init() {
    auto panel = std::dynamic_pointer_cast<DisplayContainer>(ViewFactory::create(symbol_));
    if (!panel) return;
    addChild(panel);
    setText(*panel, "TitleText", title_);
    if (auto close = panel->getChildByName("CloseButton")) {
        close->setButtonMode(true);
        listeners_ += close->listen(MouseEvent::CLICK, [this](Event& e) {
            e.stopPropagation();
            onClickClose();
        });
    }
    auto list = std::dynamic_pointer_cast<DisplayContainer>(panel->getChildByName("list"));
    // Without a list container the title and close button still work, but no row is made.
    if (!list) return;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto row = std::dynamic_pointer_cast<DisplayContainer>(
            ViewFactory::create("dvk.gameUI.InterimListRow"));
        if (!row) continue;
        // The position follows the index, so row 2 sits at 2 * 30 = 60, and a row whose view could
        // not be made leaves a gap.
        row->setY(static_cast<double>(i) * kRowHeight);
        setText(*row, "nameText", rows_[i].name);
        setText(*row, "priceText", rows_[i].price);
        if (auto button = row->getChildByName("pickButton")) {
            button->setButtonMode(true);
            // The index stays valid because rows_ is not changed after construction.
            listeners_ += button->listen(MouseEvent::CLICK, [this, i](Event& e) {
                e.stopPropagation();
                pick(i);
            });
        }
        list->addChild(row);
    }
}

void InterimListPopup::pick(std::size_t index) {
    if (index >= rows_.size()) {
        GameLog::printError("InterimListPopup: no row ", index);
        return;
    }
    // The action is copied out first, since closing may release this popup and its rows. No member
    // is touched after onClickClose(), and an action that opens another window does so with this
    // one already closed.
    auto action = rows_[index].pick;
    onClickClose();
    if (action) action();
}

}  // namespace dvk
