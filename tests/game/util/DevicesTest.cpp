/*
 * Checks how screen details and the language are worked out from system texts. modelOf reduces an
 * OS text to a model, and detailsFor turns that model and a screen size into a row of details. The
 * screen option and the locale variables are process-wide, so the tests that set them also clear
 * them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/util/Devices.h"

namespace dvk {
namespace {

TEST(DevicesTest, ModelTable) {
    struct Case {
        const char* os;
        ScreenResolution screen;
        DeviceDetails want;
    };
    // Known models bring their own size and ignore the {0, 0} screen; "others" rows take the
    // screen's. x and y are half a side times the scale: 1024 at scale 2 gives 1024, at scale 1
    // gives 512. Odd sides are not rounded, so 801 gives 400.5.
    const Case cases[] = {
        {"iPhone OS 5.1 iPhone4,1", {0, 0}, {960, 640, 480, 320, "iphone4", 1}},
        {"iPhone OS 4 iPhone2,1", {0, 0}, {480, 320, 240, 160, "iphone", 1}},
        {"iPhone OS 6 iPad3,4", {0, 0}, {1024, 768, 1024, 768, "ipad", 2}},
        {"iPhone OS 6 iPad1,1", {0, 0}, {1024, 768, 512, 384, "ipad", 1}},
        {"iPhone OS 7 iPhone6,2", {1136, 640}, {1136, 640, 568, 320, "others", 1}},
        {"iPhone OS 7 iPhone6,2", {768, 1024}, {1024, 768, 384, 512, "others", 1}},
        {"Android 4.0 Nexus,S", {801, 480}, {801, 480, 400.5, 240, "others", 1}},
        {"Linux 6.1.0 x86_64", {0, 0}, {1024, 768, 512, 384, "ipad", 1}},  // debuggerDevice
    };
    for (const Case& c : cases) {
        const DeviceDetails d = Devices::detailsFor(Devices::modelOf(c.os), c.screen);
        EXPECT_EQ(d.width, c.want.width) << c.os;
        EXPECT_EQ(d.height, c.want.height) << c.os;
        EXPECT_EQ(d.x, c.want.x) << c.os;
        EXPECT_EQ(d.y, c.want.y) << c.os;
        EXPECT_EQ(d.device, c.want.device) << c.os;
        EXPECT_EQ(d.scale, c.want.scale) << c.os;
    }
}

TEST(DevicesTest, ThisMachineUsesTheOptionOrTheDefaultRow) {
    Devices::setScreenSize(std::nullopt);
    const DeviceDetails def = Devices::getDeviceDetails();
    EXPECT_EQ(def.width, 1024);
    EXPECT_EQ(def.height, 768);
    EXPECT_EQ(def.device, "ipad");

    Devices::setScreenSize(Devices::parseSize("720x1280"));
    const DeviceDetails given = Devices::getDeviceDetails();
    EXPECT_EQ(given.width, 1280);
    EXPECT_EQ(given.height, 720);
    // The longer side became the width, but x is still half of the first side as given: 720 / 2.
    EXPECT_EQ(given.x, 360);
    EXPECT_EQ(given.device, "others");
    Devices::setScreenSize(std::nullopt);
}

TEST(DevicesTest, SizeOption) {
    EXPECT_TRUE(Devices::parseSize("1280x720"));
    EXPECT_TRUE(Devices::parseSize("800X600"));
    // Both sides must be present, above zero and digits only, and 99999 is too large.
    for (const char* bad : {"", "1280", "x720", "1280x", "0x10", "-5x10", "12a0x720", "99999x10"}) {
        EXPECT_FALSE(Devices::parseSize(bad)) << bad;
    }
}

TEST(DevicesTest, LanguageFromTheLocale) {
    // Only the Chinese locales keep a region or script; encoding and "@" suffixes are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "en"},
        {"zh_CN.UTF-8", "zh_CN"},
        {"zh_TW", "zh_TW"},
        {"zh_HK.UTF-8", "zh-Hant"},
        {"zh_SG", "zh-Hans"},
        {"fr_FR@euro", "fr"},
        {"C", "en"},
        {"POSIX", "en"},
        {"", "en"},
    };
    for (const auto& [locale, want] : cases) EXPECT_EQ(Devices::languageOfLocale(locale), want);

    ::setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Devices::getLanguage(), "zh_TW");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "zh_CN.UTF-8", 1);
    // LC_ALL and LC_MESSAGES had to go first, because they take precedence over LANG.
    EXPECT_EQ(Devices::getLanguage(), "zh_CN");
    ::unsetenv("LANG");
    EXPECT_EQ(Devices::getLanguage(), "en");
}

}  // namespace
}  // namespace dvk
