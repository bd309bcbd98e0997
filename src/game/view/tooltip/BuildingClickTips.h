#pragma once
// The action bar of a selected building: it slides up over the HUD's bottom
// button row, names the building and offers what fits its kind and state
// (collect, produce, recruit, research, train, smelt, finish now for points,
// upgrade for coins), counting a running production down. The building view
// shows it for the selected building; the placement controller reads
// isDownOver and hides it when a move ends.

#include <functional>
#include <memory>
#include <string>

#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class Clip;
class PlayerBuilding;
class Stage;
class TextField;
struct Building;

// What the bar needs of the building it shows.
class IClickTipsBuilding {
public:
    virtual ~IClickTipsBuilding() = default;
    virtual PlayerBuilding& record() = 0;
    virtual void setFlicker(bool on) = 0;
    virtual void showBuildingStatusIcon() = 0;
    virtual void hideBuildingStatusIcon() = 0;
};

// The screens the buttons open.
enum class BuildingScreen { Produce, Smelt, Tech, Training, Finish, Upgrade };

// Where the bar lives and what its buttons reach; whoever builds the HUD
// fills it.
struct BuildingClickTipsHost {
    std::weak_ptr<DisplayContainer> hud;
    Stage* stage = nullptr;  // the click-out rule listens here
    double stageWidth = 1024, stageHeight = 768;
    // The height of the HUD's bottom button row.
    std::function<double()> bottomRowHeight;
    // The HUD's registry of named elements.
    std::function<void(const std::string&, const DisplayObjectPtr&)> registerNamed;
    std::function<void(IClickTipsBuilding&)> harvest;
    std::function<void(BuildingScreen, IClickTipsBuilding&)> openScreen;
    std::function<void(IClickTipsBuilding&)> startMove;
};

class BuildingClickTips : public Singleton<BuildingClickTips> {
public:
    static constexpr const char* kClassName = "dvk::BuildingClickTips";
    static constexpr const char* SYMBOL = "dvk.gameUI.BuildingClick";
    static constexpr double kSlideInSecs = 0.1, kSlideOutSecs = 0.2;
    static constexpr double kNarrowTitleX = 19, kWideTitleX = 99;
    // The level picture fills the lower part of the level badge.
    static constexpr int kLevelPictureW = 24, kLevelPictureH = 18;

    explicit BuildingClickTips(Guard g);
    ~BuildingClickTips();

    // The bar's sprite, put into the HUD when shown.
    const std::shared_ptr<DisplayContainer>& view() const { return view_; }

    // Also registers "collect_b", "upgrade_b", "pet_b" and "tech_b" by name
    // in the HUD's registry, where guided help finds them.
    void setHost(BuildingClickTipsHost host);
    // Opens the bar for the building; the stage point is where it was
    // selected (not used: the bar sits over the HUD's bottom row).
    void show(const std::shared_ptr<IClickTipsBuilding>& building, Point stagePoint = {});
    void hide();

    bool isDownOver = false;

    // Points for finishing a production with that many whole seconds left.
    static std::int32_t finishPrice(std::int32_t secondsLeft);
    // The coin price of the next upgrade as text; empty past the last step
    // or when the entry names no row (logged).
    static std::string upgradePrice(const Building& building, std::int32_t level);

    // For tests and the screens.
    const std::shared_ptr<Clip>& bar() const { return bar_; }
    DisplayObjectPtr part(const std::string& name) const;
    std::shared_ptr<TextField> text(const std::string& name) const;
    bool counting() const { return countdown_.pending(); }
    bool listeningForClickOut() const { return clickOut_.active(); }
    bool sameBuildingMark() const { return sameBuilding_; }
    std::shared_ptr<IClickTipsBuilding> building() const { return shown_.lock(); }

private:
    void build();
    void showState(PlayerBuilding& record);
    void showKind(PlayerBuilding& record);
    void showOnly(const std::string& button, const std::string& captionKey);
    void captionAbove(const std::string& button, double heights, const std::string& key);
    void tick();
    void stopCountdown();
    void slideEnded();
    void onStageClick();
    void clickMain();
    void clickScreen(IClickTipsBuilding& b);
    void emptyLevelHolder();

    BuildingClickTipsHost host_;
    std::shared_ptr<DisplayContainer> view_;
    std::shared_ptr<Clip> bar_;
    std::weak_ptr<IClickTipsBuilding> shown_, last_;
    std::int32_t lastDataid_ = 0;
    bool hasLast_ = false, sameBuilding_ = false, mainCollects_ = false;
    int shownFrame_ = -1;
    std::string shownTime_;
    TimerHandle countdown_;
    ListenerHandle clickOut_;
    ListenerGroup listeners_;
};

}  // namespace dvk
