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

#include <string>
#include <vector>

#include "runtime/Value.h"
#include "runtime/amf/ByteReader.h"
#include "runtime/amf/Limits.h"

namespace dvk::amf {

class Amf3Reader {
public:
    explicit Amf3Reader(ByteReader& in, Limits limits = {}) : in_(in), limits_(limits) {}
    // One value, with this reader's reference tables.
    Value read();

    std::uint32_t readU29();
    std::string readString();

private:
    struct Traits {
        std::string className;
        bool dynamic = false;
        std::vector<std::string> sealed;
        std::size_t textBytes = 0;  // class and member names, copied into each object
    };
    Value readValue(int depth);
    Value readObject(int depth);
    Value readArray(int depth);
    Value readDate();
    Value readBytes();
    Value readXml();
    Value readVector(std::uint8_t marker, int depth);
    Value readDictionary(int depth);
    // Resolves an object reference; refuses out-of-range indices and cycles.
    Value objectRef(std::uint32_t index);
    // Counts decoded text against the limit shared by the whole input.
    void spendText(std::size_t n, std::size_t at);
    std::size_t addObject(Value v);

    ByteReader& in_;
    Limits limits_;
    std::vector<std::string> strings_;
    std::vector<Value> objects_;
    std::vector<bool> complete_;
    std::vector<Traits> traits_;
};

}  // namespace dvk::amf
