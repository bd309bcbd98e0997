/*
 * Keeps a volume for each sound group in memory and writes changes to the store, where a saved
 * value wins over a default. A group has to be registered by setDefaultGroupVolume or initialize
 * before setGroupVolume can change it, and setGroupVolume is ignored until initialize has run.
 * Without a store, reads find nothing and saves are dropped.
 */
#include "game/LocalSoundManager.h"

#include <algorithm>
#include <cmath>

#include "game/util/GameLog.h"
#include "so/IShareObjectManager.h"

namespace dvk {

namespace {
double clamp01(double v) {
    // NaN is caught first because clamp would let it through.
    return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
}
}  // namespace

LocalSoundManager::LocalSoundManager(IShareObjectManager* store) : store_(store) {
    if (auto g = readNumber(GLOBAL_VOLUME)) {
        global_ = *g;
    } else {
        save(GLOBAL_VOLUME, 1);
    }
}

std::optional<double> LocalSoundManager::readNumber(const std::string& key) const {
    if (!store_) return std::nullopt;
    Value v = store_->get(key);
    if (!v.isNumber()) return std::nullopt;
    double d = v.toNumber();
    // NaN counts as nothing saved, so callers fall back to their default.
    if (std::isnan(d)) return std::nullopt;
    return d;
}

void LocalSoundManager::save(const std::string& key, double v) {
    if (store_) store_->add(key, v);
}

void LocalSoundManager::setDefaultGroupVolume(const std::string& group, double level) {
    // The first registration wins. A saved 0.3 then beats a level of 0.8 and is written back.
    if (groups_.count(group)) return;
    double v = savedGroupVolume(group).value_or(level);
    groups_[group] = v;
    save(getGroupVolumeSaveKey(group), v);
}

void LocalSoundManager::initialize(const SoundFxTable& effects) {
    effects_ = effects;
    if (!groups_.count(MUSIC_GROUP))
        groups_[MUSIC_GROUP] = savedGroupVolume(MUSIC_GROUP).value_or(1);
    initialized_ = true;
}

void LocalSoundManager::setGroupVolume(const std::string& group, double volume, bool persist) {
    if (!initialized_) return;
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    // A volume of 1.4 is kept, and saved, as 1.
    it->second = clamp01(volume);
    if (persist) save(getGroupVolumeSaveKey(group), it->second);
}

std::optional<double> LocalSoundManager::groupVolume(const std::string& group) const {
    auto it = groups_.find(group);
    if (it == groups_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> LocalSoundManager::savedGroupVolume(const std::string& group) const {
    return readNumber(getGroupVolumeSaveKey(group));
}

void LocalSoundManager::playMusic(const std::string& name, const std::string& url) {
    music_ = name;
    GameLog::print("sound: music ", name, " from ", url, " at volume ",
                   groupVolume(MUSIC_GROUP).value_or(0));
}

}  // namespace dvk
