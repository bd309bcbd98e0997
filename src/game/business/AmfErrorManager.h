#pragma once
// The server's error popup: the text of "server_error", the text of
// "errorMsg" and the server's message; its OK returns the player home and
// reloads the player's state.

#include <string>

#include "game/util/Singleton.h"
#include "runtime/Value.h"

namespace dvk {

class AmfErrorManager : public Singleton<AmfErrorManager, SingletonFailure::Plain> {
public:
    explicit AmfErrorManager(Guard g) : Singleton(g) {}
    void showError(const Value& entry);
    // The box's text for a fault entry: the two texts and the server's
    // message, one space apart (a text the store does not hold is left out).
    static std::string messageOf(const Value& entry);
    // The server's `errorMsg` as the box shows it: a text, or a number or
    // flag as text; nothing for anything else.
    static std::string shownText(const Value& errorMsg);
    // What OK does: busy screen, close every popup, leave a battle, enter the
    // home map, stop the tutorial, go home.
    static void onOk();
};

}  // namespace dvk
