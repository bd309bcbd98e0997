#pragma once
// The tutorial controller, as far as the game database needs it: the table of
// helps that the database's tutorial rows fill before the help file is read.

#include "game/control/help/UserHelpTable.h"
#include "game/util/Singleton.h"

namespace dvk {

class UserHelpController : public Singleton<UserHelpController> {
  public:
    static constexpr const char* kClassName = "dvk::UserHelpController";
    explicit UserHelpController(Guard g) : Singleton(g) {}

    UserHelpTable userHelps;
};

}  // namespace dvk
