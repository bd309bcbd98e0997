#pragma once
// The values a deployment supplies and the source never holds: the request
// signing key, gateway hosts, application and SDK ids, the default user id.
// A file of key=value lines ('#' starts a comment). The program installs one
// at start (path from DVK_DEPLOY_SETTINGS or its command line); the
// repository carries only assets/deploy/test.settings, whose values are test
// values.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace dvk {

class DeploymentSettings {
public:
    static constexpr const char* SIGNING_KEY = "signing_key";
    static constexpr const char* GATEWAY_HOST_DEV = "gateway_host_dev";
    static constexpr const char* GATEWAY_HOST_PROD = "gateway_host_prod";
    static constexpr const char* STORE_PAGE_URL = "store_page_url";
    static constexpr const char* DEFAULT_UID = "default_uid";
    static constexpr const char* APP_ID = "app_id";
    static constexpr const char* AD_SDK_APP_ID = "ad_sdk_app_id";
    static constexpr const char* ANALYTICS_KEY = "analytics_key";
    static constexpr const char* OFFERWALL_APP_ID = "offerwall_app_id";
    static constexpr const char* PORTAL_HOST = "portal_host";
    static constexpr const char* PORTAL_GAME_KEY = "portal_game_key";

    DeploymentSettings() = default;
    // Throws std::runtime_error when the file cannot be read or a line is
    // not key=value.
    // The largest settings file read; a directory, a device or a larger file
    // is refused with its path and why. A leading byte-order mark is skipped.
    static constexpr std::uint64_t kMaxFileBytes = 1 << 20;
    static DeploymentSettings load(const std::string& path);
    static DeploymentSettings parse(const std::string& text);

    std::optional<std::string> find(const std::string& key) const;
    // The value, or "" when absent.
    std::string get(const std::string& key) const;
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    bool empty() const { return values_.empty(); }

    // The installed settings: on first use, the file named by
    // DVK_DEPLOY_SETTINGS when set (a bad file is logged), else none.
    static const DeploymentSettings& current();
    static void install(DeploymentSettings settings);

private:
    std::map<std::string, std::string> values_;
};

}  // namespace dvk
