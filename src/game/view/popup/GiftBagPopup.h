#pragma once
// The newbie gift bag (activity 100), from its icon in the HUD's activity
// row: the bag's pet in the picture area with its badge in the fifth slot,
// up to four pieces of gear and goods in slots 1 to 4, and one button. Until
// the player has passed the bag's campaign map the button leads to that map;
// afterwards it claims the bag, and the claim's reply pays it, removes the
// icon and closes the screen. One screen lives for the run; every showing is
// filled by initData and emptied by close. The button stays disabled from a
// claim until the next initData; the loading screen the claim shows goes on
// every reply and fault.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/view/popup/GeneralPopup.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct ActivityGiftbag;

class GiftBagPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.GiftBagBackgroundBitmap";
    static constexpr const char* PICTURE_ART = "dvk.gameUI.GiftBagPictureBitmap";
    static constexpr const char* TITLE_ART = "dvk.gameUI.title";
    static constexpr const char* CLOSE_ART = "dvk.gameUI.closeSkin";
    static constexpr const char* BUTTON_ART = "dvk.gameUI.buttonBigBitmap";
    static constexpr const char* SLOT_ART = "dvk.gameUI.EquipmentPanelBitmap";
    static constexpr std::int32_t XINSHOULIBAO = 100;
    static constexpr int SLOTS = 5;
    static constexpr double BUTTON_X = 328.55, BUTTON_Y = 256.5, TEXT_X = 320;

    // Opens the campaign map of an island, or the overview without one.
    using OpenPveMap = std::function<void(std::optional<std::int32_t> islandId)>;
    static void setOpenPveMap(OpenPveMap open);

    // The run's screen (nullptr when its art is missing, logged).
    static std::shared_ptr<GiftBagPopup> instance();
    // initData(activityId) and queues the screen.
    static void open(std::int32_t activityId);
    // Forgets the run's screen (a new run, or a test).
    static void reset();

    // Fills the screen for the activity's bag, replacing what it showed.
    void initData(std::int32_t activityId);
    // Empties the screen and closes it.
    void close();
    // The button: to the campaign map, or the claim.
    void claim();
    void onClickClose() override { close(); }

    // Whether the bag's map is passed (conditionid below nowmapindex).
    bool eligible() const;
    const std::vector<std::string>& entries() const { return entries_; }
    const SpritePtr& pictureArea() const { return pictureArea_; }
    // Slot 1 to 5 (5 holds the pet badge).
    const SpritePtr& slot(int n) const { return slots_.at(n - 1); }
    const DisplayObjectPtr& button() const { return button_; }
    const SpritePtr& buttonArea() const { return buttonArea_; }
    bool buttonEnabled() const { return buttonEnabled_; }
    std::string buttonLabel() const;
    TextField& description() { return *description_; }
    void dispose() override;

protected:
    GiftBagPopup();
    void finishConstruction() override;

private:
    DisplayObjectPtr plate(const char* art);
    void fillPictures();
    void place(int slot, DisplayObjectPtr picture, double x = 3, double y = 3);
    void setButtonEnabled(bool on);

    std::int32_t activityId_ = XINSHOULIBAO;
    const ActivityGiftbag* row_ = nullptr;
    std::vector<std::string> entries_;
    DisplayObjectPtr picturePlate_, titlePlate_, closePlate_, button_;
    SpritePtr pictureArea_, buttonArea_;
    std::array<DisplayObjectPtr, SLOTS> slotPlates_{};
    std::array<SpritePtr, SLOTS> slots_{};
    std::shared_ptr<TextField> title_, description_, label_;
    bool buttonEnabled_ = false;
};

}  // namespace dvk
