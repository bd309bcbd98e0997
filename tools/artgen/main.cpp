// Writes the placeholder art libraries into the folder given on the command
// line (the build runs it; the output is not kept in the source tree).

#include <cstdio>
#include <exception>
#include <filesystem>

#include "MapArt.h"
#include "UiArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dvk_artgen <output folder>\n");
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        if (!dvk::artgen::writeUiArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the UI art into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeMapArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the map art into %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dvk_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
