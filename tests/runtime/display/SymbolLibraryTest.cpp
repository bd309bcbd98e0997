/*
 * Loads symbol libraries from JSON and PNG files written into a temporary directory and checks
 * what a SymbolRegistry builds from them. Loading validates a whole file first and either
 * registers a library or throws a SymbolLibraryError that holds the file and the place of the
 * fault. Symbols are then created through the library itself or through the registry's global
 * table, so the order of loads decides which references resolve. The helpers chain and manySymbols
 * generate documents too long to write by hand. The last test reads the art in DVK_ART_DIR instead
 * of the temporary files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;

// GoogleTest makes a new fixture object for each test, so every test starts with an empty
// registry. The directory name depends on the process alone and is therefore the same for all
// tests of one run, which is why it is emptied both before and after each of them.
class SymbolLibraryFixture : public ::testing::Test {
protected:
    fs::path dir = fs::path(::testing::TempDir()) / ("dvk_symbols_" + std::to_string(::getpid()));
    SymbolRegistry registry;

    void SetUp() override {
        // A run that ended before TearDown may have left files under the same process id, and a
        // stale file could make a test of an absent one pass wrongly.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A 64 x 64 page: red top-left square, an opaque blue block where the
        // cut-out animation frame sits.
        auto page = BitmapData::create(64, 64);
        page->fillRect({0, 0, 16, 16}, 0xFFFF0000);
        // The block fills x 40 to 60 and y 0 to 30, exactly the third fire_hit region in kGood, so
        // the place of that region on its canvas can be measured by colour.
        page->fillRect({40, 0, 20, 30}, 0xFF0000FF);
        ASSERT_TRUE(page->savePng((dir / "sheet.png").string()));
        // The same page cut short: its header reads, its pixels do not.
        std::ifstream whole(dir / "sheet.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)),
                          std::istreambuf_iterator<char>());
        // A PNG signature and IHDR chunk take 33 bytes, so the first 60 bytes still give the image
        // size while the rest is lost. The assert makes sure that the cut really removes
        // something.
        ASSERT_GT(bytes.size(), 60u);
        std::ofstream(dir / "broken.png", std::ios::binary) << bytes.substr(0, 60);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Puts a document beside sheet.png, so that a relative imagePath in it resolves, and returns
    // the path to load. The stream is a temporary that closes at the end of its statement, so the
    // text is on disk before the caller reads it.
    std::string write(const std::string& name, const std::string& text) {
        auto p = dir / name;
        std::ofstream(p) << text;
        return p.string();
    }
};

// One valid library with a clip, a bitmap, a sound and a clip that nests the others. The three
// fire_hit entries share a name and so form one sequence; the third is a trimmed cut-out whose
// negative frameX and frameY give its offset inside a 32 x 40 frame. Both frames of lib.Button use
// the same child names, which the test of kept instances depends on.
const char* kGood = R"({
  "pages": [{ "imagePath": "sheet.png", "SubTexture": [
      { "name": "red", "x": 0, "y": 0, "width": 16, "height": 16 },
      { "name": "fire_hit", "x": 0, "y": 0, "width": 32, "height": 40 },
      { "name": "fire_hit", "x": 32, "y": 0, "width": 32, "height": 40 },
      { "name": "fire_hit", "x": 40, "y": 0, "width": 20, "height": 30,
        "frameX": -4, "frameY": -6, "frameWidth": 32, "frameHeight": 40 } ] }],
  "symbols": {
    "lib.Button": { "kind": "clip", "play": false, "scale9": [4, 4, 12, 12], "end": "stop", "frames": [
        { "label": "up", "children": [
            { "name": "bg", "shape": { "type": "rect", "width": 20, "height": 20, "fill": "#00ff00" } },
            { "name": "ButtonText", "x": 2, "y": 3, "text": { "text": "OK", "size": 12, "color": "#ffffff" } } ] },
        { "label": "over", "children": [
            { "name": "bg", "shape": { "type": "rect", "width": 20, "height": 20, "fill": "#ffff00" } },
            { "name": "ButtonText", "x": 2, "y": 3, "text": { "text": "OK", "size": 12, "color": "#ffffff" } } ] } ] },
    "lib.Icon": { "kind": "bitmap", "region": "red" },
    "lib.Click": { "kind": "sound", "file": "click.ogg" },
    "lib.Panel": { "kind": "clip", "frames": [ { "children": [
        { "region": "red", "name": "corner", "alpha": 0.5 },
        { "symbol": "lib.Icon", "name": "icon", "x": 20, "y": 0, "rotation": 90 },
        { "symbol": "lib.Button", "name": "b1", "matrix": [2, 0, 0, 2, 30, 40], "visible": false } ] } ] }
  }
})";

TEST_F(SymbolLibraryFixture, BuildsFreshInstancesFromTheDefinitions) {
    auto lib = registry.load(write("good.json", kGood));
    // The names come back sorted: the file itself lists lib.Icon before lib.Click.
    EXPECT_EQ(lib->names(),
              (std::vector<std::string>{"lib.Button", "lib.Click", "lib.Icon", "lib.Panel"}));
    auto a = lib->createClip("lib.Button"), b = lib->createClip("lib.Button");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->totalFrames(), 2);
    EXPECT_FALSE(a->playing());
    EXPECT_EQ(a->endAction(), EndAction::Stop);
    EXPECT_EQ(a->scale9Grid(), (Rect{4, 4, 12, 12}));
    // Frame numbers count from 1, so the first label sits on frame 1 and not 0.
    EXPECT_EQ(a->labels(), (std::vector<std::pair<int, std::string>>{{1, "up"}, {2, "over"}}));
    auto text = a->getChild<TextField>("ButtonText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "OK");
    EXPECT_EQ(text->x(), 2);
    // The changed text serves two checks: the second button must keep its own, and the first must
    // still show the change after it moves to another frame. A field rebuilt for each frame would
    // fall back to OK.
    text->setText("Go");
    EXPECT_EQ(b->getChild<TextField>("ButtonText")->text(), "OK");  // independent
    a->gotoAndStop("over");
    EXPECT_EQ(a->getChild<TextField>("ButtonText"), text);  // one field on both frames
    EXPECT_EQ(text->text(), "Go");
    EXPECT_NE(a->getChildByName("bg"), nullptr);

    auto panel = lib->createClip("lib.Panel");
    ASSERT_TRUE(panel);
    auto corner = panel->getChild<Bitmap>("corner");
    ASSERT_TRUE(corner);
    EXPECT_DOUBLE_EQ(corner->alpha(), 0.5);
    EXPECT_EQ(corner->bitmapData()->getPixel32(3, 3), 0xFFFF0000u);
    auto icon = panel->getChildByName("icon");
    EXPECT_DOUBLE_EQ(icon->rotation(), 90);
    // Turning the 16 x 16 square by 90 degrees about its own origin moves its x range from 0..16
    // to -16..0. Placed at x 20 that becomes 4..20, while y stays 0..16.
    EXPECT_EQ(icon->getBounds(panel.get()), (Rect{4, 0, 16, 16}));
    auto b1 = panel->getChild<Clip>("b1");
    ASSERT_TRUE(b1);
    EXPECT_FALSE(b1->visible());
    EXPECT_EQ(b1->matrix(), (Matrix{2, 0, 0, 2, 30, 40}));
    // A clip knows the symbol it was made from, also when nested.
    EXPECT_EQ(panel->symbolName(), "lib.Panel");
    EXPECT_EQ(b1->symbolName(), "lib.Button");
    EXPECT_EQ(Clip().symbolName(), "");

    EXPECT_EQ(lib->bitmapData("lib.Icon"), lib->bitmapData("lib.Icon"));  // shared pixels
    EXPECT_EQ(fs::path(lib->soundFile("lib.Click")).filename(), "click.ogg");
    log::Capture cap;
    // A sound is a known symbol but nothing that can be displayed, so create gives null for it
    // just as for an unknown name. Neither case throws.
    EXPECT_EQ(lib->create("lib.Click"), nullptr);
    EXPECT_EQ(lib->create("lib.Nothing"), nullptr);
    EXPECT_TRUE(cap.contains("lib.Nothing"));
}

// Regions of one name keep the order of the file, and a bitmap made from a trimmed region has the
// size of its full frame, with the cut-out moved by the frame offset.
TEST_F(SymbolLibraryFixture, SubTextureRegionsLandOnTheirFrameCanvas) {
    auto lib = registry.load(write("good.json", kGood));
    auto frames = lib->regions("fire_hit");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].x, 32);
    auto third = lib->regionBitmap(frames[2]);
    EXPECT_EQ(third->width(), 32);
    EXPECT_EQ(third->height(), 40);
    // The mask and colour select fully opaque pixels. With frameX -4 and frameY -6 the 20 x 30
    // block starts at (4, 6), and the rest of the canvas must not be opaque.
    EXPECT_EQ(third->colorBoundsRect(0xFF000000, 0xFF000000), (Rect{4, 6, 20, 30}));
    EXPECT_EQ(third->getPixel32(10, 10), 0xFF0000FFu);
}

TEST_F(SymbolLibraryFixture, GlobalAndIsolatedLibraries) {
    // This library has to be loaded first and globally: references are checked while a file is
    // read, and the next file places lib.Icon without defining it.
    auto shared = registry.load(write("good.json", kGood), true);
    auto isolated = registry.load(write("other.json", R"({"symbols": {
        "lib.Only": { "kind": "clip", "frames": [ { "children": [ { "symbol": "lib.Icon", "name": "i" } ] } ] } }})"),
                                  false);
    // has() answers for the global table alone. An isolated library is reached by its url, either
    // through library() or through the create() that takes a url.
    EXPECT_TRUE(registry.has("lib.Button"));
    EXPECT_FALSE(registry.has("lib.Only"));
    EXPECT_EQ(registry.library(isolated->url()), isolated);
    EXPECT_NE(registry.create(isolated->url(), "lib.Only"), nullptr);
    // The isolated clip found lib.Icon through the global table.
    auto only = std::dynamic_pointer_cast<Clip>(registry.create(isolated->url(), "lib.Only"));
    EXPECT_NE(only->getChild<Bitmap>("i"), nullptr);
    EXPECT_NE(registry.createClip("lib.Panel"), nullptr);
    EXPECT_EQ(registry.bitmapData("lib.Icon"), shared->bitmapData("lib.Icon"));

    // Removing a library by its url also takes its symbols out of the global table.
    registry.remove(shared->url());
    EXPECT_FALSE(registry.has("lib.Button"));
}

// Each document has a fault that must be reported at an exact place, and after the failure the
// registry must be as it was before. The cases share one registry, so anything left behind by one
// of them would also show up in the checks of the next.
TEST_F(SymbolLibraryFixture, MalformedLibrariesNameFileAndPlaceAndRegisterNothing) {
    struct Case {
        const char* doc;
        // A syntax error is placed by byte, counted from 1; other faults are placed by JSON
        // Pointer, where a slash inside a key is written ~1, so the symbol a/b appears as a~1b.
        const char* place;
    };
    // A field of the wrong type is named itself, such as SubTexture/0/x for a string. A region
    // whose numbers do not work together is named as a whole: x 60 with width 10 ends at 70 on a
    // 64 wide page. The largest and smallest 32-bit integers are there because adding a width to
    // one or negating the other would overflow. For clips that place each other, the place is the
    // reference that closes the circle: A leads to B, and B's child points back to A.
    const Case cases[] = {
        {"{ not json", "byte 4"},
        // a number beyond a double's range is refused where it ends
        {R"({"symbols": {}, "x": 1e400})", "byte 26"},
        {R"({"pages": []})", "/"},
        {R"({"symbols": {"A": {"frames": []}}})", "/symbols/A"},
        {R"({"symbols": {"A": {"kind": "movie"}}})", "/symbols/A/kind"},
        {R"({"symbols": {"A": {"kind": "clip", "frames": []}}})", "/symbols/A/frames"},
        {R"({"symbols": {"A": {"kind": "clip", "frames": [{"children": [{"region": "nope"}]}]}}})",
         "/symbols/A/frames/0/children/0/region"},
        {R"({"symbols": {"A": {"kind": "clip", "frames": [{"children": [{"symbol": "Missing"}]}]}}})",
         "/symbols/A/frames/0/children/0/symbol"},
        {R"({"symbols": {"A": {"kind": "clip", "frames": [{"children": [{"symbol": "B"}]}]},
                         "B": {"kind": "clip", "frames": [{"children": [{"symbol": "A"}]}]}}})",
         "/symbols/B/frames/0/children/0/symbol"},
        {R"({"symbols": {"A": {"kind": "clip", "frames": [{"children": [{"symbol": "A", "region": "r"}]}]}}})",
         "/symbols/A/frames/0/children/0"},
        {R"({"symbols": {"A": {"kind": "clip", "frames": [{"children": [{"shape": {"type": "rect", "fill": "red"}}]}]}}})",
         "/symbols/A/frames/0/children/0/shape/fill"},
        {R"({"symbols": {"a/b": {"kind": "clip", "frames": [{"children": [{"x": "1", "shape": {"type": "rect"}}]}]}}})",
         "/symbols/a~1b/frames/0/children/0/x"},
        {R"({"pages": [{"imagePath": "../sheet.png"}], "symbols": {}})", "/pages/0/imagePath"},
        {R"({"pages": [{"imagePath": "absent.png"}], "symbols": {}})", "/pages/0/imagePath"},
        {R"({"pages": [{"imagePath": "sheet.png", "SubTexture": [{"name": "r", "x": 60, "y": 0, "width": 10, "height": 10}]}], "symbols": {}})",
         "/pages/0/SubTexture/0"},
        // A page whose pixels do not decode is the fault, even when a later
        // part of the file is wrong too.
        {R"({"pages": [{"imagePath": "broken.png"}], "symbols": {}})", "/pages/0/imagePath"},
        {R"({"pages": [{"imagePath": "sheet.png"}, {"imagePath": "broken.png", "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 10, "height": 10}]}],
            "symbols": {"A": {"kind": "movie"}}})",
         "/pages/1/imagePath"},
        {R"({"pages": [{"imagePath": "broken.png", "SubTexture": [{"name": "r", "x": 60, "y": 0, "width": 10, "height": 10}]}], "symbols": {}})",
         "/pages/0/imagePath"},
        {R"({"symbols": {"S": {"kind": "sound", "file": "/etc/passwd"}}})", "/symbols/S/file"},
        {R"({"pages": [{"imagePath": "sheet.png", "SubTexture": [{"name": "r", "x": 2147483647, "y": 0, "width": 10, "height": 10}]}], "symbols": {}})",
         "/pages/0/SubTexture/0"},
        {R"({"pages": [{"imagePath": "sheet.png", "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 10, "height": 10, "frameWidth": 100000, "frameHeight": 10}]}], "symbols": {}})",
         "/pages/0/SubTexture/0"},
        {R"({"pages": [{"imagePath": "sheet.png", "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 10, "height": 10, "frameX": -2147483648}]}], "symbols": {}})",
         "/pages/0/SubTexture/0"},
        {R"({"pages": [{"imagePath": "sheet.png", "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 10, "height": 10}, {"x": 0}]}], "symbols": {}})",
         "/pages/0/SubTexture/1"},
        {R"({"pages": [{"imagePath": "sheet.png", "SubTexture": [{"name": 7, "x": 0, "y": 0, "width": 10, "height": 10}]}], "symbols": {}})",
         "/pages/0/SubTexture/0/name"},
        {R"({"pages": [{"imagePath": "sheet.png", "SubTexture": [{"name": "r", "x": "0", "y": 0, "width": 10, "height": 10}]}], "symbols": {}})",
         "/pages/0/SubTexture/0/x"},
        {R"({"pages": [{"imagePath": "sheet.png", "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 10, "height": 10, "frameHeight": 1.5}]}], "symbols": {}})",
         "/pages/0/SubTexture/0/frameHeight"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Every case gets a file name of its own, so the lookup by path below cannot find a
        // library from an earlier case.
        std::string path = write("bad" + std::to_string(n++) + ".json", c.doc);
        log::Capture cap;
        try {
            registry.load(path);
            // Reached only when load did not throw. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded " << c.doc;
        } catch (const SymbolLibraryError& e) {
            EXPECT_EQ(e.file, path);
            EXPECT_EQ(e.place, c.place) << c.doc << ": " << e.what();
            EXPECT_TRUE(cap.contains(path)) << "the error is logged";
        }
        // A and S are the symbol names most cases use, so these checks show that no part of a
        // refused file was registered.
        EXPECT_EQ(registry.library(path), nullptr);
        EXPECT_FALSE(registry.has("A"));
        EXPECT_FALSE(registry.has("S"));
    }
    // A file that cannot be opened gives the same exception type as a malformed one, so callers
    // need one handler for both.
    try {
        registry.load((dir / "absent.json").string());
        ADD_FAILURE();
    } catch (const SymbolLibraryError& e) {
        EXPECT_NE(std::string(e.what()).find("absent.json"), std::string::npos);
    }
}

// A clip placing the next clip, `length` symbols long.
std::string chain(int length, const std::string& prefix) {
    std::string doc = R"({"symbols": {)";
    for (int i = 0; i < length; ++i) {
        char name[16];
        // The number is padded to three digits, so the sorted order of the names is also their
        // order in the chain. With the final zero byte, 16 bytes leave room for a prefix of 12
        // characters as long as the numbers stay below 1000.
        std::snprintf(name, sizeof name, "%s%03d", prefix.c_str(), i);
        char next[16];
        std::snprintf(next, sizeof next, "%s%03d", prefix.c_str(), i + 1);
        if (i) doc += ",";
        doc += std::string("\"") + name + R"(": {"kind": "clip", "frames": [{"children": [)";
        // The last symbol places nothing, which ends the chain inside the document. chain(2, "D")
        // gives D000 placing D001, and D001 with an empty child list.
        if (i + 1 < length) doc += std::string(R"({"name": "n", "symbol": ")") + next + "\"}";
        doc += "]}]}";
    }
    return doc + "}}";
}

// Nesting is limited at two points. Loading refuses a file whose own symbols go too deep, while
// creation stops a cycle that arises only when a later library replaces a global symbol.
TEST_F(SymbolLibraryFixture, DeepNestingIsRefusedAndCyclesAcrossLibrariesEnd) {
    // Deep art loads; a chain beyond the nesting limit is refused where it
    // goes too deep.
    auto ok = registry.load(write("deep.json", chain(30, "D")), false);
    EXPECT_NE(ok->create("D000"), nullptr);
    try {
        registry.load(write("deeper.json", chain(100, "C")));
        ADD_FAILURE() << "loaded";
    } catch (const SymbolLibraryError& e) {
        // C065 is the 66th symbol of the chain, 65 placements below C000. The place names the
        // symbol where the limit is passed, not the start of the chain.
        EXPECT_EQ(e.place, "/symbols/C065") << e.what();
    }

    // Each library is sound alone, but the last one replaces S in the global
    // table so that S and T place each other.
    registry.load(write("s1.json", R"({"symbols": {"S": {"kind": "clip", "frames": [{}]}}})"),
                  true);
    registry.load(
        write(
            "t.json",
            R"({"symbols": {"T": {"kind": "clip", "frames": [{"children": [{"name": "s", "symbol": "S"}]}]}}})"),
        true);
    // The three loads need this order. T can be read only once some S exists, and this S only once
    // T exists, so an empty S goes first and is replaced here.
    registry.load(
        write(
            "s2.json",
            R"({"symbols": {"S": {"kind": "clip", "frames": [{"children": [{"name": "t", "symbol": "T"}]}]}}})"),
        true);
    log::Capture cap;
    auto s = registry.createClip("S");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(cap.contains("nests more than 64 symbols deep")) << "the cycle is logged";
    // the nesting stops, and the next lookup works the same
    int levels = 0;
    // Walks down through the first child of each clip. S and T alternate until a clip has no
    // child, and the outermost S counts as level 1.
    for (DisplayObjectPtr o = s; o;) {
        auto c = std::dynamic_pointer_cast<Clip>(o);
        ++levels;
        o = c && c->numChildren() ? c->getChildAt(0) : nullptr;
    }
    EXPECT_EQ(levels, 64);
    EXPECT_NE(registry.createClip("S"), nullptr);
}

// `count` clips, each a rectangle as wide as its number; those named in `bad`
// are of an unknown kind.
std::string manySymbols(int count, std::initializer_list<int> bad = {}) {
    // Widths start at 1 because i + 1 is written, so s000 is 1 wide and s299 is 300 wide. A symbol
    // that received another one's content can be told by its width.
    std::string doc = R"({"symbols": {)";
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "s%03d", i);
        if (i) doc += ",";
        const bool wrong = std::find(bad.begin(), bad.end(), i) != bad.end();
        doc += std::string("\"") + name + R"(": {"kind": ")" + (wrong ? "movie" : "clip") +
               R"(", "frames": [{"children": [{"name": "r", "shape": {"type": "rect", "width": )" +
               std::to_string(i + 1) + R"(, "height": 2}}]}]})";
    }
    return doc + "}}";
}

// Checks that the size of a library changes neither its content nor which fault is reported,
// whatever order its symbols may be worked through in.
TEST_F(SymbolLibraryFixture, ALargeLibraryReadsLikeASmallOneAndNamesItsFirstFault) {
    registry.load(write("many.json", manySymbols(300)));
    // Besides the first and last symbol, the picks are neighbours on both sides of 75 and 150, the
    // quarter and the half of 300, where an error in dividing the list would show.
    for (int i : {0, 74, 75, 149, 150, 299}) {
        char name[16];
        std::snprintf(name, sizeof name, "s%03d", i);
        auto clip = registry.createClip(name);
        ASSERT_TRUE(clip) << name;
        ASSERT_EQ(clip->numChildren(), 1);
        EXPECT_DOUBLE_EQ(clip->getChildAt(0)->width(), i + 1) << name;
    }
    EXPECT_EQ(registry.library(dir.string() + "/many.json")->names().size(), 300u);
    // Faults in two slices of the library and in a small one: the first in
    // the file is the one named.
    for (auto [doc, place] : {std::pair{manySymbols(300, {250, 150}), "/symbols/s150/kind"},
                              std::pair{manySymbols(300, {299}), "/symbols/s299/kind"},
                              std::pair{manySymbols(20, {7, 3}), "/symbols/s003/kind"}}) {
        log::Capture cap;
        try {
            // The numbers of the bad symbols are given in falling order, 250 before 150 and 7
            // before 3, but the document is always written in rising order. The expected place is
            // thus the lowest number, not the first one listed.
            registry.load(write("faulty.json", doc));
            ADD_FAILURE() << place;
        } catch (const SymbolLibraryError& e) {
            EXPECT_EQ(e.place, place);
        }
    }
}

// loadAll must give the same result as loading the files one after another: results in the order
// of the arguments, references to earlier files resolved, and a stop at the first faulty file.
TEST_F(SymbolLibraryFixture, LibrariesReadSideBySideJoinInTheirOrder) {
    const std::string a = write("a.json", R"({"symbols": {"A.Dot": {"kind": "clip", "frames": [
        {"children": [{"shape": {"type": "circle", "radius": 3}}]}]}}})");
    const std::string b = write("b.json", R"({"symbols": {"B.Card": {"kind": "clip", "frames": [
        {"children": [{"name": "dot", "symbol": "A.Dot"}]}]}}})");
    const std::string bad = write("bad.json", R"({"symbols": {"C": {"kind": "movie"}}})");
    const std::string after = write("after.json", R"({"symbols": {"D": {"kind": "clip",
        "frames": [{"children": []}]}}})");

    auto libs = registry.loadAll({a, b});
    ASSERT_EQ(libs.size(), 2u);
    EXPECT_EQ(libs[0], registry.library(a));
    EXPECT_EQ(libs[1], registry.library(b));
    auto card = registry.createClip("B.Card");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->getChild<Clip>("dot")) << "a later library places an earlier one's symbol";

    struct Case {
        std::vector<std::string> files;
        std::string faulty;
    };
    // In the first and third case the fault sits in the middle, so there is a library before it
    // that must stay and one after it that must not appear. In the second the fault is the order
    // itself and nothing is registered.
    const Case cases[] = {
        {{a, bad, after}, bad},
        // the other way round, B's symbol is not known yet when B is read
        {{b, a}, b},
        {{a, dir.string() + "/absent.json", after}, dir.string() + "/absent.json"},
    };
    for (const Case& c : cases) {
        // A new registry for each case, since A.Dot left from an earlier one would let b load
        // first and hide the fault.
        SymbolRegistry fresh;
        log::Capture cap;
        try {
            fresh.loadAll(c.files);
            ADD_FAILURE() << c.faulty;
        } catch (const SymbolLibraryError& e) {
            EXPECT_EQ(e.file, c.faulty);
        }
        bool before = true;
        for (const std::string& f : c.files) {
            // The flag drops before the check, so the faulty file itself is also expected to be
            // missing, along with all that follow it.
            if (f == c.faulty) before = false;
            EXPECT_EQ(fresh.library(f) != nullptr, before) << f;
        }
    }
}

// Pins the symbol, child and label names of the UI art, so that a change to the art that drops one
// of them fails here.
TEST(GeneratedArt, TheUiLibraryHasTheNamedParts) {
    SymbolRegistry registry;
    registry.load(std::string(DVK_ART_DIR) + "/ui.json");
    auto loading = registry.createClip("dvk.gameUI.AreaLoadingScreen");
    ASSERT_TRUE(loading);
    EXPECT_GT(loading->totalFrames(), 1);
    auto loadText = loading->getChild<TextField>("loadText");
    ASSERT_TRUE(loadText);
    // Compares the field on the first and the last frame. Text set once on loadText can only last
    // through the animation if both show the same object.
    loading->gotoAndStop(loading->totalFrames());
    EXPECT_EQ(loading->getChild<TextField>("loadText"), loadText);

    auto button = registry.createClip("dvk.gameUI.CommonButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->totalFrames(), 4);
    EXPECT_EQ(button->frameOfLabel("over"), 2);
    EXPECT_EQ(button->frameOfLabel("disabled"), 4);
    EXPECT_TRUE(button->getChild<TextField>("ButtonText"));

    auto panel = registry.createClip("dvk.gameUI.Panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->getChild<Clip>("CloseButton"));
    EXPECT_TRUE(panel->getChild<TextField>("TitleText"));
    auto face = registry.bitmapData("dvk.gameUI.PanelFace");
    ASSERT_TRUE(face);
    // Shifting a 32-bit ARGB pixel right by 24 leaves its alpha: 0xFF is opaque and 0 fully
    // transparent.
    EXPECT_EQ(face->getPixel32(200, 150) >> 24, 0xFFu);  // an opaque face
    EXPECT_EQ(face->getPixel32(0, 0) >> 24, 0u);         // rounded corner
}

}  // namespace
}  // namespace dvk
