#pragma once
// The built-in home layout: every shown map, the player's home and a visited
// neighbour's alike, is laid on this 24 x 24 area.

#include <memory>
#include <pugixml.hpp>
#include <string_view>

namespace dvk {

class InitialGameArea {
  public:
    // The layout text as stored in the program.
    static std::string_view layoutText();
    // Parses the stored text into `xml` (again on every call).
    static void initialize();
    // The parsed layout; nullptr until initialize has run.
    static const pugi::xml_document* xml();

  private:
    static std::unique_ptr<pugi::xml_document>& document();
};

}  // namespace dvk
