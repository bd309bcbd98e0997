#pragma once
// The pre-battle formation popup: mends the default formation just before a
// campaign fight. Its formation page shows one formation on the grid, the
// idle pets by kind in pages of eight, the formation choices in pages of
// eight, the level with its upgrade price, and the upgrade, enable and
// equipment buttons. Several pets of one kind may stand, one owned pet per
// cell; a changed default placement is saved (act "enabled", no busy screen)
// at the next refresh of the formation info and at closing.
//
// One instance per run (`instance`), kept while closed with its pages, the
// shown formation and the pending texts; the grid is emptied at closing and
// filled again from the player's record at the next opening.
//
// Its battle info page ("info1", StartBattlePopupInfoPage.cpp) shows a coming
// battle handed over by `initBattleOption`: the enemy and the player's default
// formation on two grids, the island's texts, the rewards with the item
// reward's chance, and a start button that fights with the grid's pets.
// Player cells swap their pets by drags. Nothing in the program calls it yet.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/FormationPositions.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/battle/DefaultPet.h"
#include "game/view/popup/battle/FormationScreenHost.h"
#include "game/view/popup/battle/MapGridCeil.h"
#include "game/view/popup/battle/PetCeil.h"
#include "game/view/popup/battle/PrePetCeil.h"

namespace dvk {

class PlayerPet;
struct ZhenXing;

class StartBattlePopupInfoPopup : public GeneralPopup,
                                  public IPrePetCeilHolder,
                                  public IPetCeilHolder,
                                  public IMapGridCeilHolder,
                                  public IDefaultPetHolder {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.StartBattlePopupInfo";
    static constexpr int pageStep = 8;

    // One entry of the pet list: a kind with its first idle pet and the
    // number of its idle pets.
    struct PetKind {
        std::shared_ptr<PlayerPet> pet;
        int num = 0;
    };

    static void setHost(const FormationScreenHost& host);
    static std::shared_ptr<StartBattlePopupInfoPopup> sharedInstance();
    static StartBattlePopupInfoPopup& instance();
    static bool hasInstance();

    // Mode 2 hides the page buttons and shows the default formation on the
    // formation page; mode 1 shows both page buttons.
    StartBattlePopupInfoPopup& changeMode(int mode = 1);
    // Shows a formation on the grid (the default for -1); with makeDefault
    // it also takes the check mark.
    void changePrePet(std::int32_t id = -1, bool makeDefault = false);

    // The drop rule: hover mode while `mouseDown`, else drop mode; a source
    // is the grid cell the pet was dragged out of.
    bool checkInPrePet(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet,
                       PrePetCeil* source = nullptr);
    void setOldPrePet();
    void setNewPrePet();
    bool checkZFEffect();
    void checkTutorialPlaceSoldierOver();
    void updateInitPet();
    void updateMapGrid();
    void upMapGridInfo();
    // Per cell the item id of its pet kind, or 0.
    std::array<std::int32_t, FormationPositions::kCells> getPositionSoldiers() const;
    FormationPositions placement() const;

    void slectZhenfa();
    void upGrade();
    void openEquipment();
    void petPage(int delta);
    void choicePage(int delta);
    void clickToClose() override;
    void activate() override;
    void dispose() override;

    int mode() const { return _mode; }
    std::int32_t currentMapid() const { return currentMapid_; }
    std::int32_t tempMapid() const { return tempMapid_; }
    int keYongMapNum() const { return keYongMapNum_; }
    bool isAutoSave() const { return isAutoSave_; }
    const std::string& oldPrePetString() const { return oldPrePetString_; }
    const std::string& newPrePetString() const { return newPrePetString_; }
    int currentPageStep() const { return currentPageStep_; }
    int currentZhenFaPageStep() const { return currentZhenFaPageStep_; }
    const std::vector<PetKind>& typeArray() const { return typeArray_; }
    const std::array<std::unique_ptr<PrePetCeil>, FormationPositions::kCells>& prePetDictionay()
        const {
        return cells_;
    }
    const std::array<std::unique_ptr<PetCeil>, pageStep>& petDictionay() const { return pets_; }
    const std::array<std::unique_ptr<MapGridCeil>, pageStep>& mapgridDictionay() const {
        return choices_;
    }
    const MapGridShared& mapGridShared() const { return shared_; }
    const ClipPtr& page2() const { return info2_; }
    const ClipPtr& page1() const { return info1_; }
    const std::shared_ptr<Image>& effectIcon() const { return effectIcon_; }
    bool effectMet() const { return effectMet_; }
    // The text of a part of the formation page ("" without it).
    std::string partText(const std::string& name) const;
    bool mouseDown = false;

    // IPrePetCeilHolder
    std::int32_t shownFormationId() const override { return tempMapid_; }
    bool cellsOnScreen() const override { return open_; }
    void removeCellPet(PlayerPet& pet) override;
    bool placeCellPet(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet,
                      MouseEvent& release) override;
    const FormationScreenHost& screenHost() const override { return host_; }
    bool takesOutAt(const Bitmap&, const MouseEvent&) const override { return false; }

    // IPetCeilHolder
    void petPressed() override;
    bool petHovered(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet) override;
    void petDropped(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet) override;

    // IMapGridCeilHolder
    void choiceClicked(std::int32_t formationId) override;

    // The battle info page: shows it for a battle and returns the popup.
    StartBattlePopupInfoPopup& initBattleOption(const BattleWorldOption& option);
    void changeToMapInfoUI();
    // The page buttons.
    void infoClicked();
    void mapClicked();
    // The start button: the tutorial and formation checks, then the start.
    void startFight();
    // The fixed energy check, the hand-over to the battle world, closing.
    void startFightGo();
    // The owned pet of each grid cell by cell number, or none.
    BattleWorldOption::Army getPlayerSoldiers() const;
    static constexpr double kFightEnergy = 3;

    const BattleWorldOption& currentBattleOption() const { return currentBattleOption_; }
    using PageCells = std::array<std::shared_ptr<DefaultPet>, FormationPositions::kCells>;
    const PageCells& playerCells() const { return playerCells_; }
    const PageCells& enemyCells() const { return enemyCells_; }
    const std::shared_ptr<Image>& headImage() const { return headImage_; }
    // The item reward's picture in "reward1", or none.
    DisplayObjectPtr rewardPicture() const;
    // The text of a part of the battle info page ("" without it).
    std::string infoText(const std::string& name) const;
    // The "textInfo" of a reward part ("coinReward", ...).
    std::string rewardText(const std::string& reward) const;

    // IDefaultPetHolder
    void defaultPetPressed(DefaultPet& cell) override;
    void defaultPetHovered(const std::shared_ptr<Bitmap>& dragged, DefaultPet& cell) override;
    void defaultPetDropped(const std::shared_ptr<Bitmap>& dragged, DefaultPet& cell) override;

protected:
    StartBattlePopupInfoPopup();
    void init() override;
    void finishConstruction() override;

private:
    void changeToMapGridUI();
    void makeInfoPage();
    void setEnemyDefaultPet();
    void showRewards();
    void showItemReward(const std::string& equipment);
    void setInfoText(const std::string& part, const std::string& value);
    DefaultPet* playerCellAt(Point rootPoint) const;
    void disposeInfoPage();
    void setDefaultPet();
    void updateLocks();
    void placeCheckMark();
    void playPlaceSoldierHelp();
    void updateCellNumbers();
    // After any change of the grid: the list, the effect, the numbers and
    // the auto-save mark follow.
    void gridChanged(const std::string& before);
    void autoQiYongZhenFa();
    void releaseCells();
    void fade(const std::string& part, const std::string& textKey);
    void setText(const std::string& part, const std::string& value);
    ClipPtr part(const std::string& name) const;
    bool rectHolds(const DisplayObject& box, Point p) const;
    std::int32_t shownLevel() const;
    bool tutorialStep(std::int32_t step) const;
    bool tutorialBefore90111() const;
    // How many of the player cells 0, 4 and 8 hold a pet.
    int placedTutorialCells() const;

    FormationScreenHost host_;
    int _mode = 1;
    int _returnflag = 1;
    std::int32_t currentMapid_ = 0, tempMapid_ = 0;
    const ZhenXing* shown_ = nullptr;
    int keYongMapNum_ = 0;
    std::string oldPrePetString_, newPrePetString_;
    // The grid's placement after its last change (a cell's own change
    // starts from it).
    std::string shownPlacement_;
    std::map<std::string, double> fadeBase_;
    bool isAutoSave_ = false;
    bool open_ = false;
    bool buttonsMade_ = false;
    bool effectMet_ = false;
    int currentPageStep_ = 1, currentZhenFaPageStep_ = 1;
    std::vector<PetKind> typeArray_;
    std::array<std::unique_ptr<PrePetCeil>, FormationPositions::kCells> cells_;
    std::array<std::unique_ptr<PetCeil>, pageStep> pets_;
    std::array<std::unique_ptr<MapGridCeil>, pageStep> choices_;
    MapGridShared shared_;
    ClipPtr info1_, info2_, infoButton_, mapButton_;
    std::shared_ptr<Image> effectIcon_;
    PrePetCeil* highlighted_ = nullptr;
    ListenerHandle helpFrames_;

    BattleWorldOption currentBattleOption_;
    PageCells playerCells_, enemyCells_;
    std::shared_ptr<Image> headImage_;
    DefaultPet* hoveredCell_ = nullptr;
    bool startMade_ = false;
};

}  // namespace dvk
