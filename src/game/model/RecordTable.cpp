#include "game/model/RecordTable.h"

namespace dvk {

void RecordSlots::put(std::string_view key, const void* row) {
    if ((count_ + 1) * 2 > slots_.size()) grow((count_ + 1) * 2);
    std::uint64_t hash = recordtable_detail::keyHash(key);
    Slot& slot = slots_[slotOf(key, hash)];
    if (!slot.used()) {
        slot.hash = hash;
        slot.keyAt = static_cast<std::uint32_t>(keys_.size());
        slot.keyLength = static_cast<std::uint32_t>(key.size());
        keys_.append(key);
        ++count_;
    }
    slot.row = row;
}

void RecordSlots::reserve(std::size_t rows) {
    if ((count_ + rows) * 2 > slots_.size()) grow((count_ + rows) * 2);
    keys_.reserve(keys_.size() + rows * 8);  // most keys are short ids
}

void RecordSlots::clear() {
    slots_.clear();
    keys_.clear();
    count_ = 0;
}

void RecordSlots::grow(std::size_t atLeast) {
    std::size_t size = 16;
    while (size < atLeast) size *= 2;
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    for (const Slot& slot : old) {
        if (!slot.used()) continue;
        std::size_t i = static_cast<std::size_t>(slot.hash) & (size - 1);
        while (slots_[i].used()) i = (i + 1) & (size - 1);
        slots_[i] = slot;
    }
}

}  // namespace dvk
