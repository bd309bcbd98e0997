/*
 * Hands out the id kept in the store when it passes the format check, and otherwise draws a new
 * one and tries to keep it.
 */
#include "game/shell/DeviceUid.h"

#include <random>

#include "game/util/GameLog.h"
#include "so/IShareObjectManager.h"

namespace dvk {

bool DeviceUid::wellFormed(const std::string& id) {
    if (id.size() != LENGTH) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

std::string DeviceUid::generate() {
    static const char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device device;
    // Both bounds are included, so 0 to 35 reach the 36 characters and not the closing null.
    std::uniform_int_distribution<int> pick(0, 35);
    std::string id;
    for (std::size_t i = 0; i < LENGTH; ++i) id.push_back(alphabet[pick(device)]);
    return id;
}

std::string DeviceUid::get(IShareObjectManager* store) {
    if (store) {
        Value kept = store->get(STORE_KEY);
        if (kept.isString() && wellFormed(kept.asString())) return kept.asString();
    }
    std::string id = generate();
    // A null store is tested first, so add is not called through it.
    if (!store || !store->add(STORE_KEY, id)) GameLog::printError("device uid: could not keep it");
    return id;
}

}  // namespace dvk
