#pragma once
// One formation choice slot of the pre-battle popup over its art part:
// pointed at a formation of the shown choice page (`setMapId`), it shows the
// formation's picture once the player's level has unlocked it, the marker
// on the formations that unlock next, and the selection frame on the
// formation the grid shows. A click on an unlocked formation asks the
// holder to show it.

#include <cstdint>
#include <memory>

#include "game/view/components/IDisposable.h"
#include "game/view/components/shared/Image.h"
#include "runtime/display/Clip.h"

namespace dvk {

struct ZhenXing;
class MapGridCeil;

class IMapGridCeilHolder {
public:
    virtual ~IMapGridCeilHolder() = default;
    virtual void choiceClicked(std::int32_t formationId) = 0;
};

// What the slots of one run share: the slot with the selection frame, the
// formation it selects and the unlock level the popup's tip names.
struct MapGridShared {
    MapGridCeil* lastMapGridCeil = nullptr;
    std::int32_t selectedId = 0;
    std::int32_t nextUnlockLevel = 0;
};

class MapGridCeil : public IDisposable {
public:
    MapGridCeil(ClipPtr skin, std::int32_t formationId, MapGridShared& shared,
                IMapGridCeilHolder& holder);
    ~MapGridCeil() override;
    MapGridCeil(const MapGridCeil&) = delete;
    MapGridCeil& operator=(const MapGridCeil&) = delete;

    void setMapId(std::int32_t formationId);
    const ZhenXing* mapObj() const { return mapObj_; }
    void update();
    void OnSleceted();
    std::int32_t getNextUnlockLevel() const { return shared_.nextUnlockLevel; }
    bool unlocked() const;
    const ClipPtr& skin() const { return skin_; }
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const std::shared_ptr<Image>& frame() const { return frame_; }
    const std::shared_ptr<Image>& marker() const { return marker_; }
    void dispose() override {}

private:
    void onClick();

    ClipPtr skin_;
    MapGridShared& shared_;
    IMapGridCeilHolder& holder_;
    const ZhenXing* mapObj_ = nullptr;
    std::shared_ptr<Image> picture_, frame_, marker_;
    ListenerHandle click_;
};

}  // namespace dvk
