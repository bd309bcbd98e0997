#pragma once
// Decodes AMF 3 values into Values. Input is untrusted: every length,
// reference index and nesting level is checked, and a reference to an object
// that is still being read (a cycle) is refused. Externalizable objects are
// refused because their layout is private to their class.
//
// Decoded forms: integer and double as numbers, XML and XMLDocument as
// texts, vectors as lists, a dictionary as an object keyed by the text of its
// keys, an array with named members as an object (named members first, then
// the dense items under "0", "1", ...).

#include <deque>
#include <string>
#include <vector>

#include "runtime/Value.h"
#include "runtime/amf/Amf3.h"
#include "runtime/amf/ByteReader.h"
#include "runtime/amf/Limits.h"
#include "runtime/amf/ReferenceTable.h"
#include "runtime/amf/SpareScratch.h"

namespace dvk::amf {

// Used inside the codec only: its calls stay within the library.
class __attribute__((visibility("hidden"))) Amf3Reader {
public:
    explicit Amf3Reader(ByteReader& in, Limits limits = {})
        : in_(in), limits_(limits), objects_(in_, limits_) {}
    // One value, with this reader's reference tables.
    Value read() { return readValue(0); }
    // Sizes the tables for a value that fills most of the `bytes` left.
    void reserveFor(std::size_t bytes) { objects_.reserveFor(bytes); }
    // One value nested `depth` levels inside a value of another reader.
    Value readAt(int depth) { return readValue(depth); }
    // The deepest level reached by what was read.
    int deepest() const { return objects_.deepest(); }

    std::uint32_t readU29() {
        std::uint8_t b = in_.u8();
        return b & 0x80 ? readU29Tail(b) : b;
    }
    std::string readString() { return std::string(readStringView()); }
    // The same text as a view into the input, valid while the input is.
    std::string_view readStringView() {
        const std::size_t at = in_.position();
        const std::uint32_t ref = readU29();
        if (ref == 1) return {};  // the empty text, never a reference
        if (ref & 1) return readInlineString(ref >> 1, at);
        // a repeated text, the common case for member names
        const std::uint32_t index = ref >> 1;
        if (index >= strings_.size()) badStringRef(at);
        spendText(strings_[index].size(), at);
        return strings_[index];
    }

private:
    struct Traits {
        std::string className;
        bool dynamic = false;
        bool sealedDistinct = true;  // no name twice: members go in unchecked
        std::vector<MemberName> sealed;
        std::size_t textBytes = 0;  // class and member names, copied into each object
        std::size_t lastSize = 0;   // members of the last object: room for the next
        // Dynamic keys of the last object of this shape that had no key twice
        // (views into the input): the next one with the same keys in the same
        // order needs no duplicate check. Bumped whenever they change.
        std::vector<std::string_view> lastKeys;
        std::uint32_t keysVersion = 0;
    };
    Value readValue(int depth);
    // Appends the value read next; a text is built in its place, not moved.
    void readItem(Array& items, int depth);
    // Appends member `name`, or the name of text `index`, with the value
    // read next, in the same way.
    template <class Name>
    void readMember(Object& members, const Name& name, int depth) {
        if (in_.nextIs(amf3::kString)) {
            objects_.enter(depth);
            in_.skip1();
            // the text may be new, moving the names: the name is taken after it
            const std::string_view text = readStringView();
            members.appendText(nameFor(name), text);
            return;
        }
        Value v = readValue(depth);
        members.appendName(nameFor(name), std::move(v));
    }
    const MemberName& nameFor(const MemberName& name) { return name; }
    const MemberName& nameFor(std::uint32_t index) { return nameOf(index); }
    Value readObject(int depth);
    // A member name: its place in the text table, or kNoName at the end of
    // an object's members.
    static constexpr std::uint32_t kNoName = ~std::uint32_t{0};
    std::uint32_t readName();
    // The shared name of text `index`, looked up the first time it is used.
    const MemberName& nameOf(std::uint32_t index) {
        MemberName& name = stringNames_[index];
        // texts in the table are never empty: the empty name marks one not
        // looked up yet (compared by place, without reading the text)
        if (&name.str() == &unnamed_.str()) name = MemberName(strings_[index]);
        return name;
    }
    void readDynamicMembers(Traits& t, Object& members, int depth);
    Value readArray(int depth);
    Value readDate(int depth);
    Value readBytes(int depth);
    Value readXml(int depth);
    Value readVector(std::uint8_t marker, int depth);
    Value readDictionary(int depth);
    std::uint32_t readU29Tail(std::uint8_t first);
    Traits& readTraits(std::uint32_t ref, std::size_t at);
    // Resolves an object reference; refuses out-of-range indices, cycles and
    // what the bounds refuse.
    Value objectRef(std::uint32_t index, int depth, std::size_t at);
    std::string_view readInlineString(std::uint32_t size, std::size_t at);
    [[noreturn]] static void badStringRef(std::size_t at);
    // Counts decoded text against the limit shared by the whole input.
    void spendText(std::size_t n, std::size_t at) { objects_.spendText(n, at); }

    // The tables of one input, their room kept for the thread's next one.
    struct Tables {
        std::vector<std::string_view> strings;  // views into the input
        std::vector<MemberName> stringNames;    // their names, once used as one
        // Traits as the input numbers them, each one of shapes: writers that
        // send the same traits inline with every object share one shape.
        std::vector<Traits*> traits;
        // stays in place while an object's members are read
        std::deque<Traits> shapes;
        std::vector<std::string_view> names;  // scratch: inline sealed names
        std::vector<std::string_view> keys;   // dynamic keys of the objects being read
        void clear() noexcept {
            strings.clear();
            stringNames.clear();
            traits.clear();
            shapes.clear();
            names.clear();
            keys.clear();
        }
        bool worthKeeping() const noexcept {
            return strings.capacity() <= std::size_t{1} << 16 &&
                   traits.capacity() <= std::size_t{1} << 12 &&
                   keys.capacity() <= std::size_t{1} << 12;
        }
    };

    ByteReader& in_;
    Limits limits_;
    ReferenceTable objects_;
    ScratchLease<Tables> tables_;
    std::vector<std::string_view>& strings_ = tables_->strings;
    std::vector<MemberName>& stringNames_ = tables_->stringNames;
    std::vector<Traits*>& traits_ = tables_->traits;
    std::deque<Traits>& shapes_ = tables_->shapes;
    Traits* lastShape_ = nullptr;
    const MemberName unnamed_;
    std::vector<std::string_view>& names_ = tables_->names;
    std::vector<std::string_view>& keys_ = tables_->keys;
};

}  // namespace dvk::amf
