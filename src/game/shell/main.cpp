// dvk: the game.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "game/shell/DvkProgram.h"

// Whatever escapes the run ends it with its reason and a failure status, never
// with the runtime's bare abort.
int main(int argc, char** argv) {
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        return dvk::DvkProgram().run(argc > 0 ? argv[0] : "dvk", args);
    } catch (const std::bad_alloc&) {
        std::fputs("dvk: out of memory; the run is stopped\n", stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dvk: the run is stopped by an error: %s\n", e.what());
    } catch (...) {
        std::fputs("dvk: the run is stopped by an unknown error\n", stderr);
    }
    return dvk::DvkProgram::EXIT_STARTUP_FAILED;
}
