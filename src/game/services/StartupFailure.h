#pragma once
// Why a start-up (or a request during it) failed, carried from where it
// happened to the error screen and the exit message.

#include <string>

namespace dvk {

struct StartupFailure {
    // What failed, in the words of the screen ("Server error", "the start
    // file game_env did not load", ...).
    std::string message;
    // The cause as the failing part gave it: the reply's fault code and text,
    // the file and why it was refused, the time-out. May be empty.
    std::string reason;

    StartupFailure() = default;
    StartupFailure(std::string m, std::string r = {})
        : message(std::move(m)), reason(std::move(r)) {}
    // "message: reason", or the message alone.
    std::string describe() const { return reason.empty() ? message : message + ": " + reason; }
    bool empty() const { return message.empty() && reason.empty(); }
};

}  // namespace dvk
