// The blocks of decoded objects: taken back by the thread that freed them,
// safe to free on any thread, past the kept bound and after a thread ended.
#include <gtest/gtest.h>

#include <thread>

#include "runtime/amf/AMFPacket.h"
#include "runtime/amf/NodeAllocator.h"

namespace dvk::amf {
namespace {

struct Node {
    void* links[2];
    int payload;
};

TEST(NodeAllocator, FreedBlockComesBackOnTheThreadThatFreedIt) {
    NodeAllocator<Node> alloc;
    Node* first = alloc.allocate(1);
    alloc.deallocate(first, 1);
    Node* again = alloc.allocate(1);
    EXPECT_EQ(again == first, kKeepsFreedBlocks);
    // kept by the other thread, and returned to the allocator when it ends
    std::thread([&] { alloc.deallocate(again, 1); }).join();
    // more than one block at a time is the general allocator's
    Node* several = alloc.allocate(3);
    several[2].payload = 7;
    alloc.deallocate(several, 3);
}

TEST(NodeAllocator, MemberStorageOfEverySmallSizeIsKeptAndLargerIsNot) {
    using Member = Object::Member;
    keptblocks::KeptAllocator<Member> alloc;
    for (std::size_t n : {1u, 2u, 7u, 16u, 17u, 100u}) {
        SCOPED_TRACE(n);
        Member* first = alloc.allocate(n);
        // the whole block is usable
        new (&first[n - 1]) Member("last", Value(static_cast<int>(n)));
        EXPECT_EQ(first[n - 1].second.toInt32(), static_cast<int>(n));
        first[n - 1].~Member();
        alloc.deallocate(first, n);
        Member* again = alloc.allocate(n);
        if (n <= keptblocks::KeptAllocator<Member>::kMaxItems) {
            EXPECT_EQ(again == first, kKeepsFreedBlocks);
        }
        // freed on a thread that then ends: back to the general allocator
        std::thread([&] { alloc.deallocate(again, n); }).join();
    }
}

Value manyObjects(int count) {
    Value list = Value::array();
    for (int i = 0; i < count; ++i)
        list.push(Value::object({{"id", i}, {"name", "n" + std::to_string(i % 10)}}));
    return Value::object({{"items", list}, {"count", count}});
}

TEST(NodeAllocator, DecodedTreesAreFreedOnAnyThreadPastTheKeptBound) {
    // more objects than a thread keeps, decoded and freed on both sides
    const Value original = manyObjects(5000);
    const std::vector<std::uint8_t> bytes = encodeAmf3(original);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Value fromWorker;
        std::thread([&] { fromWorker = decodeAmf3(bytes); }).join();
        EXPECT_TRUE(fromWorker.deepEquals(original));
        Value onMain = decodeAmf3(bytes);
        EXPECT_TRUE(onMain.deepEquals(original));
        fromWorker = Value();  // blocks made on the worker, kept here
        std::thread([&] { onMain = Value(); }).join();
        EXPECT_TRUE(decodeAmf3(bytes).deepEquals(original));
    }
}

}  // namespace
}  // namespace dvk::amf
