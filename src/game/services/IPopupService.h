#pragma once
// The popup queue as the game root and its helpers use it: message boxes,
// the server-error box, the land-expansion offer.

#include <cstddef>
#include <functional>
#include <string>

#include "iso/GridPoint.h"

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
                             const std::string& priority = SEQUENTIAL) = 0;
    // One box for the whole run; queueing it again while it shows adds
    // nothing. Its button closes it and then calls `onButton`.
    virtual void showServerError(const std::string& text, const std::string& buttonLabel,
                                 std::function<void()> onButton) = 0;
    virtual void showExpansionOffer(int type, GridPoint point, std::function<void()> callback) = 0;
    virtual std::size_t activeCount() const = 0;
    // Queued and shown boxes.
    virtual std::size_t queuedCount() const = 0;
};

}  // namespace dvk
