/*
 * Tracks sounds by id from loading to playable and keeps their volumes in line with the store.
 * Streams and preloads enter loading_, and their load events move them to playable_ or drop them;
 * embedded effects become playable directly in initialize(). Each sound also joins a group, found
 * again through groupOf_, whose volume is applied again before a replay. Items that finish while
 * still sending an event are parked in the retired lists and released by a later call.
 */
#include "sound/TavroSoundManager.h"

#include <algorithm>
#include <cmath>

#include "net/loader/TavroLoadEvent.h"
#include "runtime/Log.h"
#include "so/IShareObjectManager.h"
#include "sound/TavroSoundErrors.h"

namespace dvk {

TavroSoundManager::TavroSoundManager(audio::AudioMixer& mixer, IShareObjectManager* storage,
                                     ITavroLoadService& loader, EmbeddedSounds embedded)
    : channels_(mixer), store_(storage), loader_(loader), embedded_(std::move(embedded)) {
    // A stored volume replaces the member's default, and the result is written back, so the key
    // exists after the first start if the store accepts it.
    if (auto g = readNumber(GLOBAL_VOLUME)) global_ = *g;
    save(GLOBAL_VOLUME, global_);
}

TavroSoundManager::~TavroSoundManager() {
    // The listeners go first, so events sent while the preloads are disposed of do not call into a
    // manager that is being destroyed. Entries for streams have no preload.
    watching_.clear();
    for (auto& [id, entry] : loading_)
        if (entry.preload) entry.preload->dispose();
}

// Gives nullopt for a missing store, a value that is not a number and NaN, so callers need just
// one fallback.
std::optional<double> TavroSoundManager::readNumber(const std::string& key) const {
    if (!store_) return std::nullopt;
    Value v = store_->get(key);
    if (!v.isNumber()) return std::nullopt;
    double d = v.toNumber();
    if (std::isnan(d)) return std::nullopt;
    return d;
}

void TavroSoundManager::save(const std::string& key, double value) {
    if (store_ && !store_->add(key, value)) log::error("sound: could not store " + key);
}

// Cuts the query or fragment first, since it may contain slashes or dots, then takes the last path
// part without its last extension: "snd/hit.wav?v=1.2" gives "hit". A name without a dot stays
// whole.
std::string TavroSoundManager::effectIdOf(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string name = path.substr(path.find_last_of('/') + 1);
    auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

const TavroSoundGroup* TavroSoundManager::group(const std::string& id) const {
    auto it = groups_.find(id);
    return it == groups_.end() ? nullptr : it->second.get();
}

void TavroSoundManager::addToGroup(const SoundItemPtr& item, const std::string& group) {
    auto& g = groups_[group];
    if (!g) g = std::make_unique<TavroSoundGroup>(group);
    g->add(item);
    // Keyed by the raw address, so the entry must go when its item does; a new item at the same
    // address would otherwise inherit the group.
    groupOf_[item.get()] = group;
}

void TavroSoundManager::updateGroupVolume(const std::string& group, double volume, bool save) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    it->second->setVolume(volume);
    // The parameter hides the method of the same name, hence this->.
    if (save) this->save(getGroupVolumeSaveKey(group), volume);
}

void TavroSoundManager::setDefaultGroupVolume(const std::string& group, double level) {
    // A group that already exists keeps its volume, so this has to run before the first sound
    // joins it. A stored level wins over the one given here.
    if (groups_.count(group)) return;
    groups_[group] = std::make_unique<TavroSoundGroup>(group);
    updateGroupVolume(group, readNumber(getGroupVolumeSaveKey(group)).value_or(level));
}

void TavroSoundManager::initialize(const SoundFxTable& effects) {
    for (const auto& [id, name] : effects) {
        auto item = std::make_shared<TavroEmbeddedSound>(channels_, id, false, 0);
        audio::AudioClipPtr clip = embedded_ ? embedded_(name) : nullptr;
        if (!clip) log::error("sound: no embedded sound " + name + " for " + id);
        // An effect without a clip is registered all the same; playing it logs an error and
        // completes at once.
        item->setSound(std::move(clip));
        playable_[id] = item;
        addToGroup(item, MUSIC_GROUP);
    }
    initialized_ = true;
}

void TavroSoundManager::setGroupVolume(const std::string& group, double volume, bool save) {
    // Ignored until initialize() has run. After that, 1.7 becomes 1, -0.2 becomes 0 and NaN counts
    // as 0; a group that does not exist is left uncreated.
    if (!initialized_) return;
    updateGroupVolume(group, std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0), save);
}

