/*
 * Turns the text of a help file into a table of helps keyed by id, and merges such tables. Parsing
 * faults are logged and the readable part is used, but a document nested too deeply yields an
 * empty table.
 */
#include "game/control/help/HelpFileReader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "runtime/Log.h"
#include "runtime/XmlDepth.h"

namespace dvk {

namespace {

std::string placeOf(std::string_view text, std::ptrdiff_t offset) {
    auto end = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())));
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "offset " + std::to_string(end) + " (line " + std::to_string(line) + ", column " +
           std::to_string(end - lineStart + 1) + ")";
}

}  // namespace

UserHelpTable readHelpFile(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        // The parser keeps what it read before the fault; those helps count.
        log::error("Help file " + std::string(source) + " is not well-formed: " +
                   parsed.description() + " at " + placeOf(text, parsed.offset));
    }
    UserHelpTable helps;
    if (!xmlDepthWithin(document)) {
        log::error("Help file " + std::string(source) + " is nested deeper than " +
                   std::to_string(kMaxXmlDepth) + " levels: none of its helps is read");
        return helps;
    }
    // An empty document gives a null node here, whose child loop simply does not run.
    pugi::xml_node root = document.document_element();
    for (pugi::xml_node help = root.first_child(); help; help = help.next_sibling()) {
        if (help.type() != pugi::node_element || std::strcmp(help.name(), "help") != 0) continue;
        auto made = std::make_shared<UserHelp>(help);
        // Read before the call, because the pointer is moved from in the same argument list.
        std::int32_t id = made->id;
        helps.put(id, std::move(made));
    }
    return helps;
}

void addHelpFile(UserHelpTable& helps, const UserHelpTable& file) {
    for (const auto& [id, help] : file) helps.put(id, help);
}

}  // namespace dvk
