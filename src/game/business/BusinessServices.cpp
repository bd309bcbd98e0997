/*
 * Holds the one set of hooks that commands reach through current(), and lets a scope object swap
 * that set and put the old one back.
 */
#include "game/business/BusinessServices.h"

#include "game/util/AppConfig.h"

namespace dvk {

BusinessServices& BusinessServices::current() {
    static BusinessServices services;
    return services;
}

// The old set is copied before the overwrite, so nested scopes must end in reverse order.
ScopedBusinessServices::ScopedBusinessServices(BusinessServices services)
    : previous_(BusinessServices::current()) {
    BusinessServices::current() = std::move(services);
}

ScopedBusinessServices::~ScopedBusinessServices() {
    BusinessServices::current() = previous_;
}

std::string businessText(const std::string& key) {
    const auto& s = BusinessServices::current();
    if (s.text) return s.text(key);
    return AppConfig::text.getValue(key);
}

}  // namespace dvk
