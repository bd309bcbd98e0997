#pragma once
// The options of one effect animation, read from an `Animation` element of
// the effect settings document by attribute name. `loop` and
// `unlock_level` are kept but not read: loops come from the play call.

#include <cstdint>
#include <string>

#include "runtime/FieldTable.h"

namespace dvk {

struct AnimationOptions {
    static constexpr const char* kClassName = "AnimationOptions";

    std::int32_t loop = 0;
    std::string base_cache_key;
    std::string type;
    std::string id;
    std::string name;
    std::string sound;
    std::int32_t offset_x = 0;
    std::int32_t offset_y = 0;
    std::int32_t usefor = 0;
    std::int32_t unlock_level = 0;

    virtual ~AnimationOptions() = default;
    static const FieldTable<AnimationOptions>& fields();
};

// A sprite-sheet effect. The four numbers are kept but not read: frames and
// sizes come from the atlas index, and frames advance one per display frame.
struct SpriteSheetAnimationOptions : AnimationOptions {
    static constexpr const char* kClassName = "SpriteSheetAnimationOptions";

    double numFrames = 0;
    double frameWidth = 0;
    double frameHeight = 0;
    double fps = 30;

    static const FieldTable<SpriteSheetAnimationOptions>& fields();
};

// An effect rasterised from an asset movie.
struct MovieClipAnimationOptions : AnimationOptions {
    static constexpr const char* kClassName = "MovieClipAnimationOptions";

    MovieClipAnimationOptions() { type = "movieclip"; }
    static const FieldTable<MovieClipAnimationOptions>& fields();
};

}  // namespace dvk
