/*
 * Keeps one process-wide set of services, which a scope object can swap out.
 */
#include "game/model/player/ModelServices.h"

namespace dvk {

ModelServices& ModelServices::current() {
    static ModelServices services;
    return services;
}

ScopedModelServices::ScopedModelServices(const ModelServices& services)
    : previous_(ModelServices::current()) {
    ModelServices::current() = services;
}

ScopedModelServices::~ScopedModelServices() {
    // Nested scopes must therefore end in reverse order of creation.
    ModelServices::current() = previous_;
}

}  // namespace dvk
