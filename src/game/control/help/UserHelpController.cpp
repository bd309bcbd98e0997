/*
 * Runs the help steps one at a time: a step is looked up in the merged table, made current and its
 * actions run in order, after which progress is saved and quests start where the step asks for it.
 * doNextStep goes on to the following step or, when there is none, to stop, which keeps a copy of
 * the step it left. The current help and step are plain pointers into the table, so refilling the
 * table has to reset them, as init does. Actions reach the screens through host functions that may
 * be unset.
 */
#include "game/control/help/UserHelpController.h"

#include <vector>

#include "game/business/HelpCommand.h"
#include "game/control/help/HelpFileReader.h"
#include "game/control/help/HelpSequence.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/services/GameServices.h"
#include "runtime/Log.h"
#include "so/GameShareObjectStorage.h"

namespace dvk {

namespace {

// Empty parts are kept, so "a&&b" gives "a", "" and "b". This keeps action i lined up with item i
// in showStepHelp.
std::vector<std::string> splitAmp(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find('&', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// A text that does not convert counts as 0, which openPveMap takes as no island given.
std::int32_t intOf(const std::string& text) {
    std::int32_t out = 0;
    return fieldconv::textToInt(text, out) ? out : 0;
}

// The words the screens read as the step's kind: none of them is run here
// (the pointer actions are, in UserHelpPointers.cpp; the battles in
// UserHelpBattles.cpp).
bool isKindWord(const std::string& name) {
    return name == "onclick" || name == "place" || name == "build" || name == "expansion" ||
           name.find("movemap") != std::string::npos;
}

bool isBattleAction(const std::string& name) {
    return name == "startBattleOne" || name == "startBattleTwo" || name == "startBattleThree";
}

}  // namespace

UserHelpController::UserHelpController(UserHelpHost host) : host_(std::move(host)) {}

void UserHelpController::init(const std::string& helpXml) {
    helps_.clear();
    currentHelp_ = nullptr;
    currentStep_ = nullptr;
    oldStep_.reset();
    // The game database's tutorial helps first; a help of the file with the
    // same id replaces one (and is no tutorial help).
    addHelpFile(helps_, GameObjectManager::getInstance().userHelps());
    addHelpFile(helps_, readHelpFile(helpXml, "the help file"));
    inited_ = true;
    Player* player = GameObjectManager::getInstance().activePlayer();
    const std::int32_t saved = player ? player->userTutorialStepid : 0;
    // A saved 90100 opens step 90101. Here the quests are not started at once; they wait for a
    // step with a trigger_quest, through doTrigerQuest.
    if (saved == NEW_PLAYER_STEP) {
        inHelpingForNewUser_ = true;
        getUserHelpUI();
        stepIdNum_ = saved + 1;
        showStepHelp(saved + 1);
    } else {
        services().quests().start();
    }
    events().dispatch(INIT_COMPLETE);
}

std::optional<std::int32_t> UserHelpController::currentStepId() const {
    if (!currentStep_) return std::nullopt;
    return currentStep_->id;
}

std::optional<std::string> UserHelpController::currentStepActionType() const {
    if (!currentStep_) return std::nullopt;
    return currentStep_->action_type;
}

std::optional<std::string> UserHelpController::currentStepActionItem() const {
    if (!currentStep_) return std::nullopt;
    return currentStep_->action_item;
}

std::optional<std::string> UserHelpController::currentStepEnforcement() const {
    if (!currentStep_) return std::nullopt;
    return currentStep_->enforcement;
}

std::optional<std::string> UserHelpController::oldStepActionItem() const {
    if (!oldStep_) return std::nullopt;
    return oldStep_->action_item;
}

void UserHelpController::setCurrentStep(std::int32_t stepId) {
    // Without a help both pointers end up null. With a help that lacks the step only the step is
    // null. In both cases stepIdNum_ keeps its earlier value.
    currentHelp_ = helps_.find(helpIdOfStep(stepId));
    if (!currentHelp_) {
        currentStep_ = nullptr;
        return;
    }
    currentStep_ = currentHelp_->getStepById(stepId);
    if (currentStep_) stepIdNum_ = currentStep_->id;
}

void UserHelpController::showStepHelp(std::int32_t stepId) {
    // An action may open a screen that calls back into this method, so the nesting is counted and
    // cut off before the call stack grows without end.
    if (depth_ >= MAX_NESTING) {
        log::error("tutorial: step " + std::to_string(stepId) + " is shown from inside " +
                   std::to_string(MAX_NESTING) + " nested steps; the help stops");
        stop();
        return;
    }
    // Counts down in its destructor, so the early returns below restore the depth too.
    struct Depth {
        int& d;
        explicit Depth(int& d) : d(++d) {}
        ~Depth() { --d; }
    } depth(depth_);
    stepIdNum_ = stepId;
    inited_ = true;
    setCurrentStep(stepId);
    if (!currentHelp_ || !currentStep_) {
        log::error("tutorial: no help has step " + std::to_string(stepId) + "; the help stops");
        stop();
        return;
    }
    services().analytics().track("tutorial_update", "tutorial_update" + std::to_string(stepId));
    // Copies: an action may show another step, which changes the current one.
    const std::vector<std::string> names = splitAmp(currentStep_->action_type);
    const std::vector<std::string> items = splitAmp(currentStep_->action_item);
    // Actions without a matching item get an empty text: "a&b" with the item "x" runs a with "x"
    // and b with "".
    for (std::size_t i = 0; i < names.size(); ++i)
        runAction(names[i], i < items.size() ? items[i] : std::string());
    // An action may have stopped the help or shown another step, so the current step is read
    // again, and the id used from here on is that of the step current now.
    if (!currentStep_) return;
    const std::int32_t shown = currentStep_->id;
    // The digits may stand anywhere in the id: 90105 is saved, 80105 is not.
    if (std::to_string(shown).find("901") != std::string::npos) save(shown);
    if (currentHelp_ && currentStep_ && currentStep_->trigger_quest > 0) doTrigerQuest(shown);
}

void UserHelpController::runAction(const std::string& name, const std::string& item) {
    if (name == "showDialog") {
        if (host_.showDialog) host_.showDialog(currentStep_ ? currentStep_->panel : "", item);
    } else if (name == "openPveMap") {
        std::int32_t island = intOf(item);
        // No positive island in the item: the player's present campaign island is used, or 0 when
        // there is no player or campaign status.
        if (island <= 0) {
            Player* player = GameObjectManager::getInstance().activePlayer();
            island = player && player->pveBattleStatus ? player->pveBattleStatus->nowislandid : 0;
        }
        if (host_.openPveMap) host_.openPveMap(island);
        if (host_.lockHud) host_.lockHud(true, false);
    } else if (name == "openEquipment") {
        if (host_.openEquipment) host_.openEquipment(item);
        if (host_.lockHud) host_.lockHud(true, true);
    } else if (name == "openRewardSolider") {
        if (host_.openRewardSolider) host_.openRewardSolider();
    } else if (name == "starPve") {
        if (host_.startPve) host_.startPve(item);
    } else if (runPointerAction(name, item)) {
    } else if (isBattleAction(name)) {
        // isBattleAction admits only three names, so what is neither One nor Two is battle 3.
        startBattle(name == "startBattleOne" ? 1 : name == "startBattleTwo" ? 2 : 3);
    } else if (!isKindWord(name)) {
        log::debug("tutorial: step action \"" + name + "\" is none the engine runs; skipped");
    }
}

void UserHelpController::clearOverlays() {
    clearCursor();
    if (host_.removeDialog) host_.removeDialog();
    hideHelpMask();
}

void UserHelpController::doNextStep() {
    // Done before the step is checked, so the pointers, dialog and mask go away even when no step
    // is running.
    clearOverlays();
    if (!currentStep_) return;
    const HelpPosition next = helpStepAfter(helps_, currentStep_->id);
    if (next.step) {
        showStepHelp(next.step->id);
        return;
    }
    stop();
}

void UserHelpController::stop() {
    clearOverlays();
    // Copied by value because the current step is only a pointer into the table. A second stop
    // finds no current step and leaves the earlier copy, which onFinishedCurrentStep may still
    // need.
    if (currentStep_) oldStep_ = *currentStep_;
    currentStep_ = nullptr;
    isoMapObject_ = nullptr;
    inHelpingForNewUser_ = false;
    if (host_.lockHud) host_.lockHud(false, false);
}

void UserHelpController::save(std::int32_t stepId) {
    GameShareObjectStorage::getInstance().add(STEP_KEY, Value(stepId));
    std::make_shared<UpdateUserTutorialCommand>(stepId)->execute();
}

void UserHelpController::doTrigerQuest(std::int32_t stepId) {
    services().quests().start();
    // The server is sent the step after this one, 90111 for 90110; the local store is not written
    // here.
    std::make_shared<UpdateUserTutorialCommand>(stepId + 1)->execute();
}

void UserHelpController::onBuildObject(const IIsoMapEntity& entity, const std::string& itemId) {
    if (!currentStep_) return;
    // Noted for every build during a step, whether or not it matches, and read through
    // currentStepTarget. The entity is not owned; stop drops the pointer.
    isoMapObject_ = &entity;
    if (currentStep_->action_type == "build" && !itemId.empty() &&
        currentStep_->action_item.find(itemId) != std::string::npos)
        doNextStep();
}

}  // namespace dvk
