#pragma once
// The command line of the program.

#include <optional>
#include <string>
#include <vector>

namespace dvk {

struct ProgramOptions {
    std::optional<std::string> size;        // --size WxH
    std::optional<std::string> language;    // --lang CODE
    std::optional<std::string> gateway;     // --gateway URL: no local gateway
    bool headless = false;                  // --headless
    std::optional<long> frames;             // --frames N
    std::optional<double> seconds;          // --seconds S
    std::optional<std::string> screenshot;  // --screenshot FILE
    std::optional<std::string> settings;    // --settings FILE (deployment settings)
    std::optional<std::string> root;        // --root DIR (install folder)
    std::optional<std::string> uid;         // --uid ID
    std::optional<std::string> state;       // --state FILE (the local gateway's state)
    bool fullScreen = false;                // --fullscreen
    bool help = false;

    // Parses argv; an error names the option.
    static ProgramOptions parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

}  // namespace dvk
