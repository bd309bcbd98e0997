/*
 * Keeps one process-wide set of services, created on first use, which a scoped object can swap out
 * and later restore.
 */
#include "proxy/ProtocolServices.h"

#include "runtime/Runtime.h"

namespace dvk {

ProtocolServices& ProtocolServices::current() {
    static ProtocolServices services;
    return services;
}

double ProtocolServices::serverNowMs() const {
    double now = Runtime::nowMs();
    return localToServerMs ? localToServerMs(now) : now;
}

// Nested scopes must end in reverse order, or an older set returns.
ScopedProtocolServices::ScopedProtocolServices(ProtocolServices services)
    : previous_(ProtocolServices::current()) {
    ProtocolServices::current() = std::move(services);
}

ScopedProtocolServices::~ScopedProtocolServices() {
    ProtocolServices::current() = previous_;
}

}  // namespace dvk
