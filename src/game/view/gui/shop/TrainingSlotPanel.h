#pragma once
// A cell of the training ground's slot row: a training pet, a free slot
// ("unlocked"), the next slot for sale ("locked-first", with its unlock
// button) or a later slot ("locked"); hidden without data. The unlock
// button buys slot S + 1 for the points of its TrainingSlot row.

#include <memory>
#include <string>

#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/shared/Image.h"
#include "runtime/display/Clip.h"

namespace dvk {

class TrainingSlotPanel : public ListPanelItem {
public:
    static constexpr const char* ART = "dvk.gameUI.TrainingSlotPanel";
    static constexpr double kSize = 76;

    TrainingSlotPanel();
    ~TrainingSlotPanel() override;
    void dispose() override;
    // The unlock button's purchase.
    void buySlot();
    const ClipPtr& clip() const { return clip_; }
    const std::shared_ptr<Image>& picture() const { return picture_; }
    bool lockShown() const;
    bool buttonShown() const;

protected:
    void layOut() override;

private:
    void clear();

    ClipPtr clip_;
    std::shared_ptr<Image> picture_;
};

}  // namespace dvk
