#pragma once
// Finds the helped object a friend's help entry names on the shown map: the
// building view with the entry's `dataid`, else the garbage view.

#include <memory>
#include <string>

#include "game/model/IHelp.h"
#include "runtime/Value.h"

namespace dvk {

class GameMap;
namespace iso {
class IsoMapEntity;
}

struct HelpObject {
    std::shared_ptr<iso::IsoMapEntity> view;  // keeps the object alive while used
    IHelp* help = nullptr;
    explicit operator bool() const { return help != nullptr; }
};

// The entry's `dataid` as text ("" when it has none).
std::string helpEntryDataid(const Value& entry);

// None, with a logged line naming `where`, when the entry names nothing on
// the map (or an object that takes no help).
HelpObject findHelpObject(const GameMap& map, const Value& entry, const std::string& where);

}  // namespace dvk
