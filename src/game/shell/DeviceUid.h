#pragma once
// The user id of this device: made once (21 digits and lower-case letters)
// and kept in the local store, so that every start logs in as the same player.

#include <string>

namespace dvk {

class IShareObjectManager;

class DeviceUid {
public:
    static constexpr const char* STORE_KEY = "deviceUid";
    static constexpr std::size_t LENGTH = 21;

    // The kept id, or a new one (then kept); a store that cannot keep it
    // still gives an id for this run.
    static std::string get(IShareObjectManager* store);
    static std::string generate();
    static bool wellFormed(const std::string& id);
};

}  // namespace dvk
