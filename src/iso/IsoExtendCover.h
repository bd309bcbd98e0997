#pragma once
// The cover of one block of the player's home that is not bought yet. It
// lies on the overlay layer at the block's top corner. Pointing at it shows
// the block frame and the shared info panel (and fades the block's paired
// ExpansionCover); a click (press and release less than 5 stage pixels
// apart) opens the expansion offer, whose purchase removes the cover.
//
// dispose() unhooks every listener, the stage's release listener too, so a
// disposed cover neither opens the offer nor sends anything.

#include <memory>

#include "iso/GridPoint.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Geometry.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk {
class MouseEvent;
class TextField;
}  // namespace dvk

namespace dvk::iso {

class ILandCoverMap;
class IsoExpansionCover;

class IsoExtendCover : public IsoSprite, public EventDispatcher {
public:
    // Make it with std::make_shared; `map` outlives the cover.
    explicit IsoExtendCover(ILandCoverMap* map);
    ~IsoExtendCover() override;

    // The info panel shared by all block covers, made on first request;
    // its "ExpansionText" field.
    static std::shared_ptr<IsoSprite> getExpansionInfo();
    static std::shared_ptr<TextField> getExpansionInfoText();
    // The block cover under the pointer, or none.
    static std::shared_ptr<IsoExtendCover> currentIsoExtedCover();

    void showExpasionInfo();
    void showRightNow() { showExpasionInfo(); }
    void hideExpansionInfo();
    void setStatus(int status) { status_ = status; }
    int status() const { return status_; }
    bool checkGridPointInMyArea(const GridPoint& point) const;
    void dispose();
    bool disposed() const { return disposed_; }

    // Run by the expansion offer once the block was bought.
    void onExpansionBought();

    // The picture that takes the pointer; none after dispose.
    const DisplayObjectPtr& coverBitmap() const { return coverBitmap_; }
    // The block's corner tile; (-1, -1) until the map sets it.
    GridPoint gridPoint;
    // The block's ExpansionCover, faded while the info shows.
    std::shared_ptr<IsoExpansionCover> relationExpansinoCover;
    // -1 until the info first shows; then 0 when the block touches bought
    // land, 1 when it does not.
    int expansionInfoType = -1;

protected:
    GridPoint getGridPointFromMouseEvent(const MouseEvent& e) const;

private:
    void onOver();
    void onOut();
    void onDown(const MouseEvent& e);
    void onRelease(const MouseEvent& e);
    void forgetCurrent();
    std::shared_ptr<IsoExtendCover> self();

    ILandCoverMap* map_;
    DisplayObjectPtr coverBitmap_;
    int status_ = 0;
    bool disposed_ = false;
    Point downObject_;
    ListenerGroup pointer_;
    ListenerHandle release_;
};

}  // namespace dvk::iso
