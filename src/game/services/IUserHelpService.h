#pragma once
// The tutorial (guided help) as the game controller starts it and the
// screens consult it: the help file's text goes to init, which restores the
// player's saved step and sends INIT_COMPLETE on events(); the running step
// is read and moved on by the HUD, the map and the screens.
// Default (no tutorial): init reads nothing, sends nothing, and no step
// runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/EventDispatcher.h"

namespace dvk {

class DisplayObject;
class IIsoMapEntity;

class IUserHelpService {
public:
    static constexpr const char* INIT_COMPLETE = "UserHelpController.INIT_COMPLETE";

    virtual ~IUserHelpService() = default;
    EventDispatcher& events() { return events_; }
    virtual void init(const std::string& helpXml) { (void)helpXml; }
    // The id of the running step; none while no step runs.
    virtual std::optional<std::int32_t> currentStepId() const { return std::nullopt; }
    // The step last shown or set (0 until one is); kept by stop.
    virtual std::int32_t stepIdNum() const { return 0; }
    // What the running step waits for (its `action_type`: "expansion",
    // "build", ...); none while no step runs.
    virtual std::optional<std::string> currentStepActionType() const { return std::nullopt; }
    // The running step's target text (`action_item`); none while no step runs.
    virtual std::optional<std::string> currentStepActionItem() const { return std::nullopt; }
    // The running step's `enforcement` ("0": the player may act freely);
    // none while no step runs.
    virtual std::optional<std::string> currentStepEnforcement() const { return std::nullopt; }
    // The map entity the running help points at.
    virtual const IIsoMapEntity* currentStepTarget() const { return nullptr; }
    // The target text of the step `stop` last ended; none before.
    virtual std::optional<std::string> oldStepActionItem() const { return std::nullopt; }
    virtual std::int32_t oldStepId() const { return 0; }
    virtual bool inHelpingForNewUser() const { return false; }
    // The player did what the step asked: the next step shows.
    virtual void doNextStep() {}
    // Ends the running help step.
    virtual void stopHelp() {}
    virtual void showStepHelp(std::int32_t /*stepId*/) {}
    virtual void setCurrentStep(std::int32_t /*stepId*/) {}
    // A building's construction finished on the home map.
    virtual void onBuildObject(const IIsoMapEntity& /*entity*/, const std::string& /*itemId*/) {}
    // The stored script of tutorial battle 1, 2 or 3: a JSON list of battle
    // steps; empty when there is none.
    virtual std::string tutorialBattleScript(int /*battle*/) const { return {}; }
    // A tutorial battle ended: the step kept before it runs on.
    virtual void onFinishedCurrentStep() {}
    // The tutorial's drag demonstration: 1 while it runs; the formation
    // editor ends it.
    virtual std::int32_t helpState() const { return 0; }
    virtual void setHelpState(std::int32_t /*state*/) {}
    // The tutorial's pointers. A registered control (or a map target) as
    // the step's target: kind "1" above it, "2" on its left, "3" below it.
    virtual void getCursorTarget(const std::string& /*name*/, bool /*actionItem*/ = false,
                                 const std::string& /*kind*/ = "1",
                                 const std::string& /*unused*/ = "", int /*offsetX*/ = 0,
                                 int /*offsetY*/ = 0) {}
    // The pointers of a step's `cursor` text.
    virtual void initCursor(const std::string& /*cursor*/, const std::string& /*actionItem*/) {}
    // A control the screen holds: "1" above, "2" left, "3" right, other
    // below; with the mask, clicks reach only the control.
    virtual void showhelpCursor(const std::shared_ptr<DisplayObject>& /*target*/,
                                const std::string& /*kind*/, bool /*withMask*/ = false) {}
    // A control inside a moving parent: the pointer is added to that parent.
    virtual void showhelpCursorInSelf(const std::shared_ptr<DisplayObject>& /*target*/,
                                      const std::string& /*kind*/) {}

private:
    EventDispatcher events_;
};

}  // namespace dvk
