#pragma once
// The home stage's zoom as the HUD keeps it, for the overlays that change
// with it (the status plates hide at the smallest factor).

namespace dvk {

class IHudZoom {
public:
    virtual ~IHudZoom() = default;
    virtual double curZoomValue() const = 0;
    virtual double minZoom() const = 0;
    virtual double maxZoom() const = 0;
    bool atMinZoom() const { return curZoomValue() == minZoom(); }
};

}  // namespace dvk
