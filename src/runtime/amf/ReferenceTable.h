#pragma once
// The lists, objects and other referable values one input has defined so
// far. Each keeps how many levels it reaches below itself and how many values
// it stands for, so that a reference is held to the same bounds as the copy
// it stands for: nesting through references is nesting, and a value built of
// references is as large as its expansion, in values and in the bytes of the
// texts and byte arrays it holds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/Value.h"
#include "runtime/amf/AmfError.h"
#include "runtime/amf/ByteReader.h"
#include "runtime/amf/Limits.h"
#include "runtime/amf/SpareScratch.h"

namespace dvk::amf {

// Used inside the codec only: its calls stay within the library.
class __attribute__((visibility("hidden"))) ReferenceTable {
public:
    ReferenceTable(ByteReader& in, const Limits& limits) : in_(in), limits_(limits) {}

    // Counts one value about to be read at `depth` (0 is the top).
    void enter(int depth) {
        if (depth > limits_.maxDepth) [[unlikely]]
            refuse("values nested too deeply");
        if (in_.addNodes(1) > limits_.maxNodes) [[unlikely]]
            refuse("value expands beyond the limit");
        reach(depth);
    }
    // A list or object at `depth` whose items follow; references to it are
    // refused as cycles until it is closed.
    std::size_t open(const Value& v, int depth) {
        entries_.emplace_back(v.handle(), false, 0, 0, in_.nodes(), in_.text(), deepest_);
        deepest_ = depth;
        return entries_.size() - 1;
    }
    void close(std::size_t slot, int depth) {
        Entry& e = entries_[slot];
        e.height = deepest_ - depth;
        e.nodes = in_.nodes() - e.nodesAt + 1;
        e.text = in_.text() - e.textAt;
        if (e.savedDeepest > deepest_) deepest_ = e.savedDeepest;
        e.complete = true;
    }
    // A value without items (a date, XML, bytes) of `textBytes`, complete at
    // once.
    void leaf(const Value& v, std::size_t textBytes) {
        Value::Handle shared = v.handle();
        std::size_t copy = 0;
        if (shared.empty()) {
            // a date or a text: its own copy, as each reference makes one
            copy = room_->leaves.size();
            room_->leaves.push_back(v);
        }
        entries_.emplace_back(shared, true, 0, 1, copy, 0, 0);
        entries_.back().text = textBytes;
    }
    // Keeps a decoded value that the tree lets go of (a member replaced by a
    // later one of the same name, a dictionary's key) until the input is
    // read, as the table may still name what it holds.
    void retire(Value&& v) {
        if (!v.handle().empty()) room_->retired.push_back(std::move(v));
    }
    // Sets member `key`, retiring the value it replaces.
    void put(Object& o, std::string_view key, Value&& v) {
        if (Value* existing = o.find(key)) {
            retire(std::move(*existing));
            *existing = std::move(v);
        } else {
            o.appendKey(key, std::move(v));
        }
    }
    // Counts `n` bytes of text or byte array read at `at` against the limit
    // shared by the whole input.
    void spendText(std::size_t n, std::size_t at) {
        if (in_.addText(n) > limits_.maxTextBytes) [[unlikely]]
            textBeyondLimit(at);
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void textBeyondLimit(std::size_t at) {
        throw AmfError("text expands beyond the limit", at);
    }
    // Room for the values of an input of `bytes`, so that a large reply does
    // not move the table as it grows; far fewer than the input could hold.
    void reserveFor(std::size_t bytes) {
        entries_.reserve(std::min<std::size_t>(bytes / 24, std::size_t{1} << 16));
    }

    // The value `index` refers to, met at `depth`; `at` is where the
    // reference starts.
    Value resolve(std::size_t index, int depth, std::size_t at) {
        if (index >= entries_.size()) throw AmfError("object reference out of range", at);
        const Entry& e = entries_[index];
        if (!e.complete) throw AmfError("cyclic object reference", at);
        if (depth + e.height > limits_.maxDepth)
            throw AmfError("values nested too deeply through references", at);
        // the reference itself was counted by enter()
        if (in_.addNodes(e.nodes - 1) > limits_.maxNodes)
            throw AmfError("references expand the value beyond the limit", at);
        // a walker that copies the tree (text form, signature) copies its text
        if (in_.addText(e.text) > limits_.maxTextBytes)
            throw AmfError("references expand the text beyond the limit", at);
        reach(depth + e.height);
        if (e.value.empty()) return room_->leaves[e.nodesAt];
        return Value::share(e.value);
    }

    // The deepest level reached so far, and a deeper one reached elsewhere.
    int deepest() const { return deepest_; }
    void reach(int depth) {
        if (depth > deepest_) deepest_ = depth;
    }

private:
    // Out of the way of the counts, which stay small enough to inline.
    [[noreturn, gnu::cold, gnu::noinline]] void refuse(const char* why) const {
        throw AmfError(why, in_.position());
    }
    struct Entry {
        Entry(Value::Handle v, bool done, int levels, std::size_t count, std::size_t countAt,
              std::size_t textCountAt, int enclosingDeepest)
            : value(v),
              complete(done),
              height(levels),
              nodes(count),
              nodesAt(countAt),
              textAt(textCountAt),
              savedDeepest(enclosingDeepest) {}
        // what the tree being built holds; a leaf that shares nothing is
        // copied into the leaves, at nodesAt
        Value::Handle value;
        bool complete;
        int height;            // levels below the value
        std::size_t nodes;     // values it stands for, itself included
        std::size_t nodesAt;   // the input's count when it was opened (a leaf: its copy)
        std::size_t text = 0;  // bytes of text and byte arrays it holds
        std::size_t textAt;    // the input's text count when it was opened
        int savedDeepest;      // the enclosing value's deepest level
    };
    // The entries' room, kept for the thread's next input.
    struct Entries {
        std::vector<Entry> items;
        std::vector<Value> leaves;   // copies of the leaves that share nothing
        std::vector<Value> retired;  // decoded values the tree let go of
        void clear() noexcept {
            items.clear();
            leaves.clear();
            retired.clear();
        }
        bool worthKeeping() const noexcept {
            return items.capacity() <= std::size_t{1} << 16 &&
                   leaves.capacity() <= std::size_t{1} << 12 &&
                   retired.capacity() <= std::size_t{1} << 12;
        }
    };
    ByteReader& in_;
    const Limits& limits_;
    ScratchLease<Entries> room_;
    std::vector<Entry>& entries_ = room_->items;
    int deepest_ = 0;
};

}  // namespace dvk::amf
