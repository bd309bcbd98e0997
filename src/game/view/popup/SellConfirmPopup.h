#pragma once
// The sell dialog of the bag item menu: the entry's picture and name, the
// count to sell (from 0 to what the entry holds, starting at all of it) with
// its raise and lower buttons, the coins it brings and the OK and cancel
// buttons. OK with a count above 0 hands the count to the OK function.
// Made anew for every sale.

#include <functional>
#include <memory>
#include <string>

#include "game/model/player/BagItem.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class SellConfirmPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.SellConfirmPopup";
    using OkFunction = std::function<void(std::int32_t)>;

    void clickIncrease();
    void clickReduce();
    void clickOk();
    void clickCancel();

    std::int32_t count() const { return count_; }
    std::int32_t unitPrice() const { return price_; }
    bool increaseEnabled() const { return increaseOn_; }
    bool reduceEnabled() const { return reduceOn_; }
    std::string fieldText(const std::string& child) const;
    const ClipPtr& okButton() const { return ok_; }
    const ClipPtr& increaseButton() const { return increase_; }
    const ClipPtr& reduceButton() const { return reduce_; }

protected:
    SellConfirmPopup(BagItem entry, OkFunction ok, std::function<void()> cancel = {},
                     std::string okText = {}, std::string cancelText = {});
    void init() override;

private:
    void showCount();
    void setIncrease(bool on);
    void setReduce(bool on);

    BagItem entry_;
    OkFunction okFn_;
    std::function<void()> cancelFn_;
    std::string okText_, cancelText_;
    std::int32_t count_ = 0;
    std::int32_t price_ = 0;
    bool increaseOn_ = false, reduceOn_ = false;
    ClipPtr increase_, reduce_, ok_, cancel_;
    std::shared_ptr<Image> picture_;
};

}  // namespace dvk
