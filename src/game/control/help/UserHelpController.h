#pragma once
// The tutorial's step engine: every help of the game database and the help
// file, the running step and the new-player state. Showing a step runs the
// actions its `action_type` names with the matching "&" parts of its
// `action_item`; the screens move it on (doNextStep), jump (showStepHelp) or
// leave it (stopHelp). Steps of the new-player tutorial (ids holding "901")
// are saved locally and on the server. One per run, installed as the
// tutorial port.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/control/help/HelpOverlays.h"
#include "game/control/help/HelpPointerKinds.h"
#include "game/control/help/HelpPointerHost.h"
#include "game/control/help/UserHelpHost.h"
#include "game/model/UserHelpTable.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/services/IUserHelpService.h"

namespace dvk {

class UserHelpController : public IUserHelpService {
public:
    // The saved step that starts the new-player tutorial at its first step.
    static constexpr std::int32_t NEW_PLAYER_STEP = 90100;
    // Actions that open screens which show steps again; past this depth the
    // help stops.
    static constexpr int MAX_NESTING = 16;
    static constexpr const char* STEP_KEY = "tutorial_stepid";

    explicit UserHelpController(UserHelpHost host = {});

    void init(const std::string& helpXml) override;
    std::optional<std::int32_t> currentStepId() const override;
    std::int32_t stepIdNum() const override { return stepIdNum_; }
    std::optional<std::string> currentStepActionType() const override;
    std::optional<std::string> currentStepActionItem() const override;
    std::optional<std::string> currentStepEnforcement() const override;
    const IIsoMapEntity* currentStepTarget() const override { return isoMapObject_; }
    std::optional<std::string> oldStepActionItem() const override;
    std::int32_t oldStepId() const override { return oldStep_ ? oldStep_->id : 0; }
    bool inHelpingForNewUser() const override { return inHelpingForNewUser_; }
    void doNextStep() override;
    void stopHelp() override { stop(); }
    void showStepHelp(std::int32_t stepId) override;
    void setCurrentStep(std::int32_t stepId) override;
    void onBuildObject(const IIsoMapEntity& entity, const std::string& itemId) override;

    // The three tutorial battles' scripts are the files battle1.json to
    // battle3.json of this folder, read into battleOneInfo to
    // battleThreeInfo (UserHelpBattles.cpp).
    void setScriptFolder(std::string folder);
    std::string tutorialBattleScript(int battle) const override;

    // The scripted battles (UserHelpBattles.cpp): each side's troops by grid
    // cell, "0" for an empty cell, else a pet item id; the scripts as JSON
    // texts of battle steps.
    using Troops = std::vector<std::string>;
    Troops battleOnePlayerSoldiers = troops({{1, "940101"}});
    Troops battleOneEnemySoldiers = troops({{0, "981101"}, {4, "982101"}});
    Troops battleTwoPlayerSoldiers = troops({{1, "940101"}, {8, "910101"}});
    Troops battleTwoEnemySoldiers = troops({{0, "981101"}, {4, "982101"}});
    Troops battleThreePlayerSoldiers = troops({{1, "930102"}, {8, "930102"}});
    Troops battleThreeEnemySoldiers = troops({{0, "981101"}, {4, "950102"}, {7, "985101"}});
    std::string battleOneInfo, battleTwoInfo, battleThreeInfo;
    // Nine cells: none for "0", else a pet whose only field is its item id.
    static BattleWorldOption::Army getSoldiers(const Troops& troops);
    // The record of battle 1, 2 or 3 (type 7 + k, formations 1 and 3); none
    // for another number.
    std::optional<BattleWorldOption> battleOption(int battle) const;
    // The actions startBattleOne to startBattleThree: the battle world with
    // battle k's record. The step showing it is kept for the end.
    void startBattle(int battle);
    // The step that started the running scripted battle; 0 when none runs.
    std::int32_t battleStartStepId() const { return battleStartStep_; }

    void stop();
    void doTrigerQuest(std::int32_t stepId);
    // The end of a scripted battle: the step kept by stop moves on.
    void onFinishedCurrentStep() override;

