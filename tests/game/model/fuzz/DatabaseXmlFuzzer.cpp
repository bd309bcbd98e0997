// libFuzzer target: database text from arbitrary bytes must be read or
// refused with a place inside the text, never crash, hang or read out of
// bounds; what is read is what the general parser reads: the same rows
// (element children of the first root's Group children) with the same
// attribute names and values.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/model/DatabaseXml.h"

namespace {

using Row = std::vector<std::pair<std::string, std::string>>;  // the name first, then attributes

std::vector<Row> parsedRows(const pugi::xml_document& doc) {
    std::vector<Row> rows;
    for (pugi::xml_node group = doc.document_element().first_child(); group;
         group = group.next_sibling()) {
        if (group.type() != pugi::node_element || std::string_view(group.name()) != "Group")
            continue;
        for (pugi::xml_node row = group.first_child(); row; row = row.next_sibling()) {
            if (row.type() != pugi::node_element) continue;
            Row& out = rows.emplace_back();
            out.emplace_back("", row.name());
            for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute())
                out.emplace_back(a.name(), a.value());
        }
    }
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dvk;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    DatabaseXml xml;
    DatabaseXml::Outcome outcome = xml.read(text);
    if (outcome == DatabaseXml::Outcome::Malformed) {
        if (xml.error().empty() || xml.errorOffset() > size) std::abort();
        return 0;
    }
    if (outcome != DatabaseXml::Outcome::Read) return 0;
    std::vector<Row> scanned;
    for (const XmlRow& row : xml.rows()) {
        Row& out = scanned.emplace_back();
        out.emplace_back("", std::string(row.name));
        for (const XmlAttribute& attr : xml.attributesOf(row))
            out.emplace_back(std::string(attr.name), std::string(attr.value));
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(data, size);
    if (!parsed || !doc.document_element()) {
        std::fprintf(stderr, "read, but the general parser refuses: %s\n", parsed.description());
        std::abort();
    }
    if (parsedRows(doc) != scanned) {
        std::fprintf(stderr, "the rows differ from the general parser's\n");
        std::abort();
    }
    return 0;
}
