#pragma once
// The one message of every request: its body is {request: envelope}, the
// envelope built afresh (new time, new signature) for every send attempt.

#include <string>

#include "runtime/Value.h"
#include "runtime/amf/AMFPacket.h"

namespace dvk {

class GameSession;

struct TavroAmfMessage {
    // `records`: the per-command records of the batch (a list). Reads the
    // session, the signing key of the deployment settings and server now.
    static amf::AMFMessage make(const std::string& operation, const std::string& responseURI,
                                const GameSession& session, const Value& records);
};

}  // namespace dvk
