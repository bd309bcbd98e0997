#pragma once
// The base of what walks on the map: steps from tile to tile along a path
// of tile indices (goal first, next tile last), one linear tween per step
// at a fixed speed, facing each step; shows an action animation (owned)
// that mirrors the eastern facings; holds and releases a wander for
// several independent reasons.

#include <memory>
#include <string>
#include <vector>

#include "iso/IsoMapEntity.h"
#include "runtime/tween/Tweenable.h"

namespace dvk::iso {

class IsoAction;
class Tile;

class IsoMovableEntity : public IsoMapEntity, public Tweenable {
public:
    static constexpr double DEFAULT_SCREEN_HEIGHT = 32;
    static constexpr double DEFAULT_SCREEN_WIDTH = 32;
    // World units per second (a tile side is 32).
    static constexpr double DEFAULT_SPEED = 50;

    explicit IsoMovableEntity(std::string cacheKey = {});
    ~IsoMovableEntity() override;

    int isoMovableObjectId() const { return movableId_; }

    const std::string& action() const { return action_; }
    const std::string& oldAction() const { return oldAction_; }
    // A new action puts up its symbol. Throws std::logic_error once the
    // animation is gone (after dispose).
    void setAction(const std::string& a);
    // Only a different facing is stored, announced and shown.
    void setDirection(const std::string& d) override;
    // Stores both silently; the symbol is rebuilt when either changed (or
    // when forced), else the animation plays on.
    void setActionAndDirection(const std::string& a, const std::string& d, bool force = false);
    // The facing that has art: the first "E" read as "W".
    std::string virtualDirection() const;

    // Worked out again whenever it stands on another tile than last time.
    std::vector<std::shared_ptr<IsoMapEntity>> getObjectsAboveInScene() override;
    void clearCacheForObjectsAboveInScene() override;

    // Ends the step, forgets the path, takes its tile again, sends STOP.
    virtual void stop();
    std::vector<int> path() const { return path_; }
    Tile* pathGoal() const { return pathGoal_; }
    IsoAction* animation() const { return animation_.get(); }

    virtual double speed() const { return DEFAULT_SPEED; }
    double screenHeight() const { return DEFAULT_SCREEN_HEIGHT; }
    double screenWidth() const { return DEFAULT_SCREEN_WIDTH; }
    // The file and symbol of the current action's art; subclasses name them.
    virtual std::string animationSwf() const;
    virtual std::string animationSymbolName() const;
    // Characters load their art ahead of the map's.
    virtual bool isCharacter() const { return false; }

    // --- reasons to hold a wander
    void setIsPathingStrategyPaused(bool v) { setReason(pathingPaused_, v); }
    void setIsContextMenuOpen(bool v) { setReason(contextMenuOpen_, v); }
    void setIsMouseOverMe(bool v) { setReason(mouseOverMe_, v); }
    void setIsPJMActive(bool v) { setReason(pjmActive_, v); }
    void setIsTutorialWait(bool v) { setReason(tutorialWait_, v); }
    bool isHeld() const { return held_; }
    bool isStandingInPlace() const { return standingInPlace_; }

    // --- wander control
    // Only while standing: starts a walk towards the tile when nothing else
    // holds it; true when it started.
    bool startMovingAround(Tile* tile);
    void stopMovingAround();
    void onMovingAroundStopped();
    virtual void startMovingTowardTile(Tile* tile);

    // The ready event: at once when the animation is ready, else when it
    // becomes ready. Load errors of the animation are passed on.
    ListenerHandle listenReady(Listener listener);

    // --- Tweenable: the world position "x", "y", "z"
    std::optional<double> tweenValue(std::string_view name) const override;
    bool setTweenValue(std::string_view name, double value) override;

    void dispose() override;
    int timesDisposed() const { return numTimesDisposed_; }

protected:
    // Takes ownership; the entity hears its ready and load error events.
    void setAnimation(std::shared_ptr<IsoAction> a);
    // The animation is ready: the entity sends its own ready event.
    virtual void onAnimationReady();
    // Takes the next tile of the walk; subclasses decide.
    virtual void nextMovement();
    // One step to (x, y): face it, take the position, tween there.
    void travelToGrid(int x, int y);
    virtual void doPause();
    virtual void doResume();
    // Ends the step's tween where it is.
    void haltMovement();

    std::vector<int> path_;
    Tile* pathGoal_ = nullptr;
    Tile* previousTile_ = nullptr;

private:
    // Where it stood when the objects above were last worked out.
    GridPoint aboveComputedAt_{-1, -1};
    void setReason(bool& reason, bool v);
    bool anyReason() const {
        return pathingPaused_ || contextMenuOpen_ || mouseOverMe_ || pjmActive_ || tutorialWait_;
    }
    void evaluatePause();
    void updateAnimation();
    void detachAnimation();

    int movableId_;
    std::string action_, oldAction_;
    std::shared_ptr<IsoAction> animation_;
    ListenerGroup animationHooks_;
    int numTimesDisposed_ = 0;
    bool pathingPaused_ = false, contextMenuOpen_ = false, mouseOverMe_ = false;
    bool pjmActive_ = false, tutorialWait_ = false;
    bool standingInPlace_ = true, held_ = true;
};

// The facing of a step by the signs of its grid differences; `current`
// when both are 0.
std::string facingOfStep(int dx, int dy, const std::string& current);

}  // namespace dvk::iso
