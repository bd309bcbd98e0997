/*
 * Turns version strings into three numbers and compares them from left to right; whatever follows
 * the digits of a part is ignored.
 */
#include "game/VersionCheck.h"

namespace dvk {

namespace {
long long leadingNumber(std::string_view part) {
    std::size_t i = 0;
    while (i < part.size() && (part[i] == ' ' || part[i] == '\t')) ++i;
    long long n = 0;
    bool any = false;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) {
        any = true;
        // The bound prevents overflow: once n reaches 10^12, further digits are read but dropped.
        if (n < 1'000'000'000'000LL) n = n * 10 + (part[i] - '0');
    }
    return any ? n : 0;
}
}  // namespace

VersionCheck::Tuple VersionCheck::parse(std::string_view version) {
    Tuple t{0, 0, 0};
    for (std::size_t k = 0; k < t.size(); ++k) {
        std::size_t dot = version.find('.');
        t[k] = leadingNumber(version.substr(0, dot));
        // Parts not reached stay 0, so "1.2" gives (1, 2, 0) and equals "1.2.0".
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    return t;
}

bool VersionCheck::serverIsNewer(std::string_view serverVersion, std::string_view clientVersion) {
    if (clientVersion.empty()) return false;
    return parse(serverVersion) > parse(clientVersion);
}

}  // namespace dvk
