#pragma once
// A plain list window until the shop screens come: a title, one row per
// choice (name, price, a pick button) and a close button. Picking runs the
// row's action and closes the window.

#include <functional>
#include <string>
#include <vector>

#include "game/view/popup/Popup.h"

namespace dvk {

struct InterimRow {
    std::string name, price;
    std::function<void()> pick;
};

class InterimListPopup : public Popup {
public:
    static constexpr double kRowHeight = 30;

    const std::vector<InterimRow>& rows() const { return rows_; }
    const std::string& title() const { return title_; }
    // What the row's button does.
    void pick(std::size_t index);

protected:
    friend class Popup;
    InterimListPopup(std::string panelSymbol, std::string title, std::vector<InterimRow> rows);
    void init() override;

private:
    std::string symbol_, title_;
    std::vector<InterimRow> rows_;
    ListenerGroup listeners_;
};

}  // namespace dvk
