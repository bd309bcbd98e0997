#pragma once
// One cell of the raid entry popup: an item the entry needs, with its
// picture, its name, how many the player holds against how many are needed,
// and, while units are missing, a button that buys one unit for points and
// one that asks friends for it. A bought unit goes into the bag once the
// server has sold it; the cell then tells the list, and the popup works its
// price out again.

#include <memory>

#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"
#include "runtime/display/Clip.h"

namespace dvk {

class RaidPanel : public ListPanelItem {
public:
    static constexpr const char* ART = "dvk.gameUI.RaidPanel";
    static constexpr double WIDTH = 170, HEIGHT = 240;
    static constexpr int PICTURE_WIDTH = 148, PICTURE_HEIGHT = 140;
    // The request id and type of asking friends for an item.
    static constexpr const char* REQUEST_ID = "800070";

    RaidPanel();
    void dispose() override;

    // Buys one unit of the cell's item.
    void buy();
    // Asks friends for the item: no social service is part of this game,
    // so the player is told that it is not offered.
    void request();

    const ClipPtr& art() const { return art_; }
    const std::shared_ptr<Image>& picture() const { return picture_; }

protected:
    void layOut() override;

private:
    void showCount();

    ClipPtr art_;
    std::shared_ptr<Image> picture_;
    bool registered_ = false;
};

}  // namespace dvk
