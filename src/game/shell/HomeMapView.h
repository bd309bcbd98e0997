#pragma once
// The home map as the program shows it: the game's iso stage, which the game
// controller lays out and fills, mouse picking over it, and the camera (drag
// to pan, wheel to zoom), made when the first map starts.

#include <memory>
#include <string>
#include <vector>

#include "game/control/area/CameraController.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameIsoStage.h"

namespace dvk {

class HomeMapView {
public:
    HomeMapView(double width, double height);
    ~HomeMapView();

    const std::shared_ptr<GameIsoStage>& stage() const { return stage_; }
    // Makes the camera once; `zoomLevels` is the setting's text
    // ("0.5,0.75,1").
    void ensureCamera(const std::string& zoomLevels);
    bool isDragging() const { return camera_ && camera_->isDragging(); }
    // The camera exists once the first map started.
    CameraController* camera() const { return camera_.get(); }
    DisplayObjectMouseController& picking() const { return *picking_; }
    // Both follow the area state and the popups.
    void applyEnablingRules();
    // What panning and picking read of the popups, dialogs and loading.
    void setGates(const MapInputGates& gates);
    void setOverHud(bool over);

private:
    std::shared_ptr<GameIsoStage> stage_;
    std::unique_ptr<CameraController> camera_;
    std::unique_ptr<DisplayObjectMouseController> picking_;
};

// The zoom steps of the setting's text; bad entries are left out and logged.
std::vector<double> parseZoomLevels(const std::string& text);

}  // namespace dvk
