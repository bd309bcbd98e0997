#pragma once
// The effect kit's sample art: the sprite sheet "skill/fire.png" whose
// regions the sample atlas (assets/animation/texture_atlas.xml) names, the
// movie library "anim/skill_thunder.anim" (a clip of 12 numbered frames with
// labels on frames 5 and 9) and the effect sound "sound/fire_hit.wav".

#include <string>

namespace dvk::artgen {

// Writes the files below `dir`; false when it cannot.
bool writeEffectArt(const std::string& dir);

}  // namespace dvk::artgen
