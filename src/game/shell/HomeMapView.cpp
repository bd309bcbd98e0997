/*
 * Builds the iso stage and its mouse picking at once, and adds the camera later, when the text of
 * the zoom levels is at hand. Picking and camera follow the same input gates, over-HUD state and
 * enabling rules, so each setter passes its value to both. The camera may still be absent, which
 * is why calls on it are guarded.
 */
#include "game/shell/HomeMapView.h"

#include <cmath>
#include <sstream>

#include "game/control/area/PlayerBuildingManager.h"
#include "game/view/context/MapProgressBars.h"
#include "iso/GameWorldBackGround.h"
#include "runtime/Log.h"

namespace dvk {

HomeMapView::HomeMapView(double width, double height)
    : stage_(std::make_shared<GameIsoStage>(width, height)),
      picking_(std::make_unique<DisplayObjectMouseController>(*stage_)) {
    stage_->setProgressBarFactory(makeMapProgressBar);
    // No building state pass while the map is dragged.
    PlayerBuildingManager::getInstance().setDragging([this] { return isDragging(); });
    picking_->cameraDragging = [this] { return isDragging(); };
    // The expansion target's info takes its own clicks.
    stage_->onOverSpecialUI = [this](bool over) { picking_->isOverSpecialUI = over; };
}

HomeMapView::~HomeMapView() {
    // The callback holds this view's address, so it is taken out before the view goes.
    if (PlayerBuildingManager::hasInstance())
        PlayerBuildingManager::getInstance().setDragging(nullptr);
}

void HomeMapView::ensureCamera(const std::string& zoomLevels) {
    if (camera_) return;
    camera_ = std::make_unique<CameraController>(*stage_, parseZoomLevels(zoomLevels));
    // Gates set before the camera existed are kept in picking_, so the new camera starts from that
    // copy.
    camera_->gates = picking_->gates;
    // The grass reaches as far as the view can show at any zoom.
    std::weak_ptr<GameIsoStage> weak = stage_;
    camera_->coverArea = [weak](const Rect& area) {
        if (auto stage = weak.lock()) stage->gameMap().worldBackGround()->cover(area);
    };
    // Called once by hand, because the callback was set only after the camera was made.
    camera_->coverArea(camera_->visibleArea());
}

void HomeMapView::applyEnablingRules() {
    if (camera_) camera_->applyEnablingRule();
    picking_->applyEnablingRule();
}

void HomeMapView::setGates(const MapInputGates& gates) {
    picking_->gates = gates;
    if (camera_) camera_->gates = gates;
}

void HomeMapView::setOverHud(bool over) {
    if (camera_) camera_->setOverHud(over);
    picking_->setOverHud(over);
}

std::vector<double> parseZoomLevels(const std::string& text) {
    std::vector<double> out;
    std::stringstream in(text);
    std::string item;
    // For "0.5,abc,9,1" the result is 0.5 and 1: abc holds no number and 9 is above the limit of
    // 8. Empty text gives an empty list.
    while (std::getline(in, item, ',')) {
        char* end = nullptr;
        double v = std::strtod(item.c_str(), &end);
        if (end == item.c_str() || !std::isfinite(v) || v <= 0 || v > 8) {
            log::error("MAP_ZOOM_LEVELS: \"" + item + "\" is no zoom level; left out");
            continue;
        }
        out.push_back(v);
    }
    return out;
}

}  // namespace dvk
