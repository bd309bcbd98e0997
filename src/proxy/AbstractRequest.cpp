/*
 * Turns a request's recorded device times into one line of clock times that toString methods put
 * in the log, going through the installed local-to-server conversion when there is one.
 */
#include "proxy/AbstractRequest.h"

#include <cmath>
#include <ctime>

#include "proxy/ProtocolServices.h"
#include "runtime/Runtime.h"

namespace dvk {

std::string AbstractRequest::timeText(double deviceMs) {
    // Written as a negated comparison so that NaN, like the unset time 0, reads "none".
    if (!(deviceMs > 1)) return "none";
    const auto& services = ProtocolServices::current();
    // Without an installed conversion the device's own time is shown.
    double serverMs = services.localToServerMs ? services.localToServerMs(deviceMs) : deviceMs;
    if (!std::isfinite(serverMs)) return "none";
    auto secs = static_cast<std::time_t>(std::floor(serverMs / 1000.0));
    std::tm local{};
    if (!localtime_r(&secs, &local)) return "none";
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return out;
}

std::string AbstractRequest::serverTimingDetailsStr() const {
    return "req=" + timeText(timeRequestSent_) + ", resp=" + timeText(timeResponseReceived_) +
           ", close=" + timeText(timeConnectionClosed_) + ", cancel=" + timeText(timeCanceled_) +
           ", now=" + timeText(Runtime::nowMs());
}

}  // namespace dvk
