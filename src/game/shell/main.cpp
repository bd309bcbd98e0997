// dvk: the game.
#include <string>
#include <vector>

#include "game/shell/DvkProgram.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return dvk::DvkProgram().run(argc > 0 ? argv[0] : "dvk", args);
}
