#pragma once
// Sounds that share one volume. Setting the volume fades streamed members
// to it over a second and gives every other member it at once.

#include <string>
#include <vector>

#include "sound/ITavroSoundItem.h"

namespace dvk {

class TavroSoundGroup {
public:
    explicit TavroSoundGroup(std::string id) : id_(std::move(id)) {}

    void add(const SoundItemPtr& item) { items_.push_back(item); }
    // Removes the first occurrence.
    bool remove(const SoundItemPtr& item);
    bool contains(const SoundItemPtr& item) const;
    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }
    bool isEmpty() const { return items_.empty(); }
    const std::string& id() const { return id_; }
    const std::vector<SoundItemPtr>& items() const { return items_; }

    double volume() const { return volume_; }
    void setVolume(double v);

private:
    std::string id_;
    double volume_ = 1;
    std::vector<SoundItemPtr> items_;
};

}  // namespace dvk
