#pragma once
// A walking character: walks to a tile along an A* path, recovers when it
// stands on or meets a tile it cannot walk on, fades the objects that hide
// it, idles when its wander is held and walks on when released.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "astar/AStar.h"
#include "iso/IsoMovableEntity.h"

namespace dvk::iso {

class IsoCharacter : public IsoMovableEntity {
public:
    static constexpr const char* CACHE_KEY_MALE = "Avatar";
    static constexpr const char* CACHE_KEY_FEMALE = "Female_Avatar";

    explicit IsoCharacter(std::string cacheKey = {});
    ~IsoCharacter() override;

    // Walks to the tile (x, y) of the map. Refused (logged) off a map, or
    // from or to a position outside it.
    void walkToGrid(int x, int y);
    // "Idle", then the movable stop (STOP sent).
    void stop() override;
    void startMovingTowardTile(Tile* tile) override;

    const std::optional<std::string>& resumeDirection() const { return resumeDirection_; }
    double speed() const override { return speed_; }
    bool isCharacter() const override { return true; }
    bool isWalkable() const override { return true; }
    bool isBuildable() const override { return false; }
    bool isDrivable() const override { return false; }
    // The entities faded because they hide the character.
    std::size_t fadedCount() const { return faded_.size(); }

    int objectId() const { return objectId_; }
    std::string toString() const override;
    void dispose() override;

protected:
    void onAddedToMap() override;
    void nextMovement() override;
    void doPause() override;
    void doResume() override;

    double speed_ = DEFAULT_SPEED;

private:
    void calculateNextMovement(bool retry);
    // Takes tiles off the path's end until one is walkable; none when the
    // last one taken is not.
    Tile* findNextWalkableTile(std::vector<int>& path) const;
    void fadeHidingObjects();
    void unfade();
    std::string areaId() const;

    int objectId_;
    std::optional<std::string> resumeDirection_;
    std::unique_ptr<astar::AStar> pathFinder_;
    std::vector<std::weak_ptr<DisplayObject>> faded_;
};

}  // namespace dvk::iso
