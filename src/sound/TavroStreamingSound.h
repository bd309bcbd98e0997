#pragma once
// A sound item over a file fetched through the load service; it plays (when
// it autoplays) once the whole file has arrived and been decoded. A security
// error of the fetch counts as a load error. A file that does not decode is
// logged with its address and completes without sound data.

#include "net/loader/ITavroLoadService.h"
#include "sound/TavroEmbeddedSound.h"

namespace dvk {

class TavroStreamingSound : public TavroEmbeddedSound {
public:
    TavroStreamingSound(SoundChannels& channels, ITavroLoadService& loader, std::string id,
                        std::string url, bool autoPlay = true, int loop = audio::kEndless,
                        double bufferMs = 3000);
    ~TavroStreamingSound() override;

    void load();
    const std::string& url() const { return url_; }
    bool streaming() const override { return true; }

private:
    void finished(Event& e);
    void failed(Event& e);
    void unhook();

    ITavroLoadService& loader_;
    std::string url_;
    double bufferMs_;
    LoadItemPtr item_;
    ListenerGroup listeners_;
};

}  // namespace dvk
