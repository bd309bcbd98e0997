// libFuzzer target: database text from arbitrary bytes must be read or
// refused with a place inside the text, never crash, hang or read out of
// bounds; what is read holds named attributes of named rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/model/DatabaseXml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dvk;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    DatabaseXml xml;
    DatabaseXml::Outcome outcome = xml.read(text);
    if (outcome == DatabaseXml::Outcome::Malformed) {
        if (xml.error().empty() || xml.errorOffset() > size) std::abort();
        return 0;
    }
    std::size_t seen = 0;
    for (const XmlRow& row : xml.rows()) {
        if (row.name.empty()) std::abort();
        for (const XmlAttribute& attr : xml.attributesOf(row)) {
            if (attr.name.empty()) std::abort();
            // every byte of every view is read, so a view past its buffer shows
            for (char c : attr.name) seen += static_cast<unsigned char>(c);
            for (char c : attr.value) seen += static_cast<unsigned char>(c);
        }
    }
    static volatile std::size_t sink;
    sink = seen;
    return 0;
}
