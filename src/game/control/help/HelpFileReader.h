#pragma once
// Reading the help file: the root's `help` children, in document order, each
// a sequence of its `step` children. A later help with an id already read
// replaces the earlier, as does a later step with a step id already read.
// Attributes without a field are logged and skipped. A file that is not
// well-formed is logged with its source and the place; the helps read
// before the fault are kept.

#include <string_view>

#include "game/model/UserHelpTable.h"

namespace dvk {

// The helps of a help file's text; `source` (its address) names it in log lines.
UserHelpTable readHelpFile(std::string_view text, std::string_view source);

// Files every help of `file` in `helps`, each replacing a help of its id
// there (a tutorial sequence of the game database too).
void addHelpFile(UserHelpTable& helps, const UserHelpTable& file);

}  // namespace dvk
