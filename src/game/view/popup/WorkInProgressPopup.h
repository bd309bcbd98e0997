#pragma once
// The finish-now screen: a running production of one building finished at
// once for points. It shows the product, the time left and the price, keeps
// the price in step with the time left on every frame, and on payment ends
// the production locally and sends "building/SpeedUp". With no price (no
// bracket rows, or a bracket of 0) the finish button stays disabled: a
// production is never finished for free. A building of a type without a
// product picture opens no screen and is logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/services/MapObjectRef.h"
#include "game/util/TimePeriod.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class PlayerBuilding;

class WorkInProgressPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.WorkInProgressPopup";
    static constexpr int kPicture = 85;

    // The bracket price of s whole seconds left, before any discount; 0
    // when no bracket prices it.
    static std::int32_t bracketPrice(std::int32_t secondsLeft);
    // The bracket price minus the discount of tech `discount` (a fraction),
    // the discount truncated to a whole number.
    static std::int32_t discounted(std::int32_t bracket, std::optional<double> discount);
    // The price the active player pays for s seconds left.
    static std::int32_t priceFor(std::int32_t secondsLeft);

    // The screen for a producing building, queued; null (logged) when the
    // view shows no producing building or one of an unknown type.
    static std::shared_ptr<WorkInProgressPopup> open(const MapObjectRefPtr& building);
    static std::shared_ptr<WorkInProgressPopup> make(const MapObjectRefPtr& building);

    const MapObjectRefPtr& playBuilding() const { return playBuilding_; }
    std::int32_t price() const { return price_; }
    bool finishEnabled() const { return finishEnabled_; }
    bool ticking() const { return frame_.active(); }
    const std::shared_ptr<Image>& picture() const { return picture_; }
    std::string childText(const std::string& name) const;
    // How often each text was written since the screen was built.
    int timeRewrites() const { return timeRewrites_; }
    int finishRewrites() const { return finishRewrites_; }

    // The finish button's action.
    void finish();
    // One frame of the countdown (the per-frame handler).
    void onFrame();
    void onClickClose() override;

protected:
    WorkInProgressPopup(MapObjectRefPtr building, PlayerBuilding& record, std::string title,
                        std::string pictureUrl);
    void init() override;

private:
    double secondsLeft();
    void showTime(double msLeft);
    void showPrice(std::int32_t price);
    void stop();

    MapObjectRefPtr playBuilding_;
    PlayerBuilding& record_;
    std::shared_ptr<void> keep_;  // keeps record_ alive
    std::string productId_, title_, pictureUrl_;
    TimePeriod period_;
    std::int32_t price_ = 0;
    bool finishEnabled_ = false;
    ClipPtr button_;
    std::shared_ptr<Image> picture_;
    std::string shownTime_;
    int timeRewrites_ = 0, finishRewrites_ = 0;
    ListenerHandle frame_;
};

}  // namespace dvk
