#pragma once
// The asset loader as the game root starts it: once, before any asset is
// asked for, with a caching or a non-caching cache manager.
// Default (no loader built): initialize only records that it ran.

namespace dvk {

class IAssetLoaderService {
public:
    enum class CacheKind { Caching, None };
    virtual ~IAssetLoaderService() = default;
    // Builds the loader over the cache manager and a new download profiler.
    virtual void initialize(CacheKind /*cache*/) { initialized_ = true; }
    virtual bool initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace dvk
