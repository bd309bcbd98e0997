// dvk-startfiles: starts the program as far as the start files. It takes the
// screen and the language, loads game_env, game_setting, the text file and
// the database when present, fills the stores and prints what it loaded.

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "StartFiles.h"
#include "game/util/AppConfig.h"
#include "game/util/Devices.h"
#include "game/util/GameConfigEnum.h"
#include "game/util/MapConfig.h"
#include "game/util/TimeFormatter.h"
#include "so/LocalStoreLocation.h"

namespace {

// Hands back exit code 2 so that callers can write "return usage(...)". A null message prints the
// usage line alone.
int usage(const char* message) {
    if (message) std::cerr << "dvk-startfiles: " << message << "\n";
    std::cerr << "usage: dvk-startfiles [--assets DIR] [--lang CODE] [--size WxH]\n";
    return 2;
}

// Prefers an assets folder under the current directory, recognised by its game_env file, and
// otherwise uses the source folder fixed at build time.
std::string defaultAssets() {
    std::error_code ec;
    if (std::filesystem::is_regular_file("assets/game_env", ec)) return "assets";
    return std::string(DVK_SOURCE_DIR) + "/assets";
}

// The separator goes in only once out holds something, so three numbers get two separators and an
// empty list gives an empty string.
std::string joined(const std::vector<double>& v) {
    std::string out;
    for (double d : v) out += (out.empty() ? "" : ", ") + dvk::numberToString(d);
    return out;
}

}  // namespace

// Works in a fixed order: options first, then the defaults for what was not given, then the load,
// then the printout. The values under "samples" come from the global stores that StartFiles::load
// fills, so they are read only after the report is ok. Bad arguments exit with 2, a failed load
// with 1.
int main(int argc, char** argv) {
    using namespace dvk;
    std::string assets;
    std::string language;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not see it
        // again as an option. Null means the option was the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--assets") {
            const char* v = value();
            if (!v) return usage("--assets needs a folder");
            assets = v;
        } else if (arg == "--lang") {
            const char* v = value();
            if (!v) return usage("--lang needs a language code");
            language = v;
        } else if (arg == "--size") {
            const char* v = value();
            // A missing value and one that cannot be parsed both end up as an empty optional, so
            // one check and one message cover the two.
            const auto size = v ? Devices::parseSize(v) : std::nullopt;
            if (!size) return usage("--size needs WIDTHxHEIGHT, e.g. 1280x720");
            // Has to be set before getDeviceDetails is called below, whose result supplies the
            // screen line of the printout.
            Devices::setScreenSize(size);
        } else if (arg == "--help" || arg == "-h") {
            // The 2 that usage returns is dropped here, as asking for help is a success. Arguments
            // after it are not looked at.
            usage(nullptr);
            return 0;
        } else {
            // The joined string is a temporary, but it lives until the full expression ends, so
            // the pointer stays valid during the call.
            return usage(("unknown argument " + std::string(arg)).c_str());
        }
    }
    if (assets.empty()) assets = defaultAssets();
    const std::string deviceLanguage = language.empty() ? Devices::getLanguage() : language;
    // A code given with --lang is mapped just like the device's own: "zh-Hans" becomes "zh_CN",
    // and text_zh_CN.xml is loaded.
    const std::string textLanguage = StartFiles::textLanguage(deviceLanguage);
    const DeviceDetails screen = Devices::getDeviceDetails();

    const StartFilesReport report = StartFiles::load(assets, textLanguage);
    if (!report.ok) {
        std::cerr << "dvk-startfiles: " << report.error << "\n";
        return 1;
    }

    std::cout << "assets:      " << assets << "\n"
              << "language:    " << textLanguage << " (device language " << deviceLanguage << ")\n"
              << "screen:      " << screen.width << "x" << screen.height << " (" << screen.device
              << ", scale " << screen.scale << ")\n"
              << "game_env:    " << report.envKeys << " keys\n"
              << "game_setting: " << report.settingKeys << " keys\n"
              << "text file:   text_" << textLanguage << ".xml, " << report.textKeys << " keys\n";
    if (report.hasDatabase) {
        std::cout << "database:    " << report.databaseGroups << " groups, " << report.databaseRows
                  << " rows\n";
    } else {
        std::cout << "database:    database.local.xml not present\n";
    }
    // Shows that lookups work end to end, one or more from each store. The time sample is in
    // milliseconds: 3600000 + 120000 + 5000 = 3725000, which is 1h 2m 5s.
    std::cout << "samples:\n"
              << "  assets_url = " << MapConfig::getInstance().getValue("assets_url") << "\n"
              << "  building icon = "
              << MapConfig::fillTemplate(MapConfig::getInstance().getValue("building_assets_url"),
                                         "house_1")
              << "\n"
              << "  POWER_TICK_TIME = " << numberToString(AppConfig::powerTickTime()) << " ms\n"
              << "  ENERGY_REGENERATION_AMOUNT = " << AppConfig::energyRegenerationAmount() << "\n"
              << "  MAP_ZOOM_LEVELS = "
              << joined(AppConfig::game.getNumberArray(GameConfigEnum::MAP_ZOOM_LEVELS)) << "\n"
              << "  text loading = " << AppConfig::text.getText("loading") << "\n"
              << "  text 220002_tips = " << AppConfig::text.getText("220002_tips") << "\n"
              << "  1h 2m 5s = " << TimeFormatter::formatWithShorthandUnits(3725000) << " / "
              << TimeFormatter::formatWithCustom(3725000) << "\n"
              << "local store: " << LocalStoreLocation::dataFolder() << "\n";
    return 0;
}
