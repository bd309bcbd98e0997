#pragma once
// Reads a text file of one language: an XML document whose root `game_text`
// holds the key=value lines in one CDATA section (a byte-order mark before
// the root is accepted). The root's text content is what the text store is
// filled from.

#include <cstddef>
#include <string>
#include <string_view>

namespace dvk {

struct GameTextParseResult {
    bool ok = false;
    std::string text;            // the root's text content when ok
    std::string error;           // what failed and where, when not ok
    std::ptrdiff_t offset = -1;  // byte offset of a parse error, -1 when none
    int line = 0;                // 1-based line of a parse error, 0 when none
    int column = 0;              // 1-based column of a parse error
};

class GameTextParser {
  public:
    static GameTextParseResult parse(std::string_view xml);
};

}  // namespace dvk
