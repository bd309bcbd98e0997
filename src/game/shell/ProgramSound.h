#pragma once
// The program's sound: the audio output (SDL's dummy driver when headless)
// and the sound manager over the local store, the load service and the
// interface effects of the art folder.

#include <string>

#include "game/control/preload/PreloadController.h"
#include "runtime/audio/SdlAudioMixer.h"
#include "sound/TavroSoundManager.h"

namespace dvk {

class IShareObjectManager;

class ProgramSound {
public:
    ProgramSound(bool headless, IShareObjectManager* store, std::string artFolder);
    ~ProgramSound();
    TavroSoundManager& manager() { return manager_; }
    PreloadController& preloader() { return preloader_; }
    // Starts the tick-paced preloading and preloads the home map's effects.
    void startupComplete();
    // At the program's end: the audio device is silenced, not played out.
    void leaveDeviceToExit() { mixer_.leaveDeviceToExit(); }

private:
    audio::AudioClipPtr embedded(const std::string& name);

    std::string embeddedFolder_;
    audio::SdlAudioMixer mixer_;
    TavroSoundManager manager_;
    PreloadController preloader_;
};

}  // namespace dvk
