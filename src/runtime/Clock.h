#pragma once
// Time sources. Wall time is milliseconds since 1970 (UTC) with the device's
// time zone for local texts; monotonic time never jumps. Tests use the
// VirtualClock and advance it through the Scheduler.

#include <cstdint>

namespace dvk {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;        // wall clock, ms since 1970
    virtual double monotonicMs() const = 0;  // ms since an arbitrary start
    virtual bool isVirtual() const { return false; }
};

class SystemClock final : public Clock {
public:
    double nowMs() const override;
    double monotonicMs() const override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double startWallMs = 1767225600000.0)  // 2026-01-01T00:00:00Z
        : wallStart_(startWallMs) {}
    double nowMs() const override { return wallStart_ + elapsed_; }
    double monotonicMs() const override { return elapsed_; }
    bool isVirtual() const override { return true; }
    void advance(double ms) { elapsed_ += ms; }
    void setWall(double wallMs) { wallStart_ = wallMs - elapsed_; }

private:
    double wallStart_;
    double elapsed_ = 0;
};

}  // namespace dvk
