#pragma once
// The formation editor: the formation list, one formation on the grid with
// its level, effect, requirement and cell locks, the player's pets to drag
// onto it, the upgrade and the enabling as the default. A changed placement
// is saved when the player switches to another formation or closes the
// screen. One instance per run (`instance`), built on first use and kept
// with its shown formation while closed: the campaign's pre-battle box loads
// the default formation into it and reads `newPetString` as the troops.
//
// Pets carry status 2 only while they stand in a cell of the screen shown;
// loading a formation while the screen is closed changes no pet's status,
// and every way out sets them back to 1.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/business/FormationActions.h"
#include "game/model/player/FormationPositions.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/view/components/list/ScrollList.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/battle/FormationScreenHost.h"
#include "game/view/popup/battle/PrePetCeil.h"

namespace dvk {

class PlayerPet;
struct ZhenXing;
struct ZhenXingEffect;

class zhenfaPopup : public GeneralPopup, public IPrePetCeilHolder {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.zhenfa";
    static constexpr int kPetsPerPage = 8, kFormationsPerPage = 6;

    // The program's host of the formation screens; set before the first use.
    static void setHost(const FormationScreenHost& host);
    // The editor of the run, built on first use.
    static zhenfaPopup& instance();
    static std::shared_ptr<zhenfaPopup> sharedInstance();
    static bool hasInstance();

    // Shows the formation (the default for -1); with an id, the formation
    // shown is left first and its changed placement saved.
    void changeZhenFa(std::int32_t id = -1);
    const FormationPositions& newPetString() const { return newPetString_; }
    const FormationPositions& oldPetString() const { return oldPetString_; }
    std::int32_t tempMapid() const { return tempMapid_; }
    const PlayerZhenFa& shownRecord() const { return record_; }
    bool hasRecord() const { return hasRecord_; }
    bool canUpgrade() const { return canUpgrade_; }
    const std::shared_ptr<Image>& slectImage() const { return slectImage_; }
    const std::array<std::unique_ptr<PrePetCeil>, 9>& prePetDictionay() const { return cells_; }
    PrePetCeil* cellNamed(const std::string& name) const;
    // Highlights the cell under a drop instead of placing (nothing sets it).
    bool mouseDown = false;

    // The drop of a dragged pet picture on the grid; true when placed.
    bool checkInPrePet(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet, MouseEvent& release,
                       PrePetCeil* source = nullptr);
    void addZhenFaPet(PlayerPet& pet, std::int32_t cell);
    void removeZhenFaPet(PlayerPet& pet);
    void upMapGridInfo();
    bool checkZFEffect();

    // The two buttons and the close button.
    void slectZhenfa();
    void upGrade();
    void clickToClose() override;
    void close() { clickToClose(); }

    void activate() override;
    void deactivate() override;

    const std::shared_ptr<ScrollList>& petList() const { return petList_; }
    const std::shared_ptr<ScrollList>& formationList() const { return formationList_; }
    const std::shared_ptr<Image>& effectIcon() const { return effectIcon_; }
    bool effectMet() const { return effectMet_; }
    const ClipPtr& info() const { return info_; }
    const ClipPtr& upgradeButton() const { return shengji_; }
    const ClipPtr& enableButton() const { return okButton_; }
    bool onScreen() const { return onScreen_; }
    // The pet list's entries: the player's pets in their order.
    static ScrollList::Data petData();

    // IPrePetCeilHolder
    std::int32_t shownFormationId() const override { return tempMapid_; }
    bool cellsOnScreen() const override { return onScreen_; }
    void removeCellPet(PlayerPet& pet) override { removeZhenFaPet(pet); }
    bool placeCellPet(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet,
                      MouseEvent& release) override {
        return checkInPrePet(dragged, pet, release);
    }
    const FormationScreenHost& screenHost() const override;

protected:
    zhenfaPopup();
    void init() override;
    void finishConstruction() override;

private:
    void initPrePet();
    void changePrePet();
    // Shows the entries of newPetString in the cells; pets that leave the
    // grid go back to status 1.
    void showCellPets();
    void releaseCells();
    // Saves a changed placement of the shown formation (updataeZhenfaPet);
    // `then` runs when the save's reply succeeded, or at once when there was
    // nothing to save.
    bool updataeZhenfaPet(std::function<void()> then = {});
    void refillPets();
    // The options of the editor's saves: the follow-up, and the shown
    // formation loaded again when the server refuses.
    formationactions::Options commandOptions(std::function<void()> followUp);
    void refillFormations();
    void setText(const char* child, const std::string& text);
    void loadFormation(std::int32_t id);

    FormationScreenHost host_;
    std::int32_t tempMapid_ = 0;
    PlayerZhenFa record_;
    bool hasRecord_ = false;
    PlayerZhenFa defaultRecord_;
    FormationPositions oldPetString_, newPetString_;
    const ZhenXing* definition_ = nullptr;
    const ZhenXingEffect* effectRow_ = nullptr;
    bool canUpgrade_ = true;
    bool effectMet_ = false;
    bool onScreen_ = false;
    std::array<std::unique_ptr<PrePetCeil>, 9> cells_;
    std::shared_ptr<Image> slectImage_;
    std::shared_ptr<ScrollList> petList_, formationList_;
    std::shared_ptr<Image> effectIcon_;
    ClipPtr info_, shengji_, okButton_;
    PrePetCeil* highlighted_ = nullptr;
    ListenerHandle formationLayout_;
};

}  // namespace dvk
