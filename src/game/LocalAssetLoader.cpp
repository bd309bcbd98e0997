/*
 * Records the cache choice, marks the loader as started and logs which choice it got.
 */
#include "game/LocalAssetLoader.h"

#include "game/util/GameLog.h"

namespace dvk {

void LocalAssetLoader::initialize(CacheKind cache) {
    cache_ = cache;
    initialized_ = true;
    GameLog::print("loader: started, ", cache == CacheKind::Caching ? "caching" : "not caching");
}

}  // namespace dvk
