// Pictures and symbol libraries read from fetched bytes rather than files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/display/BitmapData.h"
#include "runtime/display/SymbolLibrary.h"

namespace dvk {
namespace {

// The PNG passes through a temporary file, since savePng takes a path. The process id in the name
// keeps test processes running side by side from overwriting each other's file.
std::vector<std::uint8_t> pngBytes(std::uint32_t color, int w, int h) {
    auto path = std::filesystem::temp_directory_path() /
                ("dvk-bytes-" + std::to_string(::getpid()) + ".png");
    BitmapData::create(w, h, color)->savePng(path.string());
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return b;
}

TEST(FetchedBytes, DecodesAPngAndRefusesOtherBytes) {
    auto bytes = pngBytes(0xFF102030, 5, 3);
    auto bmp = BitmapData::decodePng(bytes.data(), bytes.size(), "mem://a.png");
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width(), 5);
    // (4, 2) is the last pixel of the 5 by 3 picture, so the whole of it must have been decoded.
    EXPECT_EQ(bmp->getPixel32(4, 2), 0xFF102030u);
    // A file cut in half still has a valid start, but yields null rather than a partly filled
    // picture.
    EXPECT_EQ(BitmapData::decodePng(bytes.data(), bytes.size() / 2, "mem://cut.png"), nullptr);
    const std::uint8_t junk[] = {'n', 'o', 'p', 'e'};
    EXPECT_EQ(BitmapData::decodePng(junk, sizeof junk, "mem://junk"), nullptr);
}

TEST(FetchedBytes, ReadsALibraryWhosePagesComeFromTheCaller) {
    const std::string doc = R"({"pages": [{"imagePath": "p_0.png",
        "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 2, "height": 2}]},
        {"imagePath": "../out.png"}],
        "symbols": {"Icon": {"kind": "bitmap", "region": "r"}}})";
    // The second page's path climbs out of the library's folder and is left out of the list, so a
    // caller is not told to fetch it.
    EXPECT_EQ(SymbolLibrary::pageFiles(doc), std::vector<std::string>{"p_0.png"});
    EXPECT_TRUE(SymbolLibrary::pageFiles("not json").empty());

    auto bytes = pngBytes(0xFF00FF00, 2, 2);
    auto page = BitmapData::decodePng(bytes.data(), bytes.size(), "p_0.png");
    const std::string onePage = R"({"pages": [{"imagePath": "p_0.png",
        "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 2, "height": 2}]}],
        "symbols": {"Icon": {"kind": "bitmap", "region": "r"}}})";
    // The source answers by the file name written in the document and gives null for other names.
    SymbolLibrary::PageSource pages = [&](const std::string& f) {
        return f == "p_0.png" ? page : nullptr;
    };
    auto lib = SymbolLibrary::parse(onePage, pages, "mem://lib.json");
    ASSERT_TRUE(lib->bitmapData("Icon"));
    EXPECT_EQ(lib->bitmapData("Icon")->getPixel32(1, 1), 0xFF00FF00u);
    // The lambda returns a typed null pointer. A page the source cannot supply makes parse throw
    // instead of giving a library with a hole in it.
    SymbolLibrary::PageSource none = [](const std::string&) { return BitmapDataPtr(); };
    EXPECT_THROW(SymbolLibrary::parse(onePage, none, "mem://lib.json"), SymbolLibraryError);
}

// The loader reads a document once: its pages, its main symbol and then the
// library all come from that one reading, with the same refusals as a text.
TEST(FetchedBytes, OneReadingOfADocumentGivesItsPagesMainSymbolAndLibrary) {
    auto bytes = pngBytes(0xFF0000FF, 2, 2);
    auto page = BitmapData::decodePng(bytes.data(), bytes.size(), "p_0.png");
    SymbolLibrary::PageSource pages = [&](const std::string& f) {
        return f == "p_0.png" ? page : nullptr;
    };
    SymbolDocument doc(R"({"main": "Icon", "pages": [{"imagePath": "p_0.png",
        "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 2, "height": 2}]}],
        "symbols": {"Icon": {"kind": "bitmap", "region": "r"}}})");
    EXPECT_EQ(doc.pageFiles(), std::vector<std::string>{"p_0.png"});
    // topText gives an empty string both for a missing key and for a value that is not text, so
    // callers cannot tell the two apart.
    EXPECT_EQ(doc.topText("main"), "Icon");
    EXPECT_EQ(doc.topText("pages"), "");  // not a text
    EXPECT_EQ(doc.topText("absent"), "");
    auto lib = SymbolLibrary::parse(doc, pages, "mem://lib.json");
    ASSERT_TRUE(lib->bitmapData("Icon"));
    EXPECT_EQ(lib->bitmapData("Icon")->getPixel32(0, 0), 0xFF0000FFu);
    // read twice from one document: two libraries
    EXPECT_NE(SymbolLibrary::parse(doc, pages, "mem://lib.json"), lib);

    struct Refused {
        const char* text;
        const char* place;  // where the error points
    };
    // In "not json" the second byte is the first that cannot belong to JSON, as only null starts
    // with n. The other two are well-formed JSON refused as a whole, so the error points at the
    // root.
    for (const Refused& c : {Refused{"not json", "byte 2"}, Refused{"[1, 2]", "/"},
                             Refused{R"({"pages": []})", "/"}}) {
        SCOPED_TRACE(c.text);
        // Constructing from bad text does not throw. The queries answer with empty results, and
        // the error comes out when parse is called.
        SymbolDocument bad(c.text);
        EXPECT_TRUE(bad.pageFiles().empty());
        EXPECT_EQ(bad.topText("main"), "");
        try {
            SymbolLibrary::parse(bad, pages, "mem://bad.json");
            // Reached only if parse did not throw. ADD_FAILURE records the failure and lets the
            // loop go on to the next text.
            ADD_FAILURE() << "a library from a refused document";
        } catch (const SymbolLibraryError& e) {
            EXPECT_EQ(e.place, c.place);
            // the same refusal as reading the text itself
            try {
                // The string_view overload reads the text afresh under the same source name, so
                // the two messages can be compared word for word.
                SymbolLibrary::parse(std::string_view(c.text), pages, "mem://bad.json");
                ADD_FAILURE() << "the text was read";
            } catch (const SymbolLibraryError& fromText) {
                EXPECT_STREQ(fromText.what(), e.what());
            }
        }
    }
}

}  // namespace
}  // namespace dvk
