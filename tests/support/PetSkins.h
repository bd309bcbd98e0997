#pragma once
// A pet's skin animates on the display frames, and how many frames pass
// before a picture depends on how soon the gateway answers: a picture of
// the running program's map shows every pet on its first frame.

#include "iso/IsoStaticEntity.h"
#include "iso/SkinRenderList.h"

namespace dvk::testing {

inline void showPetsOnTheirFirstFrame() {
    for (iso::IsoStaticEntity* e : iso::SkinRenderList::getInstance().entities())
        if (e->isPet() && e->hasSkin()) e->showFrame(0);
}

}  // namespace dvk::testing
