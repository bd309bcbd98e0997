#pragma once
// A picture of a defence range from a given art symbol. The symbol is
// shared by all defence covers: the last one made sets it for all.

#include <string>

#include "runtime/iso/IsoSprite.h"

namespace dvk::iso {

class IsoDefenseCover : public IsoSprite {
public:
    explicit IsoDefenseCover(const std::string& symbol);

    // Shows one new instance of the shared symbol.
    void construct();
    void dispose();
};

}  // namespace dvk::iso
