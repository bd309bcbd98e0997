#pragma once
// The pet list bar: a panel that slides out from the screen edge and lists
// the player's pets by kind, six kinds to a page. Its tab's badge counts the
// pets received since the bar was last opened or closed.

#include <array>
#include <memory>
#include <vector>

#include "game/view/gui/GuiPetPanel.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class GuiPetListBar : public DisplayContainer {
public:
    static constexpr double buttonWidth = 53;
    static constexpr int PAGE = 6;

    // Build with create(): the cells and listeners need the shared bar.
    static std::shared_ptr<GuiPetListBar> create();
    GuiPetListBar() = default;

    void display();
    void setPetList(const std::vector<std::shared_ptr<PlayerPet>>& pets);
    void pageStart();
    void lastPage();  // the previous page
    void nextPage();
    void pageEnd();
    void updatePetBar();
    // Shows the unreleased pet count on the badge (hidden at 0).
    void refreshBadge();

    int status() const { return status_; }
    int firstIndex() const { return first_; }
    int lastIndex() const { return last_; }
    const std::vector<PetKindEntry>& kinds() const { return kinds_; }
    const std::array<std::shared_ptr<GuiPetPanel>, PAGE>& cells() const { return cells_; }
    const DisplayObjectPtr& art() const { return art_; }
    DisplayObjectPtr part(const char* name) const;
    DisplayObjectPtr badge() const { return part("num"); }
    // Hands each cell's placement watch on.
    void setPlacementWatch(const GuiPetPanel::PlacementWatch& watch);

private:
    void build();
    void setButtons(bool firstPrev, bool nextLast);

    DisplayObjectPtr art_;
    std::array<std::shared_ptr<GuiPetPanel>, PAGE> cells_;
    std::vector<PetKindEntry> kinds_;
    int status_ = 0;
    int first_ = 0, last_ = 0;
    ListenerGroup listeners_;
};

}  // namespace dvk
