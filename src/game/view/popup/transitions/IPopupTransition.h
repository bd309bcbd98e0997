#pragma once
// A way for a popup to come on screen and leave it. The callback, when
// given, hears the popup once the movement has ended.

#include <functional>
#include <memory>

namespace dvk {

class Popup;
using PopupCallback = std::function<void(Popup&)>;

class IPopupTransition {
public:
    virtual ~IPopupTransition() = default;
    // Ends with the popup shown and activated.
    virtual void transitionIn(const std::shared_ptr<Popup>& popup, PopupCallback done) = 0;
    // Ends with the popup hidden and deactivated.
    virtual void transitionOut(const std::shared_ptr<Popup>& popup, PopupCallback done) = 0;
};

}  // namespace dvk
