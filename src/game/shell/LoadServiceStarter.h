#pragma once
// Starts the asset load service for the game root: the caching or the
// keep-nothing cache, a fresh download profiler, the session's cache
// buster, the asset host of the deployment settings, and (when its folder
// is usable) the disk cache in front of the program's transport.

#include <memory>
#include <string>

#include "game/services/IAssetLoaderService.h"

namespace dvk {

class DiskCachedTransport;

class LoadServiceStarter final : public IAssetLoaderService {
public:
    // `diskCacheFolder` empty: no disk cache.
    explicit LoadServiceStarter(std::string diskCacheFolder);
    ~LoadServiceStarter() override;
    void initialize(CacheKind cache) override;
    bool initialized() const override { return initialized_; }

private:
    std::string diskCacheFolder_;
    std::unique_ptr<DiskCachedTransport> transport_;
    bool initialized_ = false;
};

}  // namespace dvk
