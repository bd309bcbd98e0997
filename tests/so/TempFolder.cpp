/*
 * Creates a uniquely named folder on construction and deletes it with its content on destruction.
 */
#include "TempFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace dvk::test {

TempFolder::TempFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "dvk-so-XXXXXX").string();
    // mkdtemp writes the final name over the X's in templ itself.
    if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form reports failure without throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace dvk::test
