#pragma once
// A product cell of an industry building's production screen: the product
// with its time, coin price and output on frame 1 of its art, or its name
// and why it is locked on frame 2. A click on an available product starts
// its production; on a locked one it does nothing.

#include <memory>
#include <string>

#include "game/view/components/shared/Image.h"
#include "game/view/gui/producePanel/GuiProducePanelBase.h"

namespace dvk {

class GuiProduceIndustryPanel : public GuiProducePanelBase {
public:
    static constexpr const char* ART = "dvk.gameUI.ProduceIndustryPanel2";
    static constexpr double kWidth = 155, kHeight = 170;
    static constexpr int kPicture = 90, kRevenueIcon = 21;

    GuiProduceIndustryPanel();
    ~GuiProduceIndustryPanel() override;
    void dispose() override;

    // The lock text of the product in the open screen's building: empty
    // when it may be produced.
    std::string lockText() const;
    // The click rule: production when the lock text, read now, is empty.
    void onClick();
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const DisplayObjectPtr& revenueIcon() const { return revenueIcon_; }
    std::string childText(const std::string& name) const;

protected:
    void layOut() override;

private:
    void clear();
    void setText(const std::string& child, const std::string& text);

    std::shared_ptr<Image> picture_;
    DisplayObjectPtr revenueIcon_;
    ListenerHandle click_;
};

}  // namespace dvk
