#pragma once
// Small pieces the prop, pet and garbage views share: the shown text of a
// key, a rising text at an entity and the shared self of a view.

#include <memory>
#include <string>

#include "runtime/iso/IsoDisplayObject.h"

namespace dvk {

namespace iso {
class IsoMapEntity;
}

std::string localText(const std::string& key);
// A text that rises 50 and fades over 3.75 s at the entity (logged when the
// entity is on no stage).
void showRisingText(iso::IsoMapEntity& at, const std::string& line, int size, std::uint32_t color,
                    int outline);

// The view as a shared pointer of one of its interfaces (null when nothing
// holds the view).
template <class Interface, class View>
std::shared_ptr<Interface> sharedAs(View& view) {
    std::shared_ptr<iso::IsoDisplayObject> self = view.weak_from_this().lock();
    if (!self) return nullptr;
    return std::shared_ptr<Interface>(self, static_cast<Interface*>(&view));
}

}  // namespace dvk
