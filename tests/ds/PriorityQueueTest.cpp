// The priority queue's release order, removal and re-ranking, and its
// iterators.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "ds/ArrayIterator.h"
#include "ds/IPrioritizable.h"
#include "ds/PriorityQueue.h"

namespace dvk::ds {
namespace {

// The random test's model reads p straight from the item, so it sees a new rank only because
// reprioritize writes it into the item itself.
struct Item : IPrioritizable {
    explicit Item(int p, std::string n = "") : p(p), name(std::move(n)) {}
    int priority() const override { return p; }
    void setPriority(int v) override { p = v; }
    int p;
    std::string name;
};
using ItemPtr = std::shared_ptr<Item>;

// Empties the queue. The loop ends on the null pointer that dequeue gives once nothing is left, so
// the queue must never hold a null item.
std::vector<std::string> drain(PriorityQueue<Item>& q) {
    std::vector<std::string> out;
    while (auto i = q.dequeue()) out.push_back(i->name);
    return out;
}

TEST(PriorityQueue, ReleasesHighestFirstAndEqualsInArrivalOrder) {
    struct Case {
        std::vector<int> priorities;
        std::vector<std::string> expected;
    };
    // Expected names are positions in the priorities list. In the first case INT_MAX at 3 leaves
    // first, then the two 100s at 1 and 5, the 40s at 0 and 2, and -1 at 4. The case with INT_MIN
    // and INT_MAX would go wrong if ranks were compared by subtracting, since the difference
    // overflows an int.
    const std::vector<Case> cases = {
        {{40, 100, 40, INT_MAX, -1, 100}, {"3", "1", "5", "0", "2", "4"}},
        {{40, 40, 40, 40, 40, 40, 40, 40, 40, 40},
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {{INT_MIN, INT_MAX, 0}, {"1", "2", "0"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        PriorityQueue<Item> q;
        for (std::size_t i = 0; i < c.priorities.size(); ++i)
            q.enqueue(std::make_shared<Item>(c.priorities[i], std::to_string(i)));
        EXPECT_EQ(drain(q), c.expected);
        EXPECT_EQ(q.front(), nullptr);
    }
}

TEST(PriorityQueue, RemoveAndReprioritizeKeepTheOrder) {
    PriorityQueue<Item> q;
    std::vector<ItemPtr> items;
    // These priorities already form a valid heap in this order, so each item stays in the slot it
    // arrived in and the removal below hits a known place.
    for (int p : {100, 50, 90, 10, 20, 80, 85})
        items.push_back(std::make_shared<Item>(p, std::to_string(p)));
    for (auto& i : items) q.enqueue(i);
    // slot 5 (20) is replaced by the last item (85), which outranks its new parent
    EXPECT_TRUE(q.remove(items[4]));
    EXPECT_EQ(q.front()->name, "100");
    // An item that has left the queue is reported as false by both calls.
    EXPECT_FALSE(q.remove(items[4]));
    EXPECT_FALSE(q.reprioritize(items[4], 5));
    EXPECT_TRUE(q.reprioritize(items[0], 1));    // falls below its children
    EXPECT_TRUE(q.reprioritize(items[3], 500));  // rises to the top
    // Names keep the first priorities: "10" now ranks 500 and leads, while "100" ranks 1 and comes
    // last.
    EXPECT_EQ(drain(q), (std::vector<std::string>{"10", "90", "85", "80", "50", "100"}));
    EXPECT_FALSE(q.remove(items[0]));
    EXPECT_FALSE(q.reprioritize(items[0], 3));
}

// Long random mixes of every operation against a plain model (the highest
// priority first, then the earliest arrival; a re-ranked item keeps its
// arrival): each removal and re-ranking must find its item where the heap
// moved it.
TEST(PriorityQueue, RandomOperationsMatchAPlainModel) {
    // The standard fixes the output of mt19937 for a given seed, so a failure repeats from the
    // seed and step in its message.
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        std::mt19937 rng(seed);
        PriorityQueue<Item> q;
        struct Queued {
            ItemPtr item;
            std::uint64_t arrival;
        };
        std::vector<Queued> model;
        std::uint64_t arrivals = 0;
        // The comparator means "leaves earlier", so the smallest element is the next one out.
        // Arrival numbers are unique, which rules out ties. An empty model gives end(), so callers
        // check for that before they dereference.
        auto best = [&] {
            return std::min_element(model.begin(), model.end(), [](const auto& a, const auto& b) {
                return a.item->p > b.item->p || (a.item->p == b.item->p && a.arrival < b.arrival);
            });
        };
        for (int step = 0; step < 3000; ++step) {
            // Values 0 and 1 add, 2 takes the front, 3 removes at random, 4 and 5 re-rank. Adding
            // and taking out are equally likely, and an empty model forces an add.
            const int op = static_cast<int>(rng() % 6);
            // The cast comes before the subtraction because unsigned arithmetic would wrap below
            // zero. Results run from -4 to 4.
            const int priority = static_cast<int>(rng() % 9) - 4;  // many equal priorities
            if (op <= 1 || model.empty()) {
                auto i = std::make_shared<Item>(priority, std::to_string(step));
                ASSERT_EQ(q.enqueue(i), static_cast<int>(model.size() + 1));
                model.push_back({i, arrivals++});
            } else if (op == 2) {
                auto want = best();
                ASSERT_EQ(q.dequeue(), want->item) << "seed " << seed << " step " << step;
                model.erase(want);
            } else if (op == 3) {
                auto at = model.begin() + static_cast<long>(rng() % model.size());
                ASSERT_TRUE(q.remove(at->item)) << "seed " << seed << " step " << step;
                // The repeated removal has to run before the erase below, which invalidates the
                // iterator.
                ASSERT_FALSE(q.remove(at->item));
                model.erase(at);
            } else {
                // The model needs no update here: it shares the item pointer, and the arrival
                // number stays as it was.
                auto& at = model[rng() % model.size()];
                ASSERT_TRUE(q.reprioritize(at.item, priority))
                    << "seed " << seed << " step " << step;
            }
            ASSERT_EQ(q.size(), static_cast<int>(model.size()));
            ASSERT_EQ(q.front(), model.empty() ? nullptr : best()->item);
        }
        while (!model.empty()) {
            auto want = best();
            ASSERT_EQ(q.dequeue(), want->item);
            model.erase(want);
        }
        EXPECT_TRUE(q.isEmpty());
    }
}

TEST(PriorityQueue, RefusesAnItemQueuedAlready) {
    PriorityQueue<Item> q;
    auto a = std::make_shared<Item>(1, "a");
    EXPECT_EQ(q.enqueue(a), 1);
    // The refused call returns the unchanged size, not an error value.
    EXPECT_EQ(q.enqueue(a), 1);
    EXPECT_EQ(drain(q), std::vector<std::string>{"a"});
}

TEST(PriorityQueue, IteratorWalksASnapshot) {
    PriorityQueue<Item> q;
    std::vector<ItemPtr> items;
    for (int i = 0; i < 5; ++i) items.push_back(std::make_shared<Item>(i, std::to_string(i)));
    for (auto& i : items) q.enqueue(i);
    // Taken before any removal. The first step already removes items[0], the lowest ranked, yet
    // the walk still has to reach it for the count of 5.
    auto it = q.getIterator();
    int seen = 0;
    while (it->hasNext()) {
        auto i = it->next();
        q.remove(i);
        q.remove(items[0]);
        ++seen;
    }
    EXPECT_EQ(seen, 5);
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(q.toString(), "[PriorityQueue, size=0]");

    ArrayIterator<int> empty(std::make_shared<const std::vector<int>>());
    EXPECT_FALSE(empty.hasNext());
    EXPECT_EQ(empty.cursor(), 0);
}

}  // namespace
}  // namespace dvk::ds
