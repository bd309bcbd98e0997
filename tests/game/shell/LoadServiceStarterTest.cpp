// The game root's start of the load service: the cache it chooses, the
// warning without caching, and the disk cache it puts in front.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/LoadServiceStarter.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/cache/DiskCachedTransport.h"
#include "net/loader/cache/NoTavroManager.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

TEST(LoadServiceStarter, ChoosesTheCacheAndWarnsWithoutOne) {
    ScopedVirtualRuntime rt;
    struct Case {
        IAssetLoaderService::CacheKind kind;
        bool keeps;
        bool warned;
    };
    for (const auto& c : {Case{IAssetLoaderService::CacheKind::Caching, true, false},
                          Case{IAssetLoaderService::CacheKind::None, false, true}}) {
        // Made anew for each case and before initialize, so the warning of one case cannot be
        // found in the next.
        log::Capture logged;
        LoadServiceStarter starter("");
        starter.initialize(c.kind);
        EXPECT_TRUE(starter.initialized());
        auto cache = TavroLoadService::getInstance().cacheManager();
        // The two casts together pin the kind of cache: the keeping one for Caching, the other one
        // for None.
        EXPECT_EQ(dynamic_cast<TavroCacheManager*>(cache.get()) != nullptr, c.keeps);
        EXPECT_EQ(dynamic_cast<NoTavroManager*>(cache.get()) != nullptr, !c.keeps);
        EXPECT_EQ(logged.contains("LOAD_CACHE_ENABLED"), c.warned);
        // Compares addresses, so it must be the very same transport object and not just one of the
        // same type.
        EXPECT_EQ(&TavroLoadItem::transport(), &net::HttpTransport::current());
    }
}

TEST(LoadServiceStarter, PutsAUsableDiskCacheInFrontAndRunsWithoutAnUnusableOne) {
    ScopedVirtualRuntime rt;
    // The process id keeps test runs that go on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("dvk-starter-" + std::to_string(::getpid()));
    {
        LoadServiceStarter starter(folder.string());
        starter.initialize(IAssetLoaderService::CacheKind::Caching);
        EXPECT_NE(dynamic_cast<DiskCachedTransport*>(&TavroLoadItem::transport()), nullptr);
        // Nothing in this test creates the folder, so it is initialize that has to make it.
        EXPECT_TRUE(fs::is_directory(folder));
    }
    // The starter has gone out of scope, and with it the disk cache must have left the front, or
    // later loads would use a dead transport.
    EXPECT_EQ(&TavroLoadItem::transport(), &net::HttpTransport::current());
    {
        log::Capture logged;
        // No folder can be made under /proc, so this path fails even for a user with full rights.
        LoadServiceStarter starter("/proc/dvk-not-here/cache");
        starter.initialize(IAssetLoaderService::CacheKind::Caching);
        EXPECT_EQ(&TavroLoadItem::transport(), &net::HttpTransport::current());
        EXPECT_TRUE(logged.contains("running without it"));
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace dvk
