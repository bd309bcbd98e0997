#pragma once
// Whether the server names a newer client than this one. Versions compare as
// (major, minor, patch) tuples, so 1.10.0 is newer than 1.9.9 and older than 2.0.0.

#include <array>
#include <string_view>

namespace dvk {

class VersionCheck {
public:
    using Tuple = std::array<long long, 3>;
    // The first three parts at "."; a missing or non-numeric part counts 0.
    static Tuple parse(std::string_view version);
    // False without a client version.
    static bool serverIsNewer(std::string_view serverVersion, std::string_view clientVersion);
};

}  // namespace dvk
