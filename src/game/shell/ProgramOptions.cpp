/*
 * Turns the command line into a ProgramOptions record and holds the help text. Parsing goes once
 * from left to right and stops at the first error, returning what was read so far, so a caller
 * must look at the error string before using the record. Only the two numeric options are checked
 * here; other values are kept as plain text, and an option not given stays empty.
 */
#include "game/shell/ProgramOptions.h"

#include <cmath>
#include <cstdlib>

namespace dvk {

// The adjacent literals join into one string that lives as long as the program, so nobody frees
// it. Its option list is separate from the chain in parse, and a new option has to be added to
// both.
const char* ProgramOptions::usage() {
    return "usage: dvk [options]\n"
           "\n"
           "  --headless         run without a window (the default when no display is\n"
           "                     there); without --frames or --seconds the run ends at\n"
           "                     the first frame after start-up and writes it as a PNG\n"
           "  --frames N         end N frames after start-up completes (default: no limit)\n"
           "  --seconds S        end S seconds after the program starts (default: no limit)\n"
           "  --screenshot FILE  write the last frame to FILE as a PNG (headless default:\n"
           "                     $TMPDIR/dvk-first-frame.png)\n"
           "  --size WxH         screen size, such as 1024x768 (default: the display's)\n"
           "  --lang CODE        language, such as en or zh_CN (default: the system's)\n"
           "  --gateway URL      use that game server (default: start the local gateway\n"
           "                     on a free loopback port)\n"
           "  --settings FILE    deployment settings (default: $DVK_DEPLOY_SETTINGS, else\n"
           "                     assets/deploy/test.settings)\n"
           "  --root DIR         install folder (default: $DVK_ROOT, else found from the\n"
           "                     program's place)\n"
           "  --uid ID           device id (default: the one kept in the local store)\n"
           "  --state FILE       the local gateway's state file (default: a fresh one)\n"
           "  --fullscreen       fill the screen (default: a window)\n"
           "  --help, -h         show this text\n"
           "\n"
           "exit codes: 0 start-up completed; 1 start-up failed (the reason is printed);\n"
           "            2 bad command line or unreadable settings; 128+N stopped by\n"
           "            signal N (SIGINT, SIGTERM)\n";
}

// The arguments must come without the program's name, since the first one is already read as an
// option. A repeated option keeps its last value: --size 800x600 --size 1024x768 gives 1024x768.
ProgramOptions ProgramOptions::parse(const std::vector<std::string>& args, std::string& error) {
    ProgramOptions o;
    // Text left from an earlier call would end the loop after the first argument.
    error.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i itself, so the loop does not read the value as an option: for --lang en at i = 0
        // it returns args[1], and the loop goes on at 2. The next argument is taken whatever it
        // starts with, so --frames -3 reaches the number check.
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
            // Help does not end the parsing, so a bad option after it still sets the error.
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
                // Refuses text without digits, text with anything after the number, such as 12x,
                // and numbers below 1.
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
                // Written as !(s > 0) so that NaN, which strtod accepts, fails too; isinf stops
                // inf and overflowing input such as 1e999.
                if (end == v->c_str() || *end || !(s > 0) || std::isinf(s)) {
                    error = "--seconds needs a number above 0";
                } else {
                    o.seconds = s;
                }
            }
        } else {
            error = "unknown option " + a;
        }
        // One check serves every branch, including a missing value reported by the lambda.
        if (!error.empty()) return o;
    }
    return o;
}

}  // namespace dvk
