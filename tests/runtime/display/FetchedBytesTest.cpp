// Pictures and symbol libraries read from fetched bytes rather than files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/display/BitmapData.h"
#include "runtime/display/SymbolLibrary.h"

namespace dvk {
namespace {

std::vector<std::uint8_t> pngBytes(std::uint32_t color, int w, int h) {
    auto path = std::filesystem::temp_directory_path() /
                ("dvk-bytes-" + std::to_string(::getpid()) + ".png");
    BitmapData::create(w, h, color)->savePng(path.string());
    std::ifstream in(path, std::ios::binary);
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
    EXPECT_EQ(bmp->getPixel32(4, 2), 0xFF102030u);
    EXPECT_EQ(BitmapData::decodePng(bytes.data(), bytes.size() / 2, "mem://cut.png"), nullptr);
    const std::uint8_t junk[] = {'n', 'o', 'p', 'e'};
    EXPECT_EQ(BitmapData::decodePng(junk, sizeof junk, "mem://junk"), nullptr);
}

TEST(FetchedBytes, ReadsALibraryWhosePagesComeFromTheCaller) {
    const std::string doc = R"({"pages": [{"imagePath": "p_0.png",
        "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 2, "height": 2}]},
        {"imagePath": "../out.png"}],
        "symbols": {"Icon": {"kind": "bitmap", "region": "r"}}})";
    EXPECT_EQ(SymbolLibrary::pageFiles(doc), std::vector<std::string>{"p_0.png"});
    EXPECT_TRUE(SymbolLibrary::pageFiles("not json").empty());

    auto bytes = pngBytes(0xFF00FF00, 2, 2);
    auto page = BitmapData::decodePng(bytes.data(), bytes.size(), "p_0.png");
    const std::string onePage = R"({"pages": [{"imagePath": "p_0.png",
        "SubTexture": [{"name": "r", "x": 0, "y": 0, "width": 2, "height": 2}]}],
        "symbols": {"Icon": {"kind": "bitmap", "region": "r"}}})";
    SymbolLibrary::PageSource pages = [&](const std::string& f) {
        return f == "p_0.png" ? page : nullptr;
    };
    auto lib = SymbolLibrary::parse(onePage, pages, "mem://lib.json");
    ASSERT_TRUE(lib->bitmapData("Icon"));
    EXPECT_EQ(lib->bitmapData("Icon")->getPixel32(1, 1), 0xFF00FF00u);
    SymbolLibrary::PageSource none = [](const std::string&) { return BitmapDataPtr(); };
    EXPECT_THROW(SymbolLibrary::parse(onePage, none, "mem://lib.json"), SymbolLibraryError);
}

}  // namespace
}  // namespace dvk
