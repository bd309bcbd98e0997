#pragma once
// Where the rising and floating texts of one run go: the root's tooltip
// layer (floating tooltips put themselves there), the home map's iso stage
// (whose pan and zoom they follow) and the logical stage size (the screen
// projection of a map point is centred on it). Whoever builds the root and
// the iso stage sets them; until then a floating tooltip stays off screen
// and follows nothing.

#include <memory>

#include "game/util/Singleton.h"
#include "iso/IsoStage.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class FloatingTextLayers : public Singleton<FloatingTextLayers> {
public:
    static constexpr const char* kClassName = "dvk::FloatingTextLayers";
    explicit FloatingTextLayers(Guard g) : Singleton(g) {}

    std::weak_ptr<DisplayContainer> tooltipLayer;
    std::weak_ptr<iso::IsoStage> isoStage;
    double stageWidth = 1024, stageHeight = 768;
};

}  // namespace dvk
