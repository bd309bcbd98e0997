#pragma once
// The game's screen from the device: a fixed table of device models, keyed
// by the model in the operating system's description. On Linux the
// description names no model, so the screen is the table's default row
// (1024 x 768) unless a size is given on the command line; the language
// comes from the locale.

#include <optional>
#include <string>
#include <string_view>

namespace dvk {

struct DeviceDetails {
    double width = 0;  // the larger side
    double height = 0;
    double x = 0;  // centre
    double y = 0;
    std::string device;  // "iphone", "iphone4", "ipad" or "others"
    int scale = 1;
};

struct ScreenResolution {
    double horizontal = 0;
    double vertical = 0;
};

class Devices {
  public:
    Devices() = delete;

    // The model used when the description names none.
    static std::string debuggerDevice;
    static constexpr bool isLandscape = true;

    // The model of an operating-system description: the part before the
    // first "," of its last word, or debuggerDevice.
    static std::string modelOf(std::string_view osDescription);
    // The table: the row of the model, or the resolution's own row.
    static DeviceDetails detailsFor(std::string_view model, ScreenResolution screen);

    // The screen record of this machine: a size set by setScreenSize (the
    // command-line option) gives the "others" row of that size; else the
    // model of this system's description, which on Linux is debuggerDevice.
    static DeviceDetails getDeviceDetails();
    static void setScreenSize(std::optional<ScreenResolution> size);
    // "WxH" as given on the command line; nullopt when malformed.
    static std::optional<ScreenResolution> parseSize(std::string_view text);

    // This system's description (kernel name, release and machine).
    static std::string osDescription();

    // The device language from the locale (LC_ALL, then LC_MESSAGES, then
    // LANG): "zh_CN", "zh_TW" as they stand, otherwise the language part
    // ("en_US.UTF-8" gives "en"); "en" when none is set or it is "C"/"POSIX".
    static std::string getLanguage();
    static std::string languageOfLocale(std::string_view locale);

  private:
    static std::optional<ScreenResolution> screenSize_;
};

}  // namespace dvk
