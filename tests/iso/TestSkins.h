#pragma once
// Skin libraries made in memory for tests: each skin a clip whose frames
// hold the "grid" anchor and one atlas picture of a solid colour, joined to
// the global symbol table for as long as the library object lives.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::iso::testing {

struct TestSkin {
    std::string name;
    int frames = 1;
    int width = 64, height = 48;
    double anchorX = 32, anchorY = 40;  // where "grid" sits in the symbol
    bool withGrid = true;
};

class TestSkinLibrary {
public:
    explicit TestSkinLibrary(std::vector<TestSkin> skins, std::string url = "mem://skins.json")
        : url_(std::move(url)) {
        using json = nlohmann::json;
        int pageW = 0, pageH = 0;
        for (const auto& s : skins) {
            pageW = std::max(pageW, s.width * std::max(s.frames, 1));
            pageH += s.height;
        }
        page_ = BitmapData::create(std::max(pageW, 1), std::max(pageH, 1), 0);
        json regions = json::array(), symbols = json::object();
        int y = 0;
        for (const auto& s : skins) {
            json frames = json::array();
            for (int f = 0; f < s.frames; ++f) {
                const std::string region = s.name + "#" + std::to_string(f);
                // Frame f is a solid colour of its own, so tests can tell frames apart.
                page_->fillRect({double(f * s.width), double(y), double(s.width), double(s.height)},
                                0xFF000000u | colorOf(f));
                regions.push_back({{"name", region},
                                   {"x", f * s.width},
                                   {"y", y},
                                   {"width", s.width},
                                   {"height", s.height}});
                json children = json::array();
                if (s.withGrid)
                    children.push_back({{"name", "grid"},
                                        {"x", s.anchorX},
                                        {"y", s.anchorY},
                                        {"shape", {{"type", "rect"}}}});
                children.push_back({{"name", "content"}, {"region", region}});
                frames.push_back({{"children", children}});
            }
            symbols[s.name] = {{"kind", "clip"}, {"frames", frames}};
            y += s.height;
        }
        json doc = {{"pages", json::array({{{"imagePath", "p.png"}, {"SubTexture", regions}}})},
                    {"symbols", symbols}};
        SymbolLibrary::PageSource pages = [this](const std::string&) { return page_; };
        SymbolRegistry::global().add(SymbolLibrary::parse(doc.dump(), pages, url_));
    }
    ~TestSkinLibrary() { SymbolRegistry::global().remove(url_); }
    TestSkinLibrary(const TestSkinLibrary&) = delete;
    TestSkinLibrary& operator=(const TestSkinLibrary&) = delete;

    // The colour (0xRRGGBB) of frame f.
    static std::uint32_t colorOf(int f) { return 0x102030u + 0x200000u * std::uint32_t(f); }

private:
    std::string url_;
    BitmapDataPtr page_;
};

}  // namespace dvk::iso::testing
