// dvk: the game.
#include <string>
#include <vector>

#include "game/shell/DvkProgram.h"

#if defined(__SANITIZE_ADDRESS__)
// The font library's matching thread can still hold its caches when the
// leak check runs at exit; what it allocated is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libpangoft2-1.0.so\nleak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return dvk::DvkProgram().run(argc > 0 ? argv[0] : "dvk", args);
}
