#pragma once
// What the HUD reaches of the program around it that has no port: the
// logical stage size, the home stage (zoom, shown or hidden), its events,
// the game controller's mode, the loading screen, the running help step and
// the cursor stack. Every part is optional; a missing one does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dvk {

class DisplayObject;
class EventDispatcher;

// The help step running now, as the HUD's gates read it.
struct HudTutorialStep {
    std::string actionItem;
    std::string enforcement = "0";
};

struct HudHost {
    double stageWidth = 1024;
    double stageHeight = 768;
    // The home stage: its zoom, and its renderer and place in its layer.
    std::function<void(double)> zoomStage;
    std::function<void()> showIsoStage;
    std::function<void()> hideIsoStage;
    // Sends the home map's ready event (heard at priority 0, after the
    // stage's and the game controller's handlers).
    EventDispatcher* mapEvents = nullptr;
    std::function<bool()> loadingVisible;
    // The game controller shows a battle.
    std::function<bool()> inBattle;
    std::function<std::optional<HudTutorialStep>()> tutorialStep;
    // The quest manager: the ids of the quests on offer (none: no list),
    // and whether a quest is completed (an unknown one is not).
    std::function<std::optional<std::vector<std::string>>()> showingQuestIds;
    std::function<bool(const std::string&)> questCompleted;
    // Takes every custom cursor off the cursor stack.
    std::function<void()> removeAllCursors;
    // The hidden link button's click.
    std::function<void()> onLink;
    // The area controller's state, and a cursor put on the cursor stack.
    std::function<void(const std::string&)> setAreaState;
    std::function<void(const std::shared_ptr<DisplayObject>&)> setCursor;
    // The stage's full-screen display, and the camera's zoom applied again
    // after the stage changed its size.
    std::function<bool()> fullScreen;
    std::function<void(bool)> setFullScreen;
    std::function<void()> reapplyZoom;
};

}  // namespace dvk
