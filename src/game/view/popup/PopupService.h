#pragma once
// The root's popup port over the popup manager: confirm boxes, the one
// server-error popup of the run (put at the head of the queue and shown at
// once over every open popup), and the model's message boxes. A popup whose
// art is broken is not queued; the error is logged.

#include <functional>
#include <memory>
#include <string>

#include "game/services/IMessageBoxService.h"
#include "game/services/IPopupService.h"
#include "game/view/popup/error/ServerErrorPopup.h"

namespace dvk {

class ConfirmPopup;

class PopupService : public IPopupService, public IMessageBoxService {
public:
    PopupService() = default;
    ~PopupService() override;

    void showConfirm(ConfirmRequest request, bool modal = true,
                     const std::string& priority = SEQUENTIAL) override;
    void showServerError(const std::string& text, const std::string& buttonLabel,
                         std::function<void()> onButton) override;
    void showExpansionOffer(int type, GridPoint point, std::function<void()> callback) override;
    void showMapLoadError() override;
    std::size_t activeCount() const override;
    std::size_t queuedCount() const override;
    void closeAll() override;

    void showMessage(const std::string& text, std::function<void()> ok) override;
    void showConfirm(const std::string& text, std::function<void()> ok,
                     std::function<void()> cancel, const std::string& okLabel,
                     const std::string& cancelLabel) override;

    // The land offer's screen (made by the program, above this layer).
    using ExpansionOffer = std::function<void(int, GridPoint, std::function<void()>)>;
    void setExpansionOffer(ExpansionOffer offer) { expansionOffer_ = std::move(offer); }

    // The reply that closes the newbie gift bag (its screen is made by the
    // program, above this layer).
    void closeGiftBag() override {
        if (onCloseGiftBag) onCloseGiftBag();
    }
    std::function<void()> onCloseGiftBag;

    // The activity sequencer's finish reports (the program connects the
    // sequencer, whose library builds on the popups').
    void finishActivity(const std::string& activity) override {
        if (onFinishActivity) onFinishActivity(activity);
    }
    std::function<void(const std::string&)> onFinishActivity;
    // The promotion welcome screen of a granted reward.
    void queuePromotion(const Value& res) override {
        if (onQueuePromotion) onQueuePromotion(res);
    }
    std::function<void(const Value&)> onQueuePromotion;
    // The gamble screens' redraws after a draw or an exchange (the screens
    // are made by the program, above this layer).
    void updataGamble() override {
        if (onUpdataGamble) onUpdataGamble();
    }
    void initGambleExchange() override {
        if (onInitGambleExchange) onInitGambleExchange();
    }
    std::function<void()> onUpdataGamble, onInitGambleExchange;

    // The arena rank notice, which the program's quest wiring builds.
    void queueArenaRankReward(const Value& userArenaReward) override {
        if (arenaRankReward_) arenaRankReward_(userArenaReward);
    }
    void setArenaRankReward(std::function<void(const Value&)> queue) {
        arenaRankReward_ = std::move(queue);
    }
    // The run's server-error popup, once made.
    const std::shared_ptr<ServerErrorPopup>& serverErrorPopup() const { return serverError_; }

private:
    std::shared_ptr<ServerErrorPopup> serverError_;
    std::function<void()> serverErrorAction_;
    ExpansionOffer expansionOffer_;
    std::function<void(const Value&)> arenaRankReward_;
};

}  // namespace dvk
