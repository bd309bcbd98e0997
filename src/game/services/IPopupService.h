#pragma once
// The popup queue as the game root and its helpers use it: message boxes,
// the server-error box, the land-expansion offer, and the screens that
// replies open or close.
// Default (no popup queue): boxes are logged and their buttons never run;
// nothing is queued.

#include <cstddef>
#include <functional>
#include <string>

#include "iso/GridPoint.h"
#include "runtime/Value.h"

namespace dvk {

struct ConfirmRequest {
    std::string message;
    std::function<void()> onOk;
    std::function<void()> onCancel;
    bool hasCancel = false;
    std::string okLabel;      // empty: the text of "ok"
    std::string cancelLabel;  // empty: the text of "cancel"
    bool autoClose = true;    // false: the box stays after its button
};

class IPopupService {
public:
    static constexpr const char* IMMEDIATE = "PopupPriorities.IMMEDIATE";
    static constexpr const char* SEQUENTIAL = "PopupPriorities.SEQUENTIAL";

    virtual ~IPopupService() = default;
    virtual void showConfirm(ConfirmRequest request, bool modal = true,
                             const std::string& priority = SEQUENTIAL);
    // One box for the whole run; queueing it again while it shows adds
    // nothing. Its button closes it and then calls `onButton`.
    virtual void showServerError(const std::string& text, const std::string& buttonLabel,
                                 std::function<void()> onButton);
    virtual void showExpansionOffer(int /*type*/, GridPoint /*point*/,
                                    std::function<void()> /*callback*/) {}
    // A map area's layout failed to load or to be set up.
    virtual void showMapLoadError();
    // Popups shown now; while there is one the map holds still.
    virtual std::size_t activeCount() const { return 0; }
    bool isActive() const { return activeCount() > 0; }
    // Queued and shown boxes.
    virtual std::size_t queuedCount() const { return 0; }
    // Closes every box as its close button would.
    virtual void closeAll() {}

    // Screens that replies drive.
    virtual void queueArenaRankReward(const Value& /*userArenaReward*/) {}
    virtual void queuePromotion(const Value& /*res*/) {}
    virtual void finishActivity(const std::string& /*activity*/) {}
    virtual void closeGiftBag() {}
    virtual void updataGamble() {}
    virtual void initGambleExchange() {}
    // The barred-client warning on the cursor layer.
    virtual void showAccessWarning(const std::string& text);
};

}  // namespace dvk
