/*
 * Turns repeat counts into extra loops, so 3 becomes 2.
 */
#include "runtime/audio/AudioMixer.h"

namespace dvk::audio {

int mixerLoops(int repeats) {
    if (repeats >= kEndless) return -1;
    if (repeats <= 1) return 0;
    return repeats - 1;
}

}  // namespace dvk::audio
