/*
 * Ties the mixer, the sound manager and the preloader together: the manager asks back here for
 * embedded sounds by name, and the mixer gets a deferred read of the matching file. The home map's
 * effects are queued for preloading once start-up completes.
 */
#include "game/shell/ProgramSound.h"

#include <fstream>
#include <iterator>

#include "game/control/GameLoop.h"
#include "game/util/sound/GameSoundsForHome.h"
#include "net/loader/TavroLoadService.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {

ProgramSound::ProgramSound(bool headless, IShareObjectManager* store, std::string artFolder)
    : embeddedFolder_(std::move(artFolder) + "/embedded/"),
      mixer_(Runtime::loop(), audio::SdlAudioOptions{headless}),
      manager_(mixer_, store, TavroLoadService::getInstance(),
               [this](const std::string& name) { return embedded(name); }),
      preloader_(GameLoop::getInstance(), TavroLoadService::getInstance(), manager_) {}

ProgramSound::~ProgramSound() {
    // Stopped while manager_ and mixer_, which the preloader was built on, are still alive.
    preloader_.stop();
}

void ProgramSound::startupComplete() {
    if (preloader_.started()) return;
    preloader_.start();
    preloader_.preLoadSoundData(GameSoundsForHome::HOMETOWN_SOUNDS_TO_PRELOAD());
}

audio::AudioClipPtr ProgramSound::embedded(const std::string& name) {
    // With the art folder "art", the name "click" gives "art/embedded/click.wav".
    const std::string path = embeddedFolder_ + name + ".wav";
    // read and decoded when first played: the start-up does not wait for them
    return mixer_.decodeWhenUsed(
        [path] {
            std::ifstream in(path, std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
            // A read error gives no bytes rather than a cut-off file; a file that cannot be opened
            // also ends up empty.
            if (in.bad()) bytes.clear();
            return bytes;
        },
        "sound: embedded sound " + path);
}

}  // namespace dvk
