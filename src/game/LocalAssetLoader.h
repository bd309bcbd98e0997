#pragma once
// The asset loader's start in this build: the cache choice is kept for the
// loader that reads the art; nothing is downloaded yet.

#include "game/services/IAssetLoaderService.h"

namespace dvk {

class LocalAssetLoader : public IAssetLoaderService {
public:
    void initialize(CacheKind cache) override;
    bool initialized() const override { return initialized_; }
    CacheKind cache() const { return cache_; }

private:
    bool initialized_ = false;
    CacheKind cache_ = CacheKind::None;
};

}  // namespace dvk
