#pragma once
// The older one-region screen, which nothing creates: a content container
// holding the region's picture with its "mapInfo" text, no islands, and the
// way home.

#include <map>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

struct PveWorldMap;
class IslandUI;

class PVEMapsScreen : public DisplayContainer {
public:
    explicit PVEMapsScreen(const PveWorldMap& region);
    const SpritePtr& content() const { return content_; }
    const ClipPtr& picture() const { return picture_; }
    // Builds no islands, so hovering and next() act on nothing.
    std::size_t islandCount() const { return islands_.size(); }
    void next() {}
    // Forgets the hovered island, goes home and closes currentlyPopup.
    void exitPVEMapScreen();

private:
    SpritePtr content_;
    ClipPtr picture_;
    std::map<std::string, IslandUI*> islands_;
    IslandUI* hovered_ = nullptr;
};

}  // namespace dvk
