/*
 * Works out the screen record and the language from the system. A size set by setScreenSize wins;
 * otherwise osDescription goes through modelOf to a row of detailsFor. The language is taken from
 * the environment and cut down by languageOfLocale. The only state is the optional size and
 * debuggerDevice, both shared by the whole program.
 */
#include "game/util/Devices.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "game/util/GameLog.h"

namespace dvk {

// Goes to detailsFor as it is, so it has to match a table entry exactly, without a comma part, to
// get that row.
std::string Devices::debuggerDevice = "iPad2";
std::optional<ScreenResolution> Devices::screenSize_;

std::string Devices::modelOf(std::string_view osDescription) {
    const std::size_t blank = osDescription.find_last_of(' ');
    const std::string_view last =
        blank == std::string_view::npos ? osDescription : osDescription.substr(blank + 1);
    const std::size_t comma = last.find(',');
    // A last word of "iPad3,1" gives "iPad3". Without a comma, or with a blank at the end, the
    // fallback is used.
    if (comma == std::string_view::npos) return debuggerDevice;
    return std::string(last.substr(0, comma));
}

DeviceDetails Devices::detailsFor(std::string_view model, ScreenResolution screen) {
    if (model == "iPhone1" || model == "iPhone2") return {480, 320, 240, 160, "iphone", 1};
    if (model == "iPhone3" || model == "iPhone4" || model == "iPhone5") {
        return {960, 640, 480, 320, "iphone4", 1};
    }
    if (model == "iPad1" || model == "iPad2") return {1024, 768, 512, 384, "ipad", 1};
    // Width and height stay at 1024 x 768, but the centre is that of the doubled screen: 1024 * 2
    // / 2 and 768 * 2 / 2.
    if (model == "iPad3") return {1024, 768, 1024, 768, "ipad", 2};
    return {std::max(screen.horizontal, screen.vertical),
            std::min(screen.horizontal, screen.vertical),
            screen.horizontal / 2,
            screen.vertical / 2,
            "others",
            1};
}

DeviceDetails Devices::getDeviceDetails() {
    // The empty model matches no row, so the given size makes its own: 800 x 600 gives the centre
    // 400, 300.
    if (screenSize_) return detailsFor("", *screenSize_);
    // Without a size of its own, a desktop takes the default row's screen.
    const DeviceDetails details = detailsFor(modelOf(osDescription()), {1024, 768});
    GameLog::print("Device details: ", details.width, "x", details.height, " ", details.device);
    return details;
}

void Devices::setScreenSize(std::optional<ScreenResolution> size) {
    // Passing nullopt drops the size, and the model table applies again.
    screenSize_ = size;
}

std::optional<ScreenResolution> Devices::parseSize(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<double> {
        int v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole part must be digits within 1 to 16384. "800x600x2" fails because "600x2" is
        // not used up, and from_chars accepts neither a leading blank nor a plus sign.
        if (ec != std::errc() || end != s.data() + s.size() || v <= 0 || v > 16384) {
            return std::nullopt;
        }
        return v;
    };
    const auto w = number(text.substr(0, x));
    const auto h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return ScreenResolution{*w, *h};
}

std::string Devices::osDescription() {
    utsname u{};
    // The fallback has no comma, so modelOf still ends at debuggerDevice.
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

std::string Devices::languageOfLocale(std::string_view locale) {
    // Cuts off the encoding and modifier first, so "C.UTF-8" is seen as "C" and "zh_CN.UTF-8" as
    // "zh_CN". Without either, the whole name is kept.
    const std::size_t cut = locale.find_first_of(".@");
    const std::string_view name = locale.substr(0, cut);
    if (name.empty() || name == "C" || name == "POSIX") return "en";
    if (name == "zh_CN" || name == "zh_TW") return std::string(name);
    // Traditional and Simplified script regions that the text files cover.
    if (name == "zh_HK" || name == "zh_MO") return "zh-Hant";
    if (name == "zh_SG") return "zh-Hans";
    return std::string(name.substr(0, name.find('_')));
}

std::string Devices::getLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // A variable that is set but empty counts as unset. The first filled one decides, even if
        // it is "C" and a later one names a language.
        if (value && *value) return languageOfLocale(value);
    }
    return "en";
}

}  // namespace dvk
