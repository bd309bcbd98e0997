// The window on SDL's offscreen video driver: there is no graphics hardware,
// so frames go straight into the window's own surface, and what a present
// was told changed is all that is copied.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Window.h"

namespace dvk {
namespace {

constexpr int kW = 64, kH = 48;

std::unique_ptr<Window> offscreenWindow() {
    // Before SDL's video starts (it starts once per process).
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return Window::open("test", kW, kH);
}

// What the window shows, read back through its screenshot.
std::shared_ptr<BitmapData> shown(Window& window) {
    const std::string path =
        ::testing::TempDir() + "/window_test_" + std::to_string(::getpid()) + ".png";
    if (!window.screenshot(path)) return nullptr;
    auto shot = BitmapData::loadPng(path);
    std::remove(path.c_str());
    return shot;
}

// Where the two pictures differ, as "x,y" of the first few pixels.
std::string differences(const BitmapData& a, const BitmapData& b) {
    std::string out;
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y) && n++ < 4)
                out += std::to_string(x) + "," + std::to_string(y) + " ";
    return n ? out + "(" + std::to_string(n) + " pixels)" : "";
}

std::shared_ptr<BitmapData> striped(std::uint32_t base) {
    auto f = BitmapData::create(kW, kH, base);
    for (int y = 0; y < kH; y += 3) f->fillRect({0, double(y), kW, 1}, base ^ 0x00FF00FF);
    return f;
}

TEST(Window, AFrameShownWholeReadsBackPixelForPixel) {
    auto window = offscreenWindow();
    ASSERT_NE(window, nullptr);
    auto frame = striped(0xFF204060);
    frame->fillRect({5, 7, 9, 11}, 0xFFFFFFFF);
    window->present(*frame);
    auto shot = shown(*window);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), kW);
    ASSERT_EQ(shot->height(), kH);
    EXPECT_EQ(differences(*shot, *frame), "");
}

TEST(Window, OnlyTheChangedRectanglesAreCopied) {
    struct Case {
        const char* name;
        std::vector<Rect> changed;
    };
    const std::vector<Case> cases = {
        {"one inside", {{10, 4, 20, 8}}},
        {"two apart", {{0, 0, 8, 8}, {40, 30, 24, 18}}},
        {"past the edges", {{-10, -10, 20, 15}, {60, 40, 30, 30}}},
        {"a single pixel", {{31, 23, 1, 1}}},
        {"none", {}},
        {"all", {{0, 0, kW, kH}}},
    };
    auto window = offscreenWindow();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = striped(0xFF102030);
        window->present(*before);
        // The frame changes everywhere; the present is told of some places.
        auto after = striped(0xFFC0A080);
        window->present(*after, &c.changed);
        // Shown: the new frame in those places, the old one elsewhere.
        auto expected = before->clone();
        const Rect all{0, 0, kW, kH};
        for (const Rect& r : c.changed) {
            Rect in = r.intersection(all);
            for (int y = int(in.y); y < int(in.bottom()); ++y)
                for (int x = int(in.x); x < int(in.right()); ++x)
                    expected->setPixel32(x, y, after->getPixel32(x, y));
        }
        auto shot = shown(*window);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(differences(*shot, *expected), "");
    }
}

TEST(Window, AFrameOfAnotherSizeIsScaledToTheWindow) {
    auto window = offscreenWindow();
    ASSERT_NE(window, nullptr);
    window->present(*BitmapData::create(kW, kH, 0xFF000000));
    // As between a resize and the stage's next frame of the new size.
    auto half = BitmapData::create(kW / 2, kH / 2, 0xFF3366CC);
    std::vector<Rect> changed = {{0, 0, 4, 4}};
    window->present(*half, &changed);
    auto shot = shown(*window);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(differences(*shot, *BitmapData::create(kW, kH, 0xFF3366CC)), "");
    // The next frame of the window's size is shown whole, though told of
    // one corner: the scaled picture is no frame to build on.
    auto full = striped(0xFF808080);
    window->present(*full, &changed);
    shot = shown(*window);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(differences(*shot, *full), "");
}

}  // namespace
}  // namespace dvk
