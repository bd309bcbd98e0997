#include "game/shell/HomeMapView.h"

#include <cmath>
#include <sstream>

#include "runtime/Log.h"

namespace dvk {

HomeMapView::HomeMapView(double width, double height)
    : stage_(std::make_shared<GameIsoStage>(width, height)) {}

void HomeMapView::ensureCamera(const std::string& zoomLevels) {
    if (!camera_)
        camera_ = std::make_unique<CameraController>(*stage_, parseZoomLevels(zoomLevels));
}

std::vector<double> parseZoomLevels(const std::string& text) {
    std::vector<double> out;
    std::stringstream in(text);
    std::string item;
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
