/*
 * Constructing AssetFiles writes a small set of files under the system's temporary directory, and
 * destroying it deletes them, so a test keeps the object alive for as long as it reads them.
 */
#pragma once
// A throw-away asset folder: a symbol library with one atlas page, a
// picture, an XML file and a text file.

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/display/BitmapData.h"

namespace dvk {

struct AssetFiles {
    std::filesystem::path dir;
    explicit AssetFiles(const std::string& name) {
        // The process id keeps test processes that run at once apart. Within one process the names
        // must differ, since a second object of the same name wipes the first one's folder.
        dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "lib");
        BitmapData::create(2, 2, 0xFF3366CC)->savePng((dir / "lib" / "lib_0.png").string());
        BitmapData::create(3, 2, 0xFFFF0000)->savePng((dir / "pic.png").string());
        write("lib/ui.json", library());
        write("data.xml", "<root><item id=\"1\"/></root>");
        write("big.txt", std::string(4096, 'x'));
        write("copy.settings", "signing_key = not-to-be-served");
    }
    ~AssetFiles() {
        std::error_code ec;
        // The error_code form reports file system errors without throwing, and an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(dir, ec);
    }
    void write(const std::string& rel, const std::string& text) const {
        std::ofstream(dir / rel, std::ios::binary) << text;
    }
    static std::string library() {
        return R"({"main": "TestRoot",
          "pages": [{"imagePath": "lib_0.png",
                     "SubTexture": [{"name": "dot", "x": 0, "y": 0, "width": 2, "height": 2}]}],
          "symbols": {"TestRoot": {"kind": "clip", "frames": [{"children": [{"region": "dot", "name": "d"}]}]},
                      "TestIcon": {"kind": "bitmap", "region": "dot"}}})";
    }
};

}  // namespace dvk
