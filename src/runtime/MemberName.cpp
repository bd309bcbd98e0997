#include "runtime/MemberName.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace dvk {

// Constant-initialized where the library allows it (empty texts need no code).
const std::string MemberName::kEmpty{};

namespace {

// Bounds of the shared names: far above the names a game's replies and data
// use, far below what would matter in memory.
constexpr std::size_t kMaxNames = std::size_t{1} << 15;
constexpr std::size_t kMaxNameBytes = std::size_t{1} << 21;
constexpr std::size_t kLongestShared = 128;

// Open addressing over the names' texts. Readers probe without a lock: a
// slot, once filled, never changes, and a grown table replaces this one
// while this one stays valid (the old ones are kept, as the names are).
struct Slots {
    explicit Slots(std::size_t n) : mask(n - 1), slot(new std::atomic<const std::string*>[n]) {
        for (std::size_t i = 0; i < n; ++i) slot[i].store(nullptr, std::memory_order_relaxed);
    }
    std::size_t mask;
    std::unique_ptr<std::atomic<const std::string*>[]> slot;

    const std::string* find(std::string_view text, std::size_t hash) const noexcept {
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const std::string* name = slot[i].load(std::memory_order_acquire);
            if (!name || *name == text) return name;
        }
    }
    void insert(const std::string* name, std::size_t hash) noexcept {
        std::size_t i = hash & mask;
        while (slot[i].load(std::memory_order_relaxed)) i = (i + 1) & mask;
        slot[i].store(name, std::memory_order_release);
    }
};

class NameTable {
public:
    // The shared text equal to `text`, entered when there is room, else null.
    const std::string* intern(std::string_view text) {
        const std::size_t hash = std::hash<std::string_view>()(text);
        if (const std::string* name = current_.load(std::memory_order_acquire)->find(text, hash))
            return name;
        if (text.size() > kLongestShared) return nullptr;
        std::lock_guard<std::mutex> lock(writing_);
        Slots* slots = current_.load(std::memory_order_relaxed);
        if (const std::string* name = slots->find(text, hash)) return name;
        if (names_.size() >= kMaxNames || bytes_ + text.size() > kMaxNameBytes) return nullptr;
        names_.push_back(std::make_unique<const std::string>(text));
        const std::string* name = names_.back().get();
        bytes_ += text.size();
        if (names_.size() * 2 > slots->mask + 1) slots = grow();
        slots->insert(name, hash);
        return name;
    }

private:
    Slots* grow() {
        Slots* old = current_.load(std::memory_order_relaxed);
        auto bigger = std::make_unique<Slots>((old->mask + 1) * 2);
        for (std::size_t i = 0; i <= old->mask; ++i)
            if (const std::string* name = old->slot[i].load(std::memory_order_relaxed))
                bigger->insert(name, std::hash<std::string_view>()(*name));
        Slots* now = bigger.get();
        tables_.push_back(std::move(bigger));
        current_.store(now, std::memory_order_release);
        return now;
    }

    std::mutex writing_;
    std::vector<std::unique_ptr<const std::string>> names_;
    std::size_t bytes_ = 0;
    // every table made, the current one last: readers may still probe old ones
    std::vector<std::unique_ptr<Slots>> tables_ = [] {
        std::vector<std::unique_ptr<Slots>> first;
        first.push_back(std::make_unique<Slots>(256));
        return first;
    }();
    std::atomic<Slots*> current_{tables_.back().get()};
};

// Never destroyed: names stay valid while the program's last values go.
NameTable& table() {
    static NameTable* t = new NameTable();
    return *t;
}

}  // namespace

MemberName::MemberName(std::string_view text) {
    if (text.empty()) {
        bits_ = emptyBits();
    } else if (const std::string* name = table().intern(text)) {
        bits_ = reinterpret_cast<std::uintptr_t>(name);
    } else {
        bits_ = ownCopy(text);
    }
}

std::uintptr_t MemberName::ownCopy(std::string_view text) {
    return reinterpret_cast<std::uintptr_t>(new std::string(text)) | kOwned;
}

void MemberName::freeOwned() noexcept {
    delete reinterpret_cast<std::string*>(bits_ & ~kOwned);
}

}  // namespace dvk
