#pragma once
// The home map as the program shows it: the game's iso stage, the layout of
// the built-in home, the player's objects on it, and the camera (drag to
// pan, wheel to zoom).

#include <functional>
#include <memory>
#include <string>

#include "game/control/area/CameraController.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/HomeMapLayout.h"
#include "game/view/iso/map/PlayerMapObjects.h"

namespace dvk {

class HomeMapView {
public:
    HomeMapView(double width, double height);

    const std::shared_ptr<GameIsoStage>& stage() const { return stage_; }
    // Lays out the built-in home; `zoomLevels` is the setting's text
    // ("0.5,0.75,1"), read once for the camera.
    void layoutHome(const std::string& zoomLevels, std::function<void(bool)> done);
    void clear() {
        objects_.clear();
        layout_.clearManagersAndMap();
    }
    // Makes the views of the player's objects (once the map is laid out).
    void createObjects(Player& player) { objects_.create(player); }
    const PlayerMapObjects& objects() const { return objects_; }
    PlayerMapObjects& objects() { return objects_; }
    bool isDragging() const { return camera_ && camera_->isDragging(); }

private:
    std::shared_ptr<GameIsoStage> stage_;
    HomeMapLayout layout_;
    PlayerMapObjects objects_;
    std::unique_ptr<CameraController> camera_;
};

// The zoom steps of the setting's text; bad entries are left out and logged.
std::vector<double> parseZoomLevels(const std::string& text);

}  // namespace dvk
