#pragma once
// The prompt for lacking resources: the first missing resource is offered
// for points; once the server confirms the purchase the refused action is
// called back (with 0) and the prompt closes. Closing it by its close
// button drops the callback. The buy button stays disabled from a purchase
// to its reply; a prompt gone before the reply is left out of it.
// Energy is priced from the energy-purchase queue (queue 2): its `times`
// times the energy item's points a unit, for the amount missing, rounded
// up; until that queue arrives the offer has no price.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ResourceShortfall.h"
#include "game/view/popup/GeneralPopup.h"

namespace dvk {

struct Item;

class NeedResourcePopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.NeedResourcePopup";
    static constexpr double ICON_WIDTH = 25;

    struct Need {
        std::string resource;
        std::int32_t num = 0;
        std::optional<std::string> customtext;
        bool operator==(const Need&) const = default;
    };
    using Callback = std::function<void(int)>;

    // The points for `num` units of a resource: its Item's points a unit
    // times `num`, rounded up; none when no Item record has that name.
    static std::optional<std::int32_t> priceOf(const std::string& resource, std::int32_t num);
    // The energy offer: num x times x the energy item's points a unit,
    // rounded up.
    static std::int32_t energyPriceOf(std::int32_t num, std::int32_t times);

    const std::vector<Need>& needs() const { return needs_; }
    const std::vector<Need>& buyingneeds() const { return buying_; }
    // The offer (the first row); no price until it is known.
    std::optional<double> offerPrice() const { return price_; }
    std::int32_t offerAmount() const { return amount_; }
    std::int32_t total() const { return total_; }
    const std::shared_ptr<TextField>& priceLine() const { return priceLine_; }
    const std::shared_ptr<TextField>& amountLine() const { return amountLine_; }
    const ClipPtr& okButton() const { return ok_; }
    const DisplayObjectPtr& icon() const { return icon_; }
    bool waitingForReply() const { return waiting_; }

    // The buy button.
    void buy();
    void close();
    // The list form's completion after a row's purchase.
    void refresh(const Need& bought);
    void enableBuyButton(bool enable);
    // A row cell's purchase of one of the held rows.
    void addBuying(const Need& row) { buying_.push_back(row); }
    void dispose() override;

    // Takes a bought row's reply: the callback, then the close.
    void finish();

protected:
    NeedResourcePopup(const std::vector<ResourceShortfall>& buys, Callback callBack = nullptr);
    void init() override;
    void finishConstruction() override;
    void clickToClose() override;

private:
    void showOffer();
    void askEnergyQueue();
    void setOkEnabled(bool enable);

    std::vector<Need> needs_, buying_;
    Callback callBack_;
    std::optional<double> price_;
    std::int32_t amount_ = 0, total_ = 0;
    bool waiting_ = false, finished_ = false;
    std::shared_ptr<TextField> priceLine_, amountLine_;
    ClipPtr ok_;
    DisplayObjectPtr icon_;
};

}  // namespace dvk
