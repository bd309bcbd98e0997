#pragma once
// Art that lacks what a popup reaches into: the popup cannot be made.

#include <stdexcept>
#include <string>

namespace dvk {

class PopupArtError : public std::runtime_error {
public:
    PopupArtError(const std::string& symbol, const std::string& child)
        : std::runtime_error(child.empty()
                                 ? "no art symbol " + symbol
                                 : "the art " + symbol + " has no child \"" + child + "\""),
          symbol(symbol),
          child(child) {}
    std::string symbol;
    std::string child;  // empty: the symbol itself is missing
};

}  // namespace dvk
