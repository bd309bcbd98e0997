#pragma once
// The home map as the program shows it: the game's iso stage, the layout of
// the built-in home, and the camera (drag to pan, wheel to zoom).

#include <functional>
#include <memory>
#include <string>

#include "game/control/CameraController.h"
#include "game/control/GameIsoStage.h"
#include "game/control/HomeMapLayout.h"

namespace dvk {

class HomeMapView {
public:
    HomeMapView(double width, double height);

    const std::shared_ptr<GameIsoStage>& stage() const { return stage_; }
    // Lays out the built-in home; `zoomLevels` is the setting's text
    // ("0.5,0.75,1"), read once for the camera.
    void layoutHome(const std::string& zoomLevels, std::function<void(bool)> done);
    void clear() { layout_.clearManagersAndMap(); }

private:
    std::shared_ptr<GameIsoStage> stage_;
    HomeMapLayout layout_;
    std::unique_ptr<CameraController> camera_;
};

// The zoom steps of the setting's text; bad entries are left out and logged.
std::vector<double> parseZoomLevels(const std::string& text);

}  // namespace dvk
