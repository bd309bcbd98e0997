// The load cache's copies and the keep-nothing cache.
#include <gtest/gtest.h>

#include "net/loader/cache/NoTavroManager.h"
#include "net/loader/cache/TavroCacheManager.h"

namespace dvk {
namespace {

TEST(TavroCacheManager, CopiesPicturesXmlAndShareSounds) {
    TavroCacheManager cache;
    cache.add("", LoadData::ofText("x"));
    cache.add("u", {});
    EXPECT_FALSE(cache.containsKey("") || cache.containsKey("u"));

    auto px = BitmapData::create(4, 4, 0xFF00FF00);
    cache.add("p", LoadData::ofBitmap(std::make_shared<Bitmap>(px, true)));
    px->dispose();
    auto got = cache.get("p");
    ASSERT_EQ(got.kind, LoadData::Kind::Bitmap);
    EXPECT_EQ(got.bitmap->bitmapData()->width(), 4);
    EXPECT_TRUE(got.bitmap->smoothing());
    EXPECT_NE(cache.get("p").bitmap, got.bitmap);
    EXPECT_EQ(cache.get("p", false).bitmap, cache.get("p", false).bitmap);

    auto snd = std::make_shared<LoadedSound>();
    cache.add("s", LoadData::ofSound(snd));
    EXPECT_EQ(cache.get("s").sound, cache.get("s").sound);

    auto doc = std::make_shared<pugi::xml_document>();
    doc->append_child("root");
    cache.add("x", LoadData::ofXml(doc));
    EXPECT_NE(cache.get("x").xml, doc);
    EXPECT_TRUE(cache.get("x").xml->child("root"));

    EXPECT_EQ(cache.size(), 3);
    cache.remove("x");
    EXPECT_FALSE(cache.containsKey("x"));
    EXPECT_EQ(cache.size(), 2);
    EXPECT_FALSE(cache.contains(got));
    EXPECT_EQ(cache.getIterator(), nullptr);
}

TEST(NoTavroManager, KeepsNothing) {
    NoTavroManager none;
    none.add("a", LoadData::ofText("a"));
    EXPECT_FALSE(none.containsKey("a"));
    EXPECT_TRUE(none.get("a").empty());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(static_cast<bool>(none.getClassDefinition("anything")));
}

}  // namespace
}  // namespace dvk
