#pragma once
// Clears the running cooldown of one time queue for points, at the price of
// the bracket of the time left, which falls as the time runs; or, for
// "cleancishu", resets the queue's use count for one point a use. The price
// is followed each frame and "t2" rewritten only when it changes; when the
// cooldown ends meanwhile the screen closes without charging.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/util/TimePeriod.h"
#include "game/view/popup/GeneralPopup.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class CleanTimeQueuePopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.NeedResourcePopup";
    static constexpr const char* CLEANTIME = "cleantime";
    static constexpr const char* STRENGTHENTIME = "strengthentime";
    static constexpr const char* CLEANCISHU = "cleancishu";

    // The points for clearing a cooldown of `type` with `secondsLeft`
    // whole seconds left: the first bracket (ascending id) lasting at least
    // that long; when none does, or it costs 0, the last shorter one. None
    // when no bracket prices it (nothing to pay with: the button stays off).
    static std::optional<std::int32_t> bracketPrice(std::int32_t type, std::int64_t secondsLeft);

    std::int32_t queueId() const { return queueId_; }
    const std::string& act() const { return act_; }
    std::optional<std::int32_t> price() const { return price_; }
    const TimePeriod& period() const { return period_; }
    bool running() const { return frame_.active(); }
    int priceRewrites() const { return priceRewrites_; }
    const ClipPtr& payButton() const { return ok_; }
    bool payDarkened() const { return darkened_; }

    // One frame of the follow-up (the per-frame handler).
    void frame();
    // The pay button.
    void pay();
    void dispose() override;

protected:
    CleanTimeQueuePopup(std::int32_t queueId, std::string act = "",
                        std::function<void()> callBack = nullptr);
    void init() override;

private:
    double millisLeft() const;
    void showPrice();
    void stop();

    std::int32_t queueId_;
    std::string act_;
    std::function<void()> callBack_;
    TimePeriod period_{0, 0};
    std::optional<std::int32_t> price_;
    std::string shownLeft_;
    int priceRewrites_ = 0;
    bool darkened_ = false;
    ClipPtr ok_;
    ListenerHandle frame_;
};

}  // namespace dvk
