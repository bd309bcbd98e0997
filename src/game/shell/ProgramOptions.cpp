#include "game/shell/ProgramOptions.h"

#include <cmath>
#include <cstdlib>

namespace dvk {

const char* ProgramOptions::usage() {
    return "usage: dvk [--headless] [--frames N | --seconds S] [--screenshot FILE]\n"
           "           [--size WxH] [--lang CODE] [--gateway URL] [--settings FILE]\n"
           "           [--root DIR] [--uid ID] [--state FILE] [--fullscreen]\n";
}

ProgramOptions ProgramOptions::parse(const std::vector<std::string>& args, std::string& error) {
    ProgramOptions o;
    error.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullScreen = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--size") {
            o.size = value("--size");
        } else if (a == "--lang") {
            o.language = value("--lang");
        } else if (a == "--gateway") {
            o.gateway = value("--gateway");
        } else if (a == "--screenshot") {
            o.screenshot = value("--screenshot");
        } else if (a == "--settings") {
            o.settings = value("--settings");
        } else if (a == "--root") {
            o.root = value("--root");
        } else if (a == "--uid") {
            o.uid = value("--uid");
        } else if (a == "--state") {
            o.state = value("--state");
        } else if (a == "--frames") {
            if (auto v = value("--frames")) {
                char* end = nullptr;
                long n = std::strtol(v->c_str(), &end, 10);
                if (end == v->c_str() || *end || n < 1) {
                    error = "--frames needs a whole number above 0";
                } else {
                    o.frames = n;
                }
            }
        } else if (a == "--seconds") {
            if (auto v = value("--seconds")) {
                char* end = nullptr;
                double s = std::strtod(v->c_str(), &end);
                if (end == v->c_str() || *end || !(s > 0) || std::isinf(s)) {
                    error = "--seconds needs a number above 0";
                } else {
                    o.seconds = s;
                }
            }
        } else {
            error = "unknown option " + a;
        }
        if (!error.empty()) return o;
    }
    return o;
}

}  // namespace dvk
