#pragma once
// One office of the office staff screen: open (a hire button priced in
// points), held by a friend (a reminder button), or held by a hired clerk
// (no button: the clerk look clears the action, so a second press never
// hires again).

#include <memory>
#include <string>

#include "game/model/player/OfficeSlot.h"
#include "game/view/components/shared/Image.h"
#include "runtime/Value.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct Building;
class GovernmentStaffPopup;
class PlayerBuilding;

class GuiGovermentJobPanel : public DisplayContainer {
public:
    static constexpr const char* ART = "dvk.gameUI.GovermentJobPanel";
    static constexpr double kWidth = 140, kHeight = 120;
    static constexpr int kClerkFrame = 1, kOpenFrame = 2;

    enum class Action { None, UseMoney, Reminder };

    GuiGovermentJobPanel(std::shared_ptr<PlayerBuilding> building, int position = 0,
                         GovernmentStaffPopup* screen = nullptr);
    ~GuiGovermentJobPanel() override;

    void setForInit(const OfficeSlot& slot);
    void setForOffice(const OfficeSlot& slot, const Value& office);
    void setForNpc(const OfficeSlot& slot);
    void setShareReminderButton();
    void setUseMoneyButton();
    void setPositionName(const std::string& job);
    void setUrl(const std::string& url);
    void setCount(int) {}
    void friendInfo(Value info) { friend_ = std::move(info); }
    void positionInfo(OfficeSlot slot) { slot_ = std::move(slot); }
    const OfficeSlot& positionInfo() const { return slot_; }

    // The points one clerk costs (the building's slot_cash_cost).
    static std::int32_t clerkPrice(const Building& building);

    // The cell's button.
    void press();
    Action action() const { return action_; }
    int position() const { return position_; }
    int frame() const { return art_ ? art_->currentFrame() : 0; }
    std::string childText(const std::string& name) const;
    std::string pictureUrl() const { return picture_ ? picture_->currentUrl() : std::string(); }
    void dispose();

private:
    void hire();
    void look(int frame);

    std::shared_ptr<PlayerBuilding> building_;
    int position_;
    GovernmentStaffPopup* screen_;
    OfficeSlot slot_;
    Value friend_;
    Action action_ = Action::None;
    ClipPtr art_;
    std::shared_ptr<Image> picture_;
    ListenerHandle click_;
};

}  // namespace dvk
