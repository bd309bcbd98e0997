/*
 * Writes each SDK call as one line of the info log and keeps no state, so the calls may come in
 * any order and repeat freely. The prefix tells the analytics, offer wall and advertising lines
 * apart.
 */
#include "game/analytics/LoggingSdk.h"

#include "runtime/Log.h"

namespace dvk {

namespace {
// Reduces a key to whether it is empty, so that its text cannot reach a log line.
const char* keyState(const std::string& key) {
    return key.empty() ? "no key" : "key set";
}
}  // namespace

void LoggingSdk::start(const std::string& appKey, int reportPolicy, const std::string& channel) {
    // The first literal is wrapped in std::string because two char pointers cannot be added. An
    // empty key with policy 1 and channel "web" gives "analytics: start (no key, policy 1, channel
    // web)".
    log::info(std::string("analytics: start (") + keyState(appKey) + ", policy " +
              std::to_string(reportPolicy) + ", channel " + channel + ")");
}

void LoggingSdk::setLogEnabled(bool on) {
    log::info(std::string("analytics: logging ") + (on ? "on" : "off"));
}

void LoggingSdk::setCrashReportEnabled(bool on) {
    log::info(std::string("analytics: crash reports ") + (on ? "on" : "off"));
}

void LoggingSdk::event(const std::string& id) {
    log::info("analytics: event " + id);
}

void LoggingSdk::eventWithLabel(const std::string& id, const std::string& label) {
    log::info("analytics: event " + id + " label " + label);
}

void LoggingSdk::startOfferWall(const std::string& offerWallAppId) {
    log::info(std::string("offer wall: start (") + keyState(offerWallAppId) + ")");
}

void LoggingSdk::startAdvertising(const std::string& adAppId) {
    log::info(std::string("advertising: start (") + keyState(adAppId) + ")");
}

void LoggingSdk::reportAppDownloadGoal() {
    log::info("advertising: app download goal");
}

}  // namespace dvk
