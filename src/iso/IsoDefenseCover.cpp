/*
 * Shows a fresh instance of the defence symbol held in LandCoverShared, so calling construct()
 * again on an older cover gives it the symbol of the newest one.
 */
#include "iso/IsoDefenseCover.h"

#include "iso/LandCoverArt.h"

namespace dvk::iso {

IsoDefenseCover::IsoDefenseCover(const std::string& symbol) {
    container()->setMouseEnabled(false);
    container()->setMouseChildren(false);
    LandCoverShared::getInstance().defenseSymbol = symbol;
    construct();
}

void IsoDefenseCover::construct() {
    dispose();
    setSprites({cover_art::create(LandCoverShared::getInstance().defenseSymbol)});
}

void IsoDefenseCover::dispose() {
    setSprites({});
    container()->removeChildren();
}

}  // namespace dvk::iso
