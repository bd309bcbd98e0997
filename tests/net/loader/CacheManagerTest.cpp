// The load cache's copies and the keep-nothing cache.
#include <gtest/gtest.h>

#include "net/loader/cache/NoTavroManager.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {
namespace {

TEST(TavroCacheManager, CopiesPicturesXmlAndShareSounds) {
    TavroCacheManager cache;
    // Neither an empty key nor empty data is stored, so size() further down counts just p, s and
    // x.
    cache.add("", LoadData::ofText("x"));
    cache.add("u", {});
    EXPECT_FALSE(cache.containsKey("") || cache.containsKey("u"));

    auto px = BitmapData::create(4, 4, 0xFF00FF00);
    cache.add("p", LoadData::ofBitmap(std::make_shared<Bitmap>(px, true)));
    // The source pixels are disposed after add(). The width of 4 read back below shows that the
    // cache holds pixels of its own and does not depend on the caller's.
    px->dispose();
    auto got = cache.get("p");
    ASSERT_EQ(got.kind, LoadData::Kind::Bitmap);
    EXPECT_EQ(got.bitmap->bitmapData()->width(), 4);
    EXPECT_TRUE(got.bitmap->smoothing());
    // By default get() builds a new Bitmap for each call, so one user can change or dispose of its
    // picture without touching another's. Passing false returns the stored object itself, the same
    // one each time.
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
    // got is a copy made by get(), so contains() does not find it although p is still stored.
    EXPECT_FALSE(cache.contains(got));
    EXPECT_EQ(cache.getIterator(), nullptr);
}

TEST(TavroCacheManager, EveryMovieCopyIsAFreshInstance) {
    auto lib = SymbolLibrary::parse(
        R"({"symbols": {"Root": {"kind": "clip", "frames": [{"children": [
              {"shape": {"type": "rect", "width": 4, "height": 4}, "name": "box"}]}]}}})",
        std::string("."), "mem://movie");
    auto movie = std::make_shared<LoadedMovie>();
    movie->library = lib;
    movie->mainSymbol = "Root";
    movie->root = lib->create("Root");
    TavroCacheManager cache;
    cache.add("m", LoadData::ofMovie(movie));
    // The library is registered under the key apart from the movie data, and the two have separate
    // lifetimes, as the end of this test shows.
    cache.addDomain("m", lib);
    auto a = cache.get("m"), b = cache.get("m");
    ASSERT_EQ(a.kind, LoadData::Kind::Movie);
    EXPECT_NE(a.movie->root, b.movie->root);
    EXPECT_NE(a.movie->root, movie->root);
    auto ca = std::dynamic_pointer_cast<DisplayContainer>(a.movie->root);
    auto cb = std::dynamic_pointer_cast<DisplayContainer>(b.movie->root);
    ASSERT_TRUE(ca && cb);
    // Each copy has its own child as well as its own root, so moving or removing the box in one
    // leaves the other unchanged.
    EXPECT_EQ(ca->numChildren(), 1);
    EXPECT_NE(ca->getChildAt(0), cb->getChildAt(0));
    // The stored object itself is an instance of its own, the same each time.
    auto stored = cache.get("m", false);
    ASSERT_EQ(stored.kind, LoadData::Kind::Movie);
    auto cs = std::dynamic_pointer_cast<DisplayContainer>(stored.movie->root);
    ASSERT_TRUE(cs);
    EXPECT_EQ(cs->numChildren(), 1);
    EXPECT_NE(stored.movie->root, movie->root);
    EXPECT_NE(stored.movie->root, a.movie->root);
    EXPECT_EQ(cache.get("m", false).movie->root, stored.movie->root);
    EXPECT_NE(cache.get("m").movie->root, stored.movie->root);
    // Neither remove() nor clear() drops the registered library, so classes of a movie can still
    // be looked up after its data has left the cache.
    cache.remove("m");
    EXPECT_TRUE(cache.hasDomainClassDefinition("m", "Root"));
    cache.clear();
    EXPECT_TRUE(static_cast<bool>(cache.getDomainClassDefinition("m", "Root")));
}

// add() is accepted and forgotten, and a lookup answers with empty data or an empty definition
// instead of throwing, so callers need no special case when caching is off.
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
