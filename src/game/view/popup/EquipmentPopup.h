#pragma once
// The equipment screen: the player's pets in a paged row, the selected pet
// with its four gear slots and stats, the info area of one piece and a paged
// grid of the unworn pieces the pet's corps may wear, with page points.
// Pieces are put on by a drag from the grid onto the left half or by the
// info button, and taken off by a drag from a slot onto the grid or by the
// same button. Every change goes to the local player at once; the server
// learns of one pet's changes in one "switchover" when the player switches
// to another pet or closes the screen, and that batch is always sent before
// the selected pet changes.
//
// One instance per run (`instance`), built on first use and kept.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/view/components/list/ScrollList.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/EquipmentRules.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/battle/FormationScreenHost.h"
#include "game/view/popup/battle/PetDrag.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class Player;

class EquipmentPopup : public GeneralPopup {
    friend class Popup;

public:
    using GearEntry = equipmentrules::GearEntry;
    static constexpr const char* ART = "dvk.gameUI.EquipmentPopup";
    static constexpr const char* FRAME_ART = "dvk.gameUI.EquipmentPanelBigBitmap";
    static constexpr const char* POINT_ART = "dvk.gameUI.SwipPoints";
    static constexpr double kWidth = 760, kHalf = 380;

    // The program's host (root, cursor layer, stage width, registry).
    static void setHost(const FormationScreenHost& host);
    static EquipmentPopup& instance();
    static std::shared_ptr<EquipmentPopup> sharedInstance();
    static bool hasInstance();
    // Opens the screen as the HUD's button does: the first pet, queued.
    static void open();

    void changeTab(const std::string& petId = "", const std::string& equipmentId = "",
                   bool click = true);
    void changePet(const std::string& petId);
    // The selection frame when the pet is the selected one, else null.
    SpritePtr getCRect(const std::string& petId) const;
    void setId(const GearEntry& entry);
    void destoryDataid();
    void dealequipmentInfo(const std::optional<GearEntry>& entry);
    void disboard();
    void setIdAndChange(const GearEntry& entry);
    void clickeqinfo();
    void clickToClose() override;
    void close() { clickToClose(); }
    void activate() override;

    // Slot pressing: picks the slot's piece and follows the pointer.
    void pressSlot(int slot);
    // The drop of a grid drag on the screen (its own release handler).
    void onScreenRelease(MouseEvent& e);

    bool canChangeTab = true;
    // The drag image of a slot drag, present only during one.
    std::shared_ptr<Bitmap> cloneIcon() const { return slotDrag_.snapshot(); }

    const std::string& selectedPet() const { return selectedPet_; }
    const std::optional<GearEntry>& infoEntry() const { return info_; }
    const std::vector<GearEntry>& wornList() const { return lists_.worn; }
    const std::vector<GearEntry>& bagList() const { return lists_.bag; }
    std::vector<GearEntry> getCurrentEquipmentArray() const;
    bool userChanged() const { return userChanged_; }
    bool batchPending() const { return snapshot_.has_value(); }
    const std::shared_ptr<ScrollList>& petList() const { return petList_; }
    const std::shared_ptr<ScrollList>& gearList() const { return gearList_; }
    const SpritePtr& pagePoints() const { return points_; }
    const ClipPtr& slotClip(int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
    const ClipPtr& infoButton() const { return button_; }
    const FormationScreenHost& screenHost() const { return host_; }
    std::string fieldText(const std::string& child) const;
    std::string statText(const std::string& child) const;
    const std::shared_ptr<Image>& framePicture() const { return framePicture_; }

    static GearEntry entryOf(const Value& v);
    static Value valueOf(const GearEntry& e);

protected:
    EquipmentPopup();
    void init() override;
    void finishConstruction() override;

private:
    Player* player() const;
    const Equipment* recordOf(const GearEntry& e) const;
    int selectedCorps() const;
    bool fitsSelected(const GearEntry& e) const;
    std::optional<GearEntry> wornIn(int slot) const;
    void doChange();
    void afterChange();
    void sendBatch(const Value& id);
    void takeSnapshot();
    void showEquipmentB();
    void clearSlotPictures();
    void showPetText();
    void refillGear();
    void makePoints(int pages);
    void showPoint(int index);
    void flipInfoWorn();
    void setField(const std::string& child, const std::string& value);
    void setStat(const std::string& child, const std::string& value);
    ScrollList::Data petData() const;

    FormationScreenHost host_;
    std::string selectedPet_;
    std::optional<GearEntry> info_;
    std::int32_t putOn_ = -1;
    std::string putOnItem_;
    bool bagDragArmed_ = false;
    std::optional<GearEntry> picked_;
    std::int32_t leaving_ = -1;
    std::optional<equipmentrules::Slots> snapshot_;
    bool userChanged_ = false;
    equipmentrules::Lists lists_;

    std::array<ClipPtr, 4> slots_;
    std::array<std::shared_ptr<Image>, 4> slotPictures_;
    std::array<ListenerHandle, 4> slotPresses_;
    ClipPtr body_, stats_, button_;
    std::shared_ptr<Image> bodyPicture_;
    DisplayObjectPtr frame_;
    std::shared_ptr<Image> framePicture_;
    std::shared_ptr<TextField> wornLabel_;
    SpritePtr selection_;
    std::shared_ptr<ScrollList> petList_, gearList_;
    SpritePtr points_;
    PetDrag slotDrag_;
    ListenerHandle screenRelease_, pageChange_;
};

}  // namespace dvk
