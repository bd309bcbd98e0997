/*
 * Drives Image through a fake load service in which a download finishes when the test calls
 * deliver, so the states before and after arrival can be checked without a network. The fixture
 * installs the loader before a test and takes it out afterwards. Image hands its requests to load,
 * and the items list then shows what was asked for, in order. The tests follow size, cache use,
 * changes of address, and what becomes of an item when its Image moves on or is disposed.
 */
#include <gtest/gtest.h>

#include <map>

#include "../../../../sound/FakeLoadService.h"
#include "game/TavroReadyEvent.h"
#include "game/view/components/shared/Image.h"
#include "net/loader/TavroLoadPriorities.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace dvk {
namespace {

// Pictures arrive when the test says; a cached address completes inside load().
struct PictureLoader : test::FakeLoadService {
    void load(const LoadItemPtr& item) override {
        items.push_back(item);
        // The item is recorded before this check, so a cached delivery also counts in items. A
        // request made without the cache waits for deliver even when its address has a size here.
        if (cachedSizes.count(item->url()) && item->useCache()) deliver(item);
    }
    void deliver(const LoadItemPtr& item) {
        // An address with no size of its own gives a 30 by 40 picture, the numbers expected
        // wherever a side is left free.
        auto [w, h] = cachedSizes.count(item->url()) ? cachedSizes[item->url()] : std::pair{30, 40};
        item->setData(
            LoadData::ofBitmap(std::make_shared<Bitmap>(BitmapData::create(w, h, 0xFF336699))));
    }
    std::map<std::string, std::pair<int, int>> cachedSizes;
};

struct ImageTest : ::testing::Test {
    PictureLoader loader;
    void SetUp() override { Image::setLoadService(&loader); }
    // Image holds a plain pointer to a member of this fixture, so it must be cleared before the
    // fixture ends.
    void TearDown() override { Image::setLoadService(nullptr); }
};

TEST_F(ImageTest, FixedSidesStretchThePictureAndNoneKeepItsOwnSize) {
    struct Case {
        int w, h;
        // A side above 0 is fixed and any other value takes the picture's own, each side for
        // itself: 60 and -1 give 60 by 40, while 0 and 20 give 30 by 20.
        double shownW, shownH;
    } cases[] = {{90, 90, 90, 90}, {-1, -1, 30, 40}, {60, -1, 60, 40}, {0, 20, 30, 20}};
    for (auto c : cases) {
        // Emptied for each case, so that items[0] is the request of the Image made just below.
        loader.items.clear();
        Image img("/assets/icon/pet/cat.png", c.w, c.h);
        EXPECT_EQ(img.imageWidth(), c.w > 0 ? c.w : 0);  // empty until it arrives
        int ready = 0;
        auto h = img.listen(TavroReadyEvent::READY, [&](Event&) { ++ready; });
        ASSERT_EQ(loader.items.size(), 1u);
        EXPECT_EQ(loader.items[0]->priority(), TavroLoadPriorities::IMMEDIATE_PRIORITY);
        loader.deliver(loader.items[0]);
        EXPECT_EQ(ready, 1);
        ASSERT_EQ(img.numChildren(), 1u);
        EXPECT_EQ(img.imageWidth(), c.shownW) << c.w << "x" << c.h;
        EXPECT_EQ(img.imageHeight(), c.shownH) << c.w << "x" << c.h;
        EXPECT_EQ(img.getChildAt(0)->width(), c.shownW);
    }
}

TEST_F(ImageTest, ACachedPictureIsShownBeforeTheConstructorReturns) {
    loader.cachedSizes["/i/a.png"] = {50, 50};
    // Nobody can listen before the constructor returns, so the child and loading() are checked
    // instead of a READY event.
    Image cached("/i/a.png", 90, 90, true);
    EXPECT_EQ(cached.numChildren(), 1u);
    EXPECT_FALSE(cached.loading());
    // without the cache the item never completes inside the call
    Image uncached("/i/a.png", 90, 90, false);
    int ready = 0;
    auto h = uncached.listen(TavroReadyEvent::READY, [&](Event&) { ++ready; });
    EXPECT_EQ(uncached.numChildren(), 0u);
    // The cached Image's request comes first in the list; the last one belongs to the uncached
    // Image.
    loader.deliver(loader.items.back());
    EXPECT_EQ(ready, 1);
}

TEST_F(ImageTest, ReloadWithTheSameAddressDoesNothing) {
    Image img;
    EXPECT_TRUE(loader.items.empty());  // made empty: nothing fetched
    img.reloadImage("/i/a.png");
    img.reloadImage("/i/a.png");
    EXPECT_EQ(loader.items.size(), 1u);
    img.reloadImage("/i/b.png\r");  // cleaned: stored without its return
    EXPECT_EQ(img.currentUrl(), "/i/b.png");
    img.reloadImage("/i/b.png\r");  // differs from the cleaned one: loads again
    EXPECT_EQ(loader.items.size(), 3u);
    // Just one trailing return is removed, so the second stays in the stored address.
    img.reloadImage("/i/c.png\r\r");
    EXPECT_EQ(img.currentUrl(), "/i/c.png\r");
    // the earlier downloads were cancelled
    EXPECT_TRUE(loader.items[0]->cancelled());
}

TEST_F(ImageTest, WithoutTheCacheTheOldPictureGoesWithItsItem) {
    Image img("/i/a.png", -1, -1, false);
    loader.deliver(loader.items[0]);
    // Holding the item keeps it alive after the Image lets go of it, so its data can still be
    // examined.
    auto first = loader.items[0];
    ASSERT_TRUE(first->hasData());
    img.reloadImage("/i/b.png");
    EXPECT_FALSE(first->hasData());    // disposed at once
    EXPECT_EQ(img.numChildren(), 1u);  // the child goes when the next arrives
    loader.deliver(loader.items[1]);
    EXPECT_EQ(img.numChildren(), 1u);
    EXPECT_EQ(img.imageWidth(), 30);
}

TEST_F(ImageTest, DisposeDuringADownloadCancelsItAndNoReadyFollows) {
    Image img("/i/a.png", 90, 90);
    int ready = 0;
    auto h = img.listen(TavroReadyEvent::READY, [&](Event&) { ++ready; });
    auto item = loader.items[0];
    img.dispose();
    EXPECT_TRUE(item->cancelled());
    // The data still reaches the cancelled item; what matters is that the Image no longer reacts
    // to it.
    loader.deliver(item);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(img.numChildren(), 0u);
    // an item that fails leaves the Image as it was
    img.reloadImage("/i/b.png");
    // This is the request made after dispose, which shows that a disposed Image still accepts a
    // new address.
    test::FakeLoadService::fail(loader.items[1]);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(img.numChildren(), 0u);
}

}  // namespace
}  // namespace dvk
