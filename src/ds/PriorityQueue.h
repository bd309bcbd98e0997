#pragma once
// A max-heap of prioritised items in an array (slot 0 unused). The highest
// priority leaves first; equal priorities leave in arrival order. Items are
// compared by identity; the queue only reads and writes their priority.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ds/ArrayIterator.h"
#include "ds/ICollection.h"
#include "runtime/Log.h"

namespace dvk::ds {

template <class T>  // T has int priority() const and setPriority(int)
class PriorityQueue final : public ICollection<std::shared_ptr<T>> {
public:
    using Ptr = std::shared_ptr<T>;

    PriorityQueue() { clear(); }

    Ptr front() const { return size_ > 0 ? heap_[1].item : nullptr; }

    // Adds the item and returns the new size. An item already queued is
    // refused (logged): its one slot stays.
    int enqueue(const Ptr& item) {
        if (!item) return size_;
        if (pos_.count(item.get())) {
            log::error("PriorityQueue: refused to enqueue an item that is queued already");
            return size_;
        }
        heap_.push_back({item, nextArrival_++});
        ++size_;
        pos_[item.get()] = size_;
        up(size_);
        return size_;
    }

    Ptr dequeue() {
        if (size_ == 0) return nullptr;
        Ptr top = heap_[1].item;
        removeAt(1);
        return top;
    }

    bool reprioritize(const Ptr& item, int priority) {
        auto it = item ? pos_.find(item.get()) : pos_.end();
        if (it == pos_.end()) return false;
        item->setPriority(priority);
        restore(it->second);
        return true;
    }

    bool remove(const Ptr& item) {
        if (size_ == 0 || !item) return false;
        auto it = pos_.find(item.get());
        if (it == pos_.end()) return false;
        removeAt(it->second);
        return true;
    }

    bool contains(const Ptr& item) const override {
        for (int i = 1; i <= size_; ++i)
            if (heap_[static_cast<std::size_t>(i)].item == item) return true;
        return false;
    }
    void clear() override {
        heap_.assign(1, Slot{});
        pos_.clear();
        size_ = 0;
    }
    std::unique_ptr<Iterator<Ptr>> getIterator() const override {
        return std::make_unique<ArrayIterator<Ptr>>(
            std::make_shared<const std::vector<Ptr>>(toArray()));
    }
    int size() const override { return size_; }
    bool isEmpty() const override { return size_ == 0; }

    // The queued items in storage order (not sorted).
    std::vector<Ptr> toArray() const {
        std::vector<Ptr> out;
        for (int i = 1; i <= size_; ++i) out.push_back(heap_[static_cast<std::size_t>(i)].item);
        return out;
    }
    std::string toString() const { return "[PriorityQueue, size=" + std::to_string(size_) + "]"; }

private:
    struct Slot {
        Ptr item;
        std::uint64_t arrival = 0;
    };
    Slot& at(int k) { return heap_[static_cast<std::size_t>(k)]; }
    // a outranks b: higher priority, or equal and arrived earlier (no
    // subtraction, so the full int range compares safely)
    static bool outranks(const Slot& a, const Slot& b) {
        int pa = a.item->priority(), pb = b.item->priority();
        return pa > pb || (pa == pb && a.arrival < b.arrival);
    }
    // The sifts carry the moving slot in a hole, so each slot that moves
    // has its index written once (not twice per swap).
    void place(int k, Slot&& s) {
        at(k) = std::move(s);
        pos_[at(k).item.get()] = k;
    }
    int up(int k) {
        if (k <= 1 || !outranks(at(k), at(k / 2))) return k;
        Slot moving = std::move(at(k));
        while (k > 1 && outranks(moving, at(k / 2))) {
            place(k, std::move(at(k / 2)));
            k /= 2;
        }
        place(k, std::move(moving));
        return k;
    }
    void down(int k) {
        Slot moving = std::move(at(k));
        const int start = k;
        for (;;) {
            int best = -1, l = 2 * k, r = l + 1;
            if (l <= size_ && outranks(at(l), moving)) best = l;
            if (r <= size_ && outranks(at(r), best < 0 ? moving : at(l))) best = r;
            if (best < 0) break;
            place(k, std::move(at(best)));
            k = best;
        }
        if (k == start)
            at(k) = std::move(moving);  // it stays: its index is current
        else
            place(k, std::move(moving));
    }
    void restore(int k) {
        if (up(k) == k) down(k);
    }
    void removeAt(int k) {
        pos_.erase(at(k).item.get());
        if (k != size_) place(k, std::move(at(size_)));
        heap_.pop_back();
        --size_;
        if (k <= size_) restore(k);
    }

    std::vector<Slot> heap_;
    std::unordered_map<const T*, int> pos_;
    int size_ = 0;
    std::uint64_t nextArrival_ = 0;
};

}  // namespace dvk::ds
