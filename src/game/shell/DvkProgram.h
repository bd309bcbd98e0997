#pragma once
// The program: reads the command line, starts the local gateway when no
// gateway is given, builds the display (a window, or headless), the shell,
// the game root and its services, runs the loop and stops it as asked.
// The exit status is 0 when the start-up completed.

#include <functional>
#include <string>
#include <vector>

namespace dvk {

class ProgramParts;

class DvkProgram {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_STARTUP_FAILED = 1;
    static constexpr int EXIT_USAGE = 2;

    // `executable` is argv[0]: the local gateway and the install folder are
    // found from it when the build does not name them.
    int run(const std::string& executable, const std::vector<std::string>& args);

    // Runs once the start-up has completed, before the next frame; a test
    // drives the program from here.
    std::function<void(ProgramParts&)> onStartupComplete;
};

}  // namespace dvk
