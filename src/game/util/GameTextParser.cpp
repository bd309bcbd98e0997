/*
 * Parses one XML buffer with pugixml and collects the text directly under its root. Malformed
 * markup, excessive nesting and a missing root each return early with ok false and a logged error;
 * the position fields are filled for malformed markup only.
 */
#include "game/util/GameTextParser.h"

#include <cstring>
#include <pugixml.hpp>

#include "runtime/Log.h"
#include "runtime/XmlDepth.h"

namespace dvk {

GameTextParseResult GameTextParser::parse(std::string_view xml) {
    GameTextParseResult result;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        result.offset = parsed.offset;
        result.line = 1;
        result.column = 1;
        const std::size_t end =
            std::min<std::size_t>(static_cast<std::size_t>(parsed.offset), xml.size());
        for (std::size_t i = 0; i < end; ++i) {
            if (xml[i] == '\n') {
                ++result.line;
                result.column = 1;
            } else {
                ++result.column;
            }
        }
        result.error = std::string(parsed.description()) + " at line " +
                       std::to_string(result.line) + ", column " + std::to_string(result.column) +
                       " (byte " + std::to_string(parsed.offset) + ")";
        log::error("text file: not well-formed XML: " + result.error);
        return result;
    }
    if (!xmlDepthWithin(doc)) {
        result.error = "nested deeper than " + std::to_string(kMaxXmlDepth) + " levels";
        log::error("text file: " + result.error);
        return result;
    }
    const pugi::xml_node root = doc.document_element();
    if (!root) {
        result.error = "no root element";
        log::error("text file: " + result.error);
        return result;
    }
    // A different root name is only logged; ok still becomes true.
    if (std::strcmp(root.name(), "game_text") != 0) {
        log::error(std::string("text file: the root element is <") + root.name() +
                   ">, expected <game_text>; reading its text anyway");
    }
    // Only direct children count: text inside nested elements is left out. Several sections are
    // joined without a separator.
    for (const pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_cdata || child.type() == pugi::node_pcdata) {
            result.text += child.value();
        }
    }
    result.ok = true;
    return result;
}

}  // namespace dvk