std::optional<double> TavroSoundManager::groupVolume(const std::string& group) const {
    auto it = groups_.find(group);
    if (it == groups_.end()) return std::nullopt;
    return it->second->volume();
}

std::optional<double> TavroSoundManager::savedGroupVolume(const std::string& group) const {
    return readNumber(getGroupVolumeSaveKey(group));
}

// The stored level comes before the group's current one, so a volume set without saving gives way
// to an older stored level at the next reapplyGroupVolume(). A group with neither reads as 0,
// which is also the target a new stream in it would get.
double TavroSoundManager::getGroupVolume(const std::string& group) const {
    if (auto saved = savedGroupVolume(group)) return *saved;
    if (auto current = groupVolume(group)) return *current;
    return 0;
}

bool TavroSoundManager::isMusicOn() const {
    // Levels up to and including 0.01 count as off, so a slider left just above zero does not read
    // as on.
    return getGroupVolume(MUSIC_GROUP) > 0.01;
}

void TavroSoundManager::setGlobalVolume(double volume) {
    global_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
    // Reaches playable sounds only; one that is still loading keeps the target it was given.
    for (auto& [id, item] : playable_) item->fadeTo(global_, 1);
    save(GLOBAL_VOLUME, global_);
}

// Sets the volume of the item's whole group, not just of the item, so the other members follow as
// well. Nothing is written to the store on the normal path, because it calls the group directly.
void TavroSoundManager::reapplyGroupVolume(const SoundItemPtr& item) {
    auto it = groupOf_.find(item.get());
    if (it == groupOf_.end()) return;
    const std::string group = it->second;
    double v = getGroupVolume(group);
    if (std::isnan(v)) {
        updateGroupVolume(group, 1);
        return;
    }
    if (auto g = groups_.find(group); g != groups_.end()) g->second->setVolume(v);
}

SoundItemPtr TavroSoundManager::getSoundFX(const std::string& id) const {
    auto it = playable_.find(id);
    if (it != playable_.end()) return it->second;
    // Tells an effect that is still on its way from an unknown id; playSoundFX() catches both
    // errors and returns false.
    if (loading_.count(id)) throw TavroSoundFXStillLoadingError(id);
    throw TavroSoundFXNotFoundError(id);
}

bool TavroSoundManager::playSoundFX(const std::string& id) {
    // Drops items parked by earlier load events, which could not be released while they were still
    // dispatching.
    retired_.clear();
    retiredLoads_.clear();
    try {
        SoundItemPtr item = getSoundFX(id);
        reapplyGroupVolume(item);
        // The channel is not checked, so true means that the effect was found, not that it is
        // audible.
        item->play(0, 0);
    } catch (const std::exception& e) {
        log::info(std::string("play sound error::") + e.what());
        return false;
    }
    return true;
}

void TavroSoundManager::playMusic(const std::string& name, const std::string& url) {
    // music runs without end once started: a second start would overlap it
    if (isPlayable(name) || isLoading(name)) return;
    playStreamingSound(name, url);
}

std::shared_ptr<TavroStreamingSound> TavroSoundManager::playStreamingSound(const std::string& name,
                                                                           const std::string& url,
                                                                           const std::string& group,
                                                                           bool autoplay, int loop,
                                                                           double bufferMs) {
    retired_.clear();
    retiredLoads_.clear();
    // A known name is replayed from its existing item: url, group and autoplay are ignored, and
    // nullptr says that no new stream was made. An item without sound data is skipped.
    if (auto it = playable_.find(name); it != playable_.end()) {
        SoundItemPtr item = it->second;
        if (item->sound()) {
            reapplyGroupVolume(item);
            item->play(0, loop);  // overlaps a play still running
        }
        return nullptr;
    }
    auto item = std::make_shared<TavroStreamingSound>(channels_, loader_, name, url, autoplay, loop,
                                                      bufferMs);
    // Weak, because the item holds these handlers; a strong pointer would make it keep itself
    // alive.
    std::weak_ptr<TavroStreamingSound> weak = item;
    ListenerGroup& listeners = watching_[item.get()];
    listeners += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this, weak](Event&) {
        if (auto s = weak.lock()) streamFinished(s);
    });
    listeners += item->listen(TavroLoadErrorEvent::LOAD_ERROR, [this, weak](Event&) {
        if (auto s = weak.lock()) streamFailed(s);
    });
    // Set before the load, as playback may begin inside load() and should start at the group's
    // level.
    item->setTargetVolume(getGroupVolume(group));
    // in the group before the load: a cached file completes inside load()
    addToGroup(item, group);
    // Entered before load() for the same reason as the group: streamFinished() may run inside that
    // call, and an entry added afterwards would leave the name loading forever.
    loading_[name] = Loading{item, nullptr};
    log::info("sound: streaming " + name + " from " + url + " in " + group);
    item->load();
    return item;
}

