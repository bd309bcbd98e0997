#pragma once
// Starts the offer wall once, through the advertising SDK. Only the public
// application id goes to it: the wall's secret key stays on the server side.

#include <string>

namespace dvk {

class IAnalyticsSdk;

class OfferWallManager {
public:
    // The first use starts the offer wall with the id given to configure().
    static OfferWallManager& instance();
    static void configure(IAnalyticsSdk* sdk, std::string offerWallAppId);
    static void reset();
    bool started() const { return started_; }

private:
    OfferWallManager();
    bool started_ = false;
};

}  // namespace dvk
