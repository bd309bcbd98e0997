#pragma once
// The map of one campaign region: the region's picture (stopped on its
// first frame, drawn once into a cached surface) in a layer that the
// player drags within the stage, its islands by status with the arrow over
// the current one, region 1's home marker, and the HUD's previous and next
// buttons for the neighbouring regions. The manager builds each region's
// map once and shows, hides and switches them; the map is a container of
// the PVE map layer, so queued popups open above it.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/view/popup/pvemap/PveMapHost.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct Island;
struct PveWorldMap;
class ArrowTooltip;
class HomeIsland;
class IslandUI;

class PVEMapPopup : public DisplayContainer {
public:
    static constexpr const char* ARROW_ART = "PveAttacking";

    // Builds the region's map; a region without art gets an empty picture
    // (logged) so that the HUD's buttons still lead on.
    static std::shared_ptr<PVEMapPopup> create(const PveWorldMap& region, const PveMapHost& host);
    ~PVEMapPopup() override;

    const PveWorldMap& pveWorldMap() const { return region_; }
    const ClipPtr& currentlyMC() const { return picture_; }
    // What a drag moves: the picture with the arrow above it.
    const SpritePtr& dragLayer() const { return content_; }
    // The centred place on an axis where the picture is smaller than the
    // stage, else -1.
    double initialX() const { return initialX_; }
    double initialY() const { return initialY_; }
    const std::map<std::string, std::unique_ptr<IslandUI>>& islandDic() const { return islandDic_; }
    IslandUI* islandUI(const std::string& islandId) const;
    const std::shared_ptr<ArrowTooltip>& arrow() const { return arrow_; }
    bool arrowShown() const;
    const IslandUI* currentIsland() const { return currentIsland_; }
    const HomeIsland* homeIsland() const { return home_.get(); }
    const Island* selectedIsland() const { return island_; }
    bool active() const { return active_; }

    void activate();
    void deactivate();
    void refreshButtons();
    void onPrev();
    void onNext();
    void next();
    void showArrow(const ClipPtr& clip, IslandUI& island);
    void hideArrowState();
    void showArrowState();
    void startBattleImedetiley(const Island& island);
    void startFight(bool replay = false);
    // The manager hides and shows region maps; closing does nothing.
    void close() {}
    // Stops every listener and timer (the run ends).
    void dispose();

    // What the islands call: the tutorial registry, and the swap of an
    // island's clip for its status look (the "island:" name follows it).
    void registerNamed(const std::string& name, const DisplayObjectPtr& object) const;
    void replaceIslandClip(const ClipPtr& old, const ClipPtr& look, const Island& island);

    PVEMapPopup(const PveWorldMap& region, PveMapHost host);

private:
    const PveWorldMap& region_;
    PveMapHost host_;
    SpritePtr content_;
    ClipPtr picture_;
    double initialX_ = -1, initialY_ = -1;
    std::map<std::string, std::unique_ptr<IslandUI>> islandDic_;
    std::unique_ptr<HomeIsland> home_;
    std::shared_ptr<ArrowTooltip> arrow_;
    IslandUI* currentIsland_ = nullptr;
    bool arrowState_ = false;
    bool arrowShown_ = false;
    bool waitingForEmptyQueue_ = false;
    bool active_ = false;
    const Island* island_ = nullptr;

    // Dragging.
    bool pressed_ = false;
    Point last_;
    ListenerHandle press_;
    ListenerGroup dragListeners_;
    // The popup queue around the arrow.
    ListenerHandle popupOpen_, queueEmpty_;

    void build();
    void buildIslands();
    void onPress(const Point& stagePoint);
    void onMove(const Point& stagePoint);
    void endDrag();
    void setArrowVisible(bool on);
    void onPopupOpened();
    Point toLayer(const Point& stagePoint) const;
};

using PVEMapPopupPtr = std::shared_ptr<PVEMapPopup>;

}  // namespace dvk