void TavroSoundManager::streamFinished(const std::shared_ptr<TavroStreamingSound>& item) {
    watching_.erase(item.get());
    playable_[item->id()] = item;
    loading_.erase(item->id());
    // Checked with count() first, since operator[] would add an empty entry for an unknown item.
    std::string group = groupOf_.count(item.get()) ? groupOf_[item.get()] : "no group";
    log::info("sound: " + item->id() + (item->sound() ? " is playable" : " has no sound data") +
              "; playing on " + std::to_string(item->channels().size()) + " channel(s) in " +
              group + " at " + std::to_string(item->targetVolume()));
}

void TavroSoundManager::streamFailed(const std::shared_ptr<TavroStreamingSound>& item) {
    watching_.erase(item.get());
    retired_.push_back(item);  // it is still sending its error
    // Compares the item as well as the name, so a newer load under the same name keeps its entry.
    if (auto it = loading_.find(item->id()); it != loading_.end() && it->second.streamed == item)
        loading_.erase(it);
    if (auto g = groupOf_.find(item.get()); g != groupOf_.end()) {
        if (auto group = groups_.find(g->second); group != groups_.end())
            group->second->remove(item);
        groupOf_.erase(g);
    }
    log::error("sound: streaming " + item->id() + " from " + item->url() + " failed");
}

// Only watches the load and does not start it. The id comes from the file name, so two URLs with
// the same base name share one id and the later one takes over the loading entry.
void TavroSoundManager::monitorPreload(const LoadItemPtr& item) {
    retired_.clear();
    retiredLoads_.clear();
    if (!item) return;
    const std::string id = effectIdOf(item->url());
    std::weak_ptr<ITavroLoadItem> weak = item;
    ListenerGroup& listeners = watching_[item.get()];
    listeners += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this, weak, id](Event&) {
        if (auto i = weak.lock()) preloadFinished(i, id);
    });
    auto fail = [this, weak, id](Event&) {
        if (auto i = weak.lock()) preloadFailed(i, id);
    };
    listeners += item->listen(TavroLoadErrorEvent::LOAD_ERROR, fail);
    listeners += item->listen(TavroLoadErrorEvent::LOAD_SECURITY_ERROR, fail);
    loading_[id] = Loading{nullptr, item};
}

void TavroSoundManager::preloadFinished(const LoadItemPtr& item, const std::string& id) {
    watching_.erase(item.get());
    retiredLoads_.push_back(item);  // it is still sending its completion
    const std::string url = item->url();
    // Removed before decoding, so an effect whose data does not decode is reported as not found
    // rather than as still loading.
    if (auto it = loading_.find(id); it != loading_.end() && it->second.preload == item)
        loading_.erase(it);
    const LoadData& data = item->data();
    std::string error = "no sound file";
    audio::AudioClipPtr clip;
    // Without bytes the clip stays null and the message keeps its first text, "no sound file".
    if (data.sound && data.sound->bytes) clip = channels_.mixer().decode(*data.sound->bytes, error);
    if (!clip) {
        log::error("Failed to preload " + url + ": it does not decode (" + error + ")");
        return;
    }
    log::info("Preloaded " + url + " with id = " + id);
    auto sound = std::make_shared<TavroEmbeddedSound>(channels_, id, false, 0);
    sound->setSound(std::move(clip));
    playable_[id] = sound;
    // Joining does not set the volume; playSoundFX() applies the group's level before each play.
    addToGroup(sound, SOUND_FX_GROUP);
}

void TavroSoundManager::preloadFailed(const LoadItemPtr& item, const std::string& id) {
    watching_.erase(item.get());
    // Parked for the same reason as in preloadFinished(). No group needs cleaning up, because a
    // preload joins one only after it has decoded.
    retiredLoads_.push_back(item);
    log::error("Failed to preload " + item->url());
    if (auto it = loading_.find(id); it != loading_.end() && it->second.preload == item)
        loading_.erase(it);
}

}  // namespace dvk
