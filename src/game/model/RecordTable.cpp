/*
 * Files row pointers under text keys for every record class, without knowing or owning the rows.
 * put makes room, probes for the key's slot and fills it. The control bytes, slots, long-key
 * buffer and count describe one state, so copying, moving and clearing treat them together.
 */
#include "game/model/RecordTable.h"

#include <utility>

namespace dvk {

// Only the filed slots are copied: the free ones were never written.
RecordSlots::RecordSlots(const RecordSlots& other)
    : control_(other.control_),
      slots_(other.slots_.size()),
      keys_(other.keys_),
      count_(other.count_) {
    for (std::size_t i = 0; i < control_.size(); ++i)
        if (control_[i] != 0) slots_[i] = other.slots_[i];
}

RecordSlots& RecordSlots::operator=(const RecordSlots& other) {
    // The copy is finished before anything here is replaced, so a failed allocation leaves this
    // index as it was.
    if (this != &other) *this = RecordSlots(other);
    return *this;
}

RecordSlots& RecordSlots::operator=(RecordSlots&& other) noexcept {
    if (this != &other) {
        control_ = std::move(other.control_);
        slots_ = std::move(other.slots_);
        keys_ = std::move(other.keys_);
        count_ = other.count_;
        // Without this the old count would outlive the emptied arrays, and find would probe a
        // control array of size zero.
        other.clear();
    }
    return *this;
}

void RecordSlots::put(std::string_view key, const void* row) {
    // Growth comes before the probe, which needs a free slot to stop at and whose result a rehash
    // would invalidate. With 16 slots and 8 keys, 18 > 16 gives 32 slots, even if the key is
    // already filed.
    if ((count_ + 1) * 2 > control_.size()) grow((count_ + 1) * 2);
    std::uint32_t hash = hashOf(key);
    std::size_t i = slotOf(key, hash);
    Slot& slot = slots_[i];
    if (control_[i] == 0) {
        control_[i] = controlOf(hash);
        slot.hash = hash;
        slot.keyLength = static_cast<std::uint32_t>(key.size());
        if (key.size() <= kInKey) {
            Words w = wordsOf(key);
            slot.key[0] = w.first;
            slot.key[1] = w.second;
        } else {
            // An offset, since appending may move the buffer.
            slot.keyAt = static_cast<std::uint32_t>(keys_.size());
            keys_.append(key);
        }
        ++count_;
    }
    slot.row = row;
}

void RecordSlots::reserve(std::size_t rows) {
    if ((count_ + rows) * 2 > control_.size()) grow((count_ + rows) * 2);
}

void RecordSlots::clear() {
    control_.clear();
    slots_.clear();
    keys_.clear();
    count_ = 0;
}

void RecordSlots::grow(std::size_t atLeast) {
    std::size_t size = 16;
    while (size < atLeast) size *= 2;
    std::vector<std::uint8_t> oldControl =
        std::exchange(control_, std::vector<std::uint8_t>(size, 0));
    auto oldSlots = std::exchange(slots_, std::vector<Slot, Uncleared<Slot>>(size));
    for (std::size_t j = 0; j < oldControl.size(); ++j) {
        if (oldControl[j] == 0) continue;
        const Slot& slot = oldSlots[j];
        // The stored hash is enough to refile: the keys are distinct, and long ones stay where
        // they are in keys_.
        std::size_t i = static_cast<std::size_t>(slot.hash) & (size - 1);
        while (control_[i] != 0) i = (i + 1) & (size - 1);
        control_[i] = oldControl[j];
        slots_[i] = slot;
    }
}

}  // namespace dvk
