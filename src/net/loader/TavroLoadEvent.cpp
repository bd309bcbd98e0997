/*
 * Describes a load error by its sender, or "null" when the target is no load item.
 */
#include "net/loader/TavroLoadEvent.h"

#include "net/loader/ITavroLoadItem.h"

namespace dvk {

std::string TavroLoadErrorEvent::toString() const {
    auto* item = dynamic_cast<const ITavroLoadItem*>(target());
    return (item ? item->toString() : std::string("null")) + ", Error: " + error;
}

}  // namespace dvk
