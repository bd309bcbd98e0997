// A picture fetched from the local gateway's generated art and shown by an
// Image at a fixed size.
#include <gtest/gtest.h>

#include <chrono>

#include "../../../../support/GatewayProcess.h"
#include "Screenshot.h"
#include "game/TavroReadyEvent.h"
#include "game/view/components/shared/Image.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk {
namespace {

TEST(ImageFromGateway, APetIconAtNinetyByNinety) {
    GatewayProcess gateway({"--assets", DVK_ART_DIR});
    ASSERT_GT(gateway.port(), 0);
    {
        // The transport, the Image and its listener all live in this inner block, so they end
        // while the gateway process is still running.
        net::CurlHttpTransport curl(Runtime::loop());
        net::HttpTransport::Scoped useCurl(curl);
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        Image img(gateway.url("/assets/icon/pet/p910101.png"), 90, 90);
        bool ready = false;
        auto h = img.listen(TavroReadyEvent::READY, [&](Event&) { ready = true; });
        // The loop stops on READY or after 15 seconds, whichever comes first. A picture that never
        // arrives therefore ends in a failed assertion on ready instead of a test that hangs.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        Runtime::loop().run([&] { return ready || std::chrono::steady_clock::now() > deadline; });
        ASSERT_TRUE(ready);
        EXPECT_EQ(img.imageWidth(), 90);
        EXPECT_EQ(img.imageHeight(), 90);
        // The size checks above would also hold for a wrong picture of the right size, so the
        // pixels are compared too.
        EXPECT_TRUE(testing::matchesScreenshot(img, "image/pet_icon_90"));
        img.dispose();
        TavroLoadService::destroyInstance();
    }
    // This setting is static and outlives the block, so it is cleared here for whatever runs next
    // in the process.
    TavroLoadItem::setTransport(nullptr);
}

}  // namespace
}  // namespace dvk
