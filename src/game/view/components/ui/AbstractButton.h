#pragma once
// The base of the kit's buttons: a pointer look, a click sound and a
// darkened look while disabled. Made in two steps, so that a subclass's
// init and finish run on the whole object:
//
//   auto b = AbstractButton::create<MyButton>(args...);  // MyButton(Token, args...)
//
// The click handler runs before the button's handlers of default priority.

#include <memory>
#include <utility>

#include "game/view/components/IDisposable.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

class AbstractButton : public DisplayContainer, public IDisposable {
public:
    static constexpr int CLICK_PRIORITY = 4000000;

    // The permission to construct; only create() makes one.
    class Token {
        Token() = default;
        friend class AbstractButton;
    };

    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto b = std::make_shared<T>(Token{}, std::forward<Args>(args)...);
        AbstractButton& base = *b;  // the steps are protected in subclasses
        base.init();
        base.finish();
        return b;
    }

    explicit AbstractButton(Token);
    ~AbstractButton() override;

    // Detaches the pointer and click handlers.
    void dispose() override;
    bool disposed() const { return disposed_; }

    bool enabled() const { return enabled_; }
    // Acts only on a change: button mode, mouse and the pointer handlers
    // follow the value, and the whole button takes the normal or the
    // darkened tint.
    virtual void setEnabled(bool on);
    bool selected() const { return selected_; }
    virtual void setSelected(bool on) { selected_ = on; }
    bool isOver() const { return isOver_; }

protected:
    // Enabled, not over, not selected; button mode; the handlers.
    virtual void init();
    // After init: what a subclass does once the base is set up.
    virtual void finish() {}
    virtual void onClick(MouseEvent& e);
    virtual void onRollOver(MouseEvent& e);
    virtual void onRollOut(MouseEvent& e);
    // "BUTTON_CLICK" through the sound port.
    virtual void playClickSound();

    bool enabled_ = true;
    bool isOver_ = false;
    bool selected_ = false;

private:
    bool disposed_ = false;
    ListenerHandle click_, over_, out_;
    void attachPointer();
};

}  // namespace dvk
