/*
 * Sorts a scene's children by one number per object, so that those with smaller keys come first,
 * and times each call. The timings go into statistics shared by all renderers, which are logged
 * every hundred renders. The totals start over after each log line, the figures per kind after a
 * period of thirty seconds.
 */
#include "iso/IsoSquareRenderer.h"

#include <cmath>
#include <string>

#include "iso/IsoMapEntity.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Log.h"
#include "runtime/iso/IsoScene.h"

namespace dvk::iso {

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point kProgramStart = Clock::now();

// Cuts to five characters without rounding: 12.345678 gives "12.34". With no time elapsed it gives
// zero instead of dividing.
std::string percent(double ms, double since) {
    std::string s = std::to_string(since > 0 ? 100 * ms / since : 0);
    return s.substr(0, 5);
}
}  // namespace

IsoSquareRenderer::Stats& IsoSquareRenderer::stats() {
    static Stats s;
    return s;
}

IsoSquareRenderer::IsoSquareRenderer() : periodStart_(Clock::now()) {}

double IsoSquareRenderer::depthKey(const IsoDisplayObject& child) {
    const auto* e = dynamic_cast<const IsoMapEntity*>(&child);
    // Other objects have no grid position or grid size, so the tile under their world position is
    // the whole key.
    if (!e) {
        const double t = IsoStageConstants::TILE_SIZE;
        return std::floor(child.x() / t) + std::floor(child.y() / t);
    }
    double gx = e->gridX(), gy = e->gridY();
    // While being moved, an entity is sorted by where it is drawn: with tiles of 32, a world x of
    // 100 counts as column 3.
    if (e->isBeingMoved()) {
        gx = std::floor(e->x() / IsoStageConstants::TILE_SIZE);
        gy = std::floor(e->y() / IsoStageConstants::TILE_SIZE);
    }
    // Half the footprint stands for the entity's middle. A 2 by 2 entity at (4, 5) gets 11 and
    // sorts before a 1 by 1 at (5, 6) with 12. Dividing by 2.0 keeps the half of a 1 by 2
    // footprint.
    return gx + gy + (e->gridWidth() + e->gridLength()) / 2.0;
}

void IsoSquareRenderer::optimizedRenderScene(IsoScene& scene, bool full) {
    const auto began = Clock::now();
    if (full)
        scene.sortChildren([](const IsoDisplayObject& a, const IsoDisplayObject& b) {
            return depthKey(a) < depthKey(b);
        });
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    Stats& s = stats();
    // Moving assets always report work, so a render that is not full is partial.
    if (full) {
        s.fullMs += ms;
        ++s.full;
    } else {
        s.partialMs += ms;
        ++s.partial;
    }
    s.totalMs += ms;
    ++s.total;
    if (s.total % 100 == 0) {
        const double since =
            std::chrono::duration<double, std::milli>(Clock::now() - kProgramStart).count();
        log::debug("T = " + std::to_string(s.totalMs) + ": " + std::to_string(s.total) +
                   " total = " + percent(s.totalMs, since) + "% spent iso rendering (" +
                   std::to_string(s.fast) + " fast = " + percent(s.fastMs, since) + "%, " +
                   std::to_string(s.partial) + " partial = " + percent(s.partialMs, since) + "%, " +
                   std::to_string(s.full) + " full = " + percent(s.fullMs, since) + "%)");
        s.totalMs = 0;
        s.total = 0;
    }
    if (Clock::now() - periodStart_ > std::chrono::milliseconds(30000)) {
        s.fullMs = s.partialMs = s.fastMs = 0;
        s.full = s.partial = s.fast = 0;
        periodStart_ = Clock::now();
    }
}

}  // namespace dvk::iso
