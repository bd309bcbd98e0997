#pragma once
// The art of a HUD panel, and its named parts.

#include <exception>
#include <string>

#include "game/view/ViewFactory.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

// The panel's art by symbol name; when the art lacks it, the failure is
// logged under the panel's name and an empty container stands in, so the
// panel still builds and answers nothing.
inline DisplayObjectPtr panelArt(const char* symbol, const char* panel) {
    try {
        return ViewFactory::create(symbol);
    } catch (const std::exception& e) {
        log::error(std::string(panel) + ": " + e.what());
        return std::make_shared<DisplayContainer>();
    }
}

// The named child of a container; null when there is none.
inline DisplayObjectPtr childOf(const DisplayObjectPtr& parent, const char* name) {
    auto* box = dynamic_cast<DisplayContainer*>(parent.get());
    return box ? box->getChildByName(name) : nullptr;
}

}  // namespace dvk
