#include "server/RequestLedger.h"

#include "runtime/amf/AMFPacket.h"

namespace dvk::gateway {

std::size_t recordBytes(const Value& v) {
    return amf::encodeAmf3(v).size();
}

LedgerEntry MemoryLedger::runOnce(const std::string& key, std::size_t index,
                                  const std::function<Value()>& run) {
    if (key.empty()) return {run(), false};
    Key k{key, index};
    {
        std::lock_guard lock(mutex_);
        auto it = records_.find(k);
        if (it != records_.end()) return {amf::decodeAmf3(it->second), true};
    }
    Value v = run();
    std::vector<std::uint8_t> bytes = amf::encodeAmf3(v);
    std::lock_guard lock(mutex_);
    if (bytes.size() > maxBytes_ || records_.count(k)) return {std::move(v), false};
    bytes_ += bytes.size();
    records_.emplace(k, std::move(bytes));
    order_.push_back(k);
    while (bytes_ > maxBytes_ && !order_.empty()) {
        auto old = records_.find(order_.front());
        if (old != records_.end()) {
            bytes_ -= old->second.size();
            records_.erase(old);
        }
        order_.pop_front();
    }
    return {std::move(v), false};
}

std::size_t MemoryLedger::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

std::size_t MemoryLedger::records() const {
    std::lock_guard lock(mutex_);
    return records_.size();
}

}  // namespace dvk::gateway