    const UserHelpTable& userHelps() const { return helps_; }
    UserHelpTable& userHelps() { return helps_; }
    const UserHelp* getUserHelpById(std::int32_t id) const { return helps_.find(id); }
    const UserHelpStep* currentStep() const { return currentStep_; }
    const UserHelp* currentHelp() const { return currentHelp_; }
    std::int32_t helpState() const override { return helpState_; }
    void setHelpState(std::int32_t s) override { helpState_ = s; }
    void setIsoMapObject(const IIsoMapEntity* e) { isoMapObject_ = e; }
    UserHelpHost& host() { return host_; }

    // The pointers, the click mask and the targets they point at
    // (UserHelpPointers.cpp). A target that cannot be found stops the help.
    HelpPointerHost& pointerHost() { return pointerHost_; }
    void getCursorTarget(const std::string& name, bool actionItem = false,
                         const std::string& kind = "1", const std::string& unused = "",
                         int offsetX = 0, int offsetY = 0) override;
    void initCursor(const std::string& cursor, const std::string& actionItem) override;
    void showhelpCursor(const DisplayObjectPtr& target, const std::string& kind,
                        bool withMask = false) override;
    void showhelpCursorInSelf(const DisplayObjectPtr& target, const std::string& kind) override;
    // Disposes every pointer and takes the ghost marker off the stage.
    void clearCursor();
    void hideHelpMask();
    // The makers: each new arrow is recorded in the pointer list.
    std::shared_ptr<ArrowTooltip> getUpCursor();
    std::shared_ptr<ArrowTooltip> getLeftCursor();
    std::shared_ptr<ArrowTooltip> getRightCursor();
    std::shared_ptr<ArrowTooltip> getDownCursor();
    std::shared_ptr<IsoArrowTooltip> getIsoUpCursor();
    // The pointer actions steps name.
    void showMaskCusor(const std::string& name);
    void showCusor(const std::string& name);
    void showTraingCursor(const std::string& name);
    void showNPCCursor(const std::string& propItemId);
    void showBuildingCursor(const std::string& buildingItemId);
    void showSelectTraingCursor();
    void showDragMovtion(const std::string& names);
    const HelpOverlays& overlays() const { return overlays_; }
    // The mask, made on first use from its art (fully transparent).
    const DisplayObjectPtr& helpMask();
    // Loads the tutorial's art library "UserHelpUI" under the asset address.
    void getUserHelpUI();

private:
    void runAction(const std::string& name, const std::string& item);
    // Nine texts, "0" but in the given cells.
    static Troops troops(std::initializer_list<std::pair<int, const char*>> cells);
    // True when the name is a pointer action (it then ran).
    bool runPointerAction(const std::string& name, const std::string& item);
    std::shared_ptr<ArrowTooltip> makePointer(PointerMaker maker);
    void placeMask(Point inDialogLayer, bool show, bool clickThrough = false);
    void showMask();
    void pointAtMapObject(const IIsoMapEntity& entity, bool maskShown);
    void showMapObjectCursor(const std::string& kind, const std::string& itemId);
    void moveMap();
    // A tile's screen point in the game root's coordinates; none without a
    // home stage.
    std::optional<Point> tilePoint(int gx, int gy) const;
    // Into the tooltip layer at a point of the game root; false without one.
    bool addPointer(const std::shared_ptr<ArrowTooltip>& arrow, Point global);
    // A target that cannot be found ends the help.
    void stopAt(const std::string& target);
    void clearOverlays();
    void save(std::int32_t stepId);

    UserHelpHost host_;
    UserHelpTable helps_;
    const UserHelp* currentHelp_ = nullptr;
    const UserHelpStep* currentStep_ = nullptr;
    std::optional<UserHelpStep> oldStep_;
    std::int32_t stepIdNum_ = 0;
    bool inHelpingForNewUser_ = false;
    bool inited_ = false;
    int helpState_ = 0;
    const IIsoMapEntity* isoMapObject_ = nullptr;
    int depth_ = 0;
    std::string scriptFolder_;
    std::int32_t battleStartStep_ = 0;
    HelpPointerHost pointerHost_;
    HelpOverlays overlays_;
};

}  // namespace dvk
