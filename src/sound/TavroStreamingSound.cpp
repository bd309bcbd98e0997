/*
 * Fetches a sound file through the load service, has the channels' mixer decode it and hands the
 * clip to the embedded-sound base. load() first drops what an earlier load left, then listens to a
 * new item and submits it. The outcome comes back to finished() or failed(), which stop listening
 * and send this object's own event.
 */
#include "sound/TavroStreamingSound.h"

#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadSound.h"
#include "runtime/Log.h"

namespace dvk {

TavroStreamingSound::TavroStreamingSound(SoundChannels& channels, ITavroLoadService& loader,
                                         std::string id, std::string url, bool autoPlay, int loop,
                                         double bufferMs)
    : TavroEmbeddedSound(channels, std::move(id), autoPlay, loop),
      loader_(loader),
      url_(std::move(url)),
      bufferMs_(bufferMs) {}

TavroStreamingSound::~TavroStreamingSound() {
    unhook();
}

// The listeners go before the item, so nothing its disposal sends comes back here. item_ is
// emptied before dispose() too, so a nested call finds nothing left to dispose.
void TavroStreamingSound::unhook() {
    listeners_.dispose();
    if (item_) {
        auto item = std::move(item_);
        item_.reset();
        item->dispose();
    }
}

void TavroStreamingSound::load() {
    unhook();
    auto item = std::make_shared<TavroLoadSound>(
        url_, TavroLoadPriorities::BACKGROUND_MUSIC_PRIORITY, SoundLoaderContext{bufferMs_, false});
    item_ = item;
    listeners_ += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this](Event& e) { finished(e); });
    listeners_ += item->listen(TavroLoadErrorEvent::LOAD_ERROR, [this](Event& e) { failed(e); });
    listeners_ +=
        item->listen(TavroLoadErrorEvent::LOAD_SECURITY_ERROR, [this](Event& e) { failed(e); });
    // Submitted last, so an outcome reported during this very call finds the listeners and item_
    // in place.
    loader_.load(item);
}

void TavroStreamingSound::finished(Event&) {
    listeners_.dispose();
    audio::AudioClipPtr clip;
    const LoadData& data = item_->data();
    if (data.sound && data.sound->bytes) {
        std::string error;
        clip = channels_.mixer().decode(*data.sound->bytes, error);
        if (!clip)
            log::error("sound: " + url_ + " does not decode (" + error + "); it plays nothing");
    } else {
        log::error("sound: " + url_ + " gave no sound file; it plays nothing");
    }
    // Handed over before the event goes out, so a watcher reacting to it comes after the clip, or
    // its absence, is settled.
    setSound(std::move(clip));
    dispatchEvent(TavroLoadEvent(TavroLoadEvent::LOAD_COMPLETE, url_, 1));
}

void TavroStreamingSound::failed(Event& e) {
    listeners_.dispose();
    std::string reason = "failed";
    if (auto* err = dynamic_cast<TavroLoadErrorEvent*>(&e)) reason = err->error;
    dispatchEvent(TavroLoadErrorEvent(TavroLoadErrorEvent::LOAD_ERROR, url_, 0, reason));
}

}  // namespace dvk
