#pragma once
// What the protocol layer needs from the game around it: server time, the
// model registry and the error popup. The game installs these at start;
// until then they are harmless defaults (server time = device time, no
// refresh, no popup), which is also what tests start from.

#include <functional>
#include <string>

#include "runtime/Value.h"

namespace dvk {

struct ProtocolServices {
    // Device milliseconds to server milliseconds.
    std::function<double(double)> localToServerMs;
    // Stores the `server_time` (whole seconds) of a reply's metadata.
    std::function<void(const Value&)> setServerTime;
    // Refreshes the active player from `metadata.Account` after a load.
    std::function<void(const Value&)> refreshActivePlayer;
    // Shows the server-error popup, with the fault that ended the request.
    std::function<void(const std::string& reason)> showServerErrorPopup;

    static ProtocolServices& current();
    double serverNowMs() const;
};

// Installs services for as long as it lives (tests); the previous come back.
class ScopedProtocolServices {
public:
    explicit ScopedProtocolServices(ProtocolServices services = {});
    ~ScopedProtocolServices();
    ScopedProtocolServices(const ScopedProtocolServices&) = delete;
    ScopedProtocolServices& operator=(const ScopedProtocolServices&) = delete;
    ProtocolServices& services() { return ProtocolServices::current(); }

private:
    ProtocolServices previous_;
};

}  // namespace dvk
