#pragma once
// The campaign's world overview: a popup as large as the stage showing the
// "WorldMap" picture, one clip per region. A press on a region (a pixel hit
// test over the entries in ascending region id) opens that region's map
// and closes the overview; the return button only closes it.

#include <memory>
#include <vector>

#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/pvemap/WorldMapUI.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class PVEWorldMapPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "WorldMap";
    static constexpr const char* RETURN_ART = "dvk.gameUI.ReturnButton";
    static constexpr int MAX_LABELS = 10;

    // The run's overview, built on first use; none (logged) when the art
    // has no "WorldMap".
    static std::shared_ptr<PVEWorldMapPopup> instance();
    static bool hasInstance();

    // The entry of a region id, or none.
    WorldMapUI* getWordMap(std::int32_t regionId);
    const std::vector<WorldMapUI>& entries() const { return entries_; }
    const WorldMapUI* lastOverMap() const { return lastOverMap_; }
    const ClipPtr& returnButton() const { return return_; }
    void refreshIcon();
    void close() { clickToClose(); }
    // A press at a stage point, as the picture hears it.
    void onPress(double stageX, double stageY);

protected:
    PVEWorldMapPopup(double w, double h);
    void finishConstruction() override;

private:
    std::vector<WorldMapUI> entries_;
    WorldMapUI* lastOverMap_ = nullptr;
    ClipPtr return_;
    ListenerHandle press_;
};

}  // namespace dvk
