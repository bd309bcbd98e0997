#pragma once
// The map zoom as the plates over buildings read it: the current zoom
// factor and the smallest one the player can choose. The HUD's zoom bar
// gives the real values; until one is set the source never reports the
// smallest factor, so plates always show their bubbles.

#include <memory>

#include "game/util/Singleton.h"

namespace dvk {

class ITownZoom {
public:
    virtual ~ITownZoom() = default;
    virtual double curZoomValue() const = 0;
    virtual double minZoom() const = 0;
};

class TownZoom : public Singleton<TownZoom> {
public:
    static constexpr const char* kClassName = "dvk::TownZoom";
    explicit TownZoom(Guard g) : Singleton(g) {}

    // The HUD sets its zoom here; none restores the default.
    void setSource(std::shared_ptr<ITownZoom> source) { source_ = std::move(source); }
    // True when the current factor equals the smallest one.
    bool atMinimum() const;

private:
    std::shared_ptr<ITownZoom> source_;
};

}  // namespace dvk
