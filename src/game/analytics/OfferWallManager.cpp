/*
 * Starts the offer wall from the constructor, so the first instance() call does it. configure()
 * has to come before that call: later it only replaces the stored values. To start again, call
 * reset(), then configure(), then instance(), because reset() also forgets the SDK and the id.
 */
#include "game/analytics/OfferWallManager.h"

#include <memory>

#include "game/analytics/AnalyticsManager.h"

namespace dvk {

namespace {
IAnalyticsSdk* g_sdk = nullptr;
std::string& appId() {
    static std::string id;
    return id;
}
std::unique_ptr<OfferWallManager>& slot() {
    static std::unique_ptr<OfferWallManager> m;
    return m;
}
}  // namespace

OfferWallManager& OfferWallManager::instance() {
    if (!slot()) slot().reset(new OfferWallManager());
    return *slot();
}

void OfferWallManager::configure(IAnalyticsSdk* sdk, std::string offerWallAppId) {
    g_sdk = sdk;
    appId() = std::move(offerWallAppId);
}

void OfferWallManager::reset() {
    slot().reset();
    g_sdk = nullptr;
    appId().clear();
}

OfferWallManager::OfferWallManager() {
    // With no SDK configured, or a null one, the analytics manager's SDK takes the call.
    IAnalyticsSdk& sdk = g_sdk ? *g_sdk : AnalyticsManager::instance().sdk();
    sdk.startOfferWall(appId());
    started_ = true;
}

}  // namespace dvk
