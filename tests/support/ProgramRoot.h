#pragma once
// A fresh folder for one program run in a test: a copy of the assets, and
// the program's data folder (XDG_DATA_HOME) inside it.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dvk::test {

inline std::filesystem::path freshProgramRoot(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(DVK_SOURCE_DIR) / "assets", root / "assets", fs::copy_options::recursive);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    return root;
}

}  // namespace dvk::test
