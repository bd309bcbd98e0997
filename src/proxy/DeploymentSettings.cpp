/*
 * Parses key=value text into a map and keeps one process-wide instance of it. The instance is
 * created on first use from the file named in the environment, and install overwrites it in place.
 * Lookups go through find, which tells a missing key from an empty value; get does not.
 */
#include "proxy/DeploymentSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "runtime/BoundedFile.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// Stripping "\r" as well lets files with Windows line ends parse like others.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

DeploymentSettings& installed() {
    // The initializer runs once, at the first call from either current or install. A file that
    // fails to load is logged and leaves empty settings, so the program still starts.
    static DeploymentSettings settings = [] {
        const char* path = std::getenv("DVK_DEPLOY_SETTINGS");
        if (!path || !*path) return DeploymentSettings();
        try {
            return DeploymentSettings::load(path);
        } catch (const std::exception& e) {
            log::error(std::string("Deployment settings: ") + e.what());
            return DeploymentSettings();
        }
    }();
    return settings;
}

}  // namespace

DeploymentSettings DeploymentSettings::parse(const std::string& text) {
    DeploymentSettings s;
    std::istringstream in(withoutByteOrderMark(text));
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in an error matches what an
        // editor shows.
        ++number;
        std::string t = trim(line);
        // A '#' counts as a comment only at the start of the trimmed line; later in the line it
        // belongs to the value.
        if (t.empty() || t[0] == '#') continue;
        // The first '=' splits the line, so "a = b=c" gives key "a" and value "b=c". An empty
        // value is accepted, an empty key is not, and a repeated key keeps its last value.
        auto eq = t.find('=');
        if (eq == std::string::npos || trim(t.substr(0, eq)).empty())
            throw std::runtime_error("line " + std::to_string(number) + " is not key=value");
        s.values_[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
    }
    return s;
}

DeploymentSettings DeploymentSettings::load(const std::string& path) {
    BoundedFileRead file = readBoundedFile(path, kMaxFileBytes);
    if (!file.ok) throw std::runtime_error(file.error);
    try {
        return parse(file.text);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

std::optional<std::string> DeploymentSettings::find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string DeploymentSettings::get(const std::string& key) const {
    return find(key).value_or("");
}

const DeploymentSettings& DeploymentSettings::current() {
    return installed();
}

void DeploymentSettings::install(DeploymentSettings settings) {
    // Assigns into the existing object, so a reference obtained earlier from current() shows the
    // new values.
    installed() = std::move(settings);
}

}  // namespace dvk
