/*
 * Turns a batch of command records into one addressed AMF message, keeping no state between calls.
 */
#include "proxy/TavroAmfMessage.h"

#include "proxy/DeploymentSettings.h"
#include "proxy/ProtocolServices.h"
#include "proxy/RequestEnvelope.h"

namespace dvk {

amf::AMFMessage TavroAmfMessage::make(const std::string& operation, const std::string& responseURI,
                                      const GameSession& session, const Value& records) {
    // The key and the server time are read at each call, so a message kept for later still carries
    // its old time.
    Value envelope = RequestEnvelope::build(
        session, records, DeploymentSettings::current().get(DeploymentSettings::SIGNING_KEY),
        ProtocolServices::current().serverNowMs());
    amf::AMFMessage m;
    m.targetURI = operation;
    m.responseURI = responseURI;
    m.body = Value::object({{"request", envelope}});
    return m;
}

}  // namespace dvk
