#pragma once
// What a tween needs of its target: reading and writing named numbers.
// Display objects answer "x", "y", "alpha", "scaleX", ... and any property
// their classes define; other classes (a volume, a progress) implement it too.

#include <optional>
#include <string_view>

namespace dvk {

class Tweenable {
public:
    virtual ~Tweenable() = default;
    // The value of a named property, or nothing when the target lacks it.
    virtual std::optional<double> tweenValue(std::string_view name) const = 0;
    // Sets it; false when the target lacks it.
    virtual bool setTweenValue(std::string_view name, double value) = 0;
};

}  // namespace dvk
