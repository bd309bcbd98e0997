#pragma once
// The academy's tech screen: the twelve techs of tab 1 in four rows of
// three by the player level that unlocks them (10, 15, 20, 25), each cell
// learning its tech's next level when pressed. A tech whose unlock level is
// none of the four, or that finds no free cell of its row, is not shown and
// is logged.

#include <memory>
#include <vector>

#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/TechPanel.h"

namespace dvk {

class TechPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.TechPopup";
    static constexpr int kRows = 4, kColumns = 3;

    // Queues a new screen.
    static std::shared_ptr<TechPopup> open();

    const std::vector<std::shared_ptr<TechPanel>>& cells() const { return cells_; }
    void dispose() override;

protected:
    TechPopup();
    void init() override;

private:
    std::vector<std::shared_ptr<TechPanel>> cells_;
};

}  // namespace dvk
