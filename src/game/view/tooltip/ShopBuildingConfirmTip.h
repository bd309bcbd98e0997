#pragma once
// The yes/no pair beside an object being placed from the shop: yes confirms
// the purchase at that spot, no cancels it. One tip for the run, attached to
// one object at a time; it moves with the object's picture.

#include <functional>
#include <memory>

#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

namespace iso {
class IsoMapEntity;
}

class ShopBuildingConfirmTip : public Singleton<ShopBuildingConfirmTip> {
public:
    static constexpr const char* kClassName = "ShopBuildingConfirmTip";
    static constexpr const char* YES_SYMBOL = "dvk.gameUI.yes";
    static constexpr const char* NO_SYMBOL = "dvk.gameUI.no";
    static constexpr double kBodyWidth = 152, kBodyHeight = 65;

    explicit ShopBuildingConfirmTip(Guard g);
    ~ShopBuildingConfirmTip();

    void show(const std::shared_ptr<iso::IsoMapEntity>& object,
              std::function<void()> yesBackFunction, std::function<void()> noBackFunction);
    // Detaches the tip from its object and forgets the answers' callbacks.
    void hide();
    bool attachedTo(const iso::IsoMapEntity* object) const {
        return object && object_.lock().get() == object;
    }
    bool confirmStatus() const { return confirmStatus_; }

    const std::shared_ptr<DisplayContainer>& sprite() const { return sprite_; }
    const DisplayObjectPtr& yesButton() const { return yes_; }
    const DisplayObjectPtr& noButton() const { return no_; }
    bool showing() const { return sprite_->parent() != nullptr; }

private:
    void makeButtons();
    void answer(bool yes);

    std::shared_ptr<DisplayContainer> sprite_ = std::make_shared<DisplayContainer>();
    std::weak_ptr<iso::IsoMapEntity> object_;
    DisplayObjectPtr yes_, no_;
    ListenerGroup clicks_;
    std::function<void()> onYes_, onNo_;
    bool confirmStatus_ = false;
};

}  // namespace dvk
