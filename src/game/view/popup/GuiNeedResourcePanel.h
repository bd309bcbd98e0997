#pragma once
// One row of the list form of the missing-resource prompt: the amount, its
// points price and a buy button. Its purchase takes its own row; the reply
// completes the row on its prompt (refresh).

#include <memory>
#include <optional>

#include "game/view/popup/NeedResourcePopup.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class GuiNeedResourcePanel : public DisplayContainer {
public:
    static constexpr const char* ART = "dvk.gameUI.GuiNeedResourcePanel";

    // A PopupArtError when the art or a child is missing.
    explicit GuiNeedResourcePanel(NeedResourcePopup::Need row,
                                  std::shared_ptr<NeedResourcePopup> prompt = nullptr);

    const NeedResourcePopup::Need& row() const { return row_; }
    std::optional<std::int32_t> price() const { return price_; }
    const ClipPtr& art() const { return art_; }
    const ClipPtr& buyButton() const { return buyBtn_; }
    const ClipPtr& helpButton() const { return helpBtn_; }
    bool bought() const { return bought_; }
    void buy();

private:
    NeedResourcePopup::Need row_;
    std::weak_ptr<NeedResourcePopup> prompt_;
    std::optional<std::int32_t> price_;
    ClipPtr art_, buyBtn_, helpBtn_;
    bool bought_ = false;
};

}  // namespace dvk
