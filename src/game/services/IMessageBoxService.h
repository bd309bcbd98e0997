#pragma once
// Message boxes the model queues (modal, immediate); part of the popups.
// Default (no popup queue): the box is logged and no button ever runs.

#include <functional>
#include <string>

namespace dvk {

class IMessageBoxService {
public:
    virtual ~IMessageBoxService() = default;
    // A box with only an OK button; ok may be empty.
    virtual void showMessage(const std::string& text, std::function<void()> ok);
    // A box with OK and cancel, with their labels.
    virtual void showConfirm(const std::string& text, std::function<void()> ok,
                             std::function<void()> cancel, const std::string& okLabel,
                             const std::string& cancelLabel);
};

}  // namespace dvk
