#pragma once
// The game's iso stage: an optimised main layer, the home map, the forced
// per-frame update that runs while the home map is shown, the shared timed
// bars over objects being worked on, and the expansion target info.

#include <functional>
#include <memory>
#include <string>

#include "game/view/iso/IMapProgressBar.h"
#include "game/view/iso/map/GameMap.h"
#include "iso/IsoStage.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class GameIsoStage : public iso::IsoStage {
public:
    GameIsoStage(double width, double height);
    ~GameIsoStage() override;

    GameMap& gameMap() { return *map_; }
    // Starts and stops calling update(true) on every display frame; a
    // second start changes nothing.
    void startAreaRenderer();
    void stopAreaRenderer();
    bool areaRendererRunning() const { return frames_.active(); }

    // --- bars: one each for harvest, clearing and construction, re-targeted
    // by every request; a friend-help bar per run. Without a factory the
    // work is not shown and the callback runs at once.
    using Callback = std::function<void()>;
    void setProgressBarFactory(MapProgressBarFactory factory) { barFactory_ = std::move(factory); }
    void showHarvestProgressBar(iso::IsoMapEntity& target, Callback done = nullptr);
    void showClearProgressBar(iso::IsoMapEntity& target, Callback done = nullptr);
    void showConstructionProgressBar(iso::IsoMapEntity& target, Callback done = nullptr);
    void showHelpFriendProgressBar(iso::IsoMapEntity& target, Callback done,
                                   const std::string& helpType);
    // Ends a running friend-help bar without its callback: the map it
    // helped on is gone. The next help gets a bar of its own.
    void dropHelpFriendProgressBar();
    const MapProgressBarPtr& harvestBar() const { return harvestBar_; }
    const MapProgressBarPtr& clearBar() const { return clearBar_; }
    const MapProgressBarPtr& constructionBar() const { return constructionBar_; }
    const MapProgressBarPtr& helpFriendBar() const { return helpBar_; }

    // --- the expansion target info over an entity's tile
    iso::IsoSprite* getExpansionTargetInfo(const iso::IsoMapEntity& entity);
    void hideExpansionTargetInfo();
    bool expansionTargetInfoIsShowing = false;
    // Told when the pointer comes over the info's art and leaves it, so
    // that picking leaves the map alone meanwhile.
    std::function<void(bool over)> onOverSpecialUI;

protected:
    void onMapReady() override { IsoStage::onMapReady(); }

private:
    void showSharedBar(MapProgressBarKind kind, MapProgressBarPtr& bar, iso::IsoMapEntity& target,
                       Callback done);
    void putInOverlay(const MapProgressBarPtr& bar);

    std::unique_ptr<GameMap> map_;
    ListenerHandle ready_, frames_;
    MapProgressBarFactory barFactory_;
    MapProgressBarPtr harvestBar_, clearBar_, constructionBar_, helpBar_, finishedHelpBar_;
    // Counts the help bars; a bar's end is heard only while it is the
    // current one.
    int helpRun_ = 0;
    DisplayObjectPtr targetInfoArt_;
    std::shared_ptr<iso::IsoSprite> targetInfo_;
    ListenerHandle infoOver_, infoOut_;
};

}  // namespace dvk
