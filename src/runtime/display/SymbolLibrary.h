#pragma once
// A symbol library: one JSON document with PNG atlas pages, holding named
// symbols (clips, bitmaps, sounds). Every create() builds a fresh instance
// from the immutable definitions; pixel buffers are shared.
//
// Document:
// {
//   "pages": [ { "imagePath": "ui_0.png",
//                "SubTexture": [ { "name": "panelBg", "x": 0, "y": 0,
//                                  "width": 40, "height": 30,
//                                  "frameX": 0, "frameY": 0,        (optional)
//                                  "frameWidth": 0, "frameHeight": 0 } ] } ],
//   "symbols": {
//     "dvk.gameUI.Panel": { "kind": "clip", "scale9": [x, y, w, h], "play": true,
//                           "end": "loop" | "stop" | "stopAndHide",
//                           "frames": [ { "label": "up", "children": [ placement... ] } ] },
//     "Icon": { "kind": "bitmap", "region": "iconRegion" },
//     "Click": { "kind": "sound", "file": "click.ogg" } } }
// A placement is one of { "symbol": name }, { "region": name },
// { "text": { "text", "html", "font", "size", "color", "bold", "italic",
//             "align", "width", "height", "wrap", "multiline", "autoSize" } },
// { "shape": { "type": "rect" | "roundRect" | "circle" | "polygon",
//              "x", "y", "width", "height", "ellipse", "radius", "points",
//              "fill", "fillAlpha", "gradient": [[ratio, color, alpha]...],
//              "line", "lineColor", "lineAlpha" } },
// with "name", "matrix": [a, b, c, d, tx, ty] (or "x", "y", "scaleX", "scaleY",
// "rotation"), "alpha", "colors": [rm, gm, bm, am, ro, go, bo, ao], "visible".
// Colours are "#rrggbb" texts or numbers. A placement with the same name
// and source on consecutive frames is one instance (its state carries over).

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"

namespace dvk {

// A load failure: names the file and the place in it.
class SymbolLibraryError : public std::runtime_error {
public:
    SymbolLibraryError(std::string file, std::string place, const std::string& message)
        : std::runtime_error(file + ": " + place + ": " + message),
          file(std::move(file)),
          place(std::move(place)) {}
    std::string file;
    std::string place;  // a JSON pointer such as "/symbols/Button/frames/1"
};

// One atlas region in the SubTexture form: the pixels at (x, y, width,
// height) of a page, drawn at (-frameX, -frameY) inside a frame of
// frameWidth x frameHeight (0: the region's own size).
struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
};

enum class SymbolKind { Clip, Bitmap, Sound };

// A library document read once: the loader learns its pages from it before
// fetching them, then builds the library from it without reading the text
// again. A text that is not JSON gives a document that the library refuses.
class SymbolDocument {
public:
    explicit SymbolDocument(std::string_view json);
    ~SymbolDocument();
    SymbolDocument(const SymbolDocument&) = delete;
    SymbolDocument& operator=(const SymbolDocument&) = delete;

    // As SymbolLibrary::pageFiles.
    std::vector<std::string> pageFiles() const;
    // The text under a top-level key, or "" when there is none.
    std::string topText(const char* key) const;

private:
    friend class SymbolLibrary;
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

class SymbolLibrary {
public:
    struct Definition;  // defined in the .cpp

    // Tells whether a symbol exists outside the library being read.
    using ExternalCheck = std::function<bool(std::string_view)>;
    // Reads a library file (its pages next to it). Throws SymbolLibraryError.
    static std::shared_ptr<SymbolLibrary> load(const std::string& path,
                                               const ExternalCheck& external = {});
    // Reads a document; pages are found in `baseDir`; `url` names it in
    // errors and in the registry. A placement may name a symbol of another
    // library only when `external` knows it.
    static std::shared_ptr<SymbolLibrary> parse(std::string_view json, const std::string& baseDir,
                                                const std::string& url,
                                                const ExternalCheck& external = {});
    // Page images by their "imagePath", for a library read from fetched
    // bytes; nullptr when a page is not available.
    using PageSource = std::function<BitmapDataPtr(const std::string& imagePath)>;
    static std::shared_ptr<SymbolLibrary> parse(std::string_view json, const PageSource& pages,
                                                const std::string& url,
                                                const ExternalCheck& external = {});
    static std::shared_ptr<SymbolLibrary> parse(const SymbolDocument& doc, const PageSource& pages,
                                                const std::string& url,
                                                const ExternalCheck& external = {});
    // A document read from the file `url`, its pages in `baseDir`.
    static std::shared_ptr<SymbolLibrary> parse(const SymbolDocument& doc,
                                                const std::string& baseDir, const std::string& url,
                                                const ExternalCheck& external = {});
    // The "imagePath" of every page of a document, in order (none when it
    // is not a library); each is a plain relative file name.
    static std::vector<std::string> pageFiles(std::string_view json);
    ~SymbolLibrary();

    const std::string& url() const { return url_; }
    bool has(std::string_view name) const;
    const SymbolKind* kind(std::string_view name) const;
    std::vector<std::string> names() const;

    // A fresh instance of a clip or bitmap symbol; nullptr (logged) when the
    // library has no such symbol.
    DisplayObjectPtr create(std::string_view name) const;
    ClipPtr createClip(std::string_view name) const;
    // The pixels of a bitmap symbol (shared), or nullptr.
    BitmapDataPtr bitmapData(std::string_view name) const;
    // The file of a sound symbol (full path), or "".
    std::string soundFile(std::string_view name) const;

    // Atlas regions: the first of a name, and all of a name in document
    // order (the frames of one animation).
    const AtlasRegion* region(std::string_view name) const;
    std::vector<AtlasRegion> regions(std::string_view name) const;
    // The pixels of a region on its frame canvas (shared, cut once).
    BitmapDataPtr regionBitmap(const AtlasRegion& r) const;
    const std::vector<BitmapDataPtr>& pages() const { return pages_; }

    // Symbols that are not in this library are looked up here (the global
    // table), set by the registry.
    std::function<DisplayObjectPtr(std::string_view)> fallback;

private:
    SymbolLibrary() = default;
    static std::shared_ptr<SymbolLibrary> parseWith(const SymbolDocument& doc,
                                                    const std::string& baseDir,
                                                    const PageSource* pages, const std::string& url,
                                                    const ExternalCheck& external);
    std::string url_;
    std::vector<BitmapDataPtr> pages_;
    std::vector<AtlasRegion> regions_;
    std::map<std::string, std::unique_ptr<Definition>, std::less<>> symbols_;
    mutable std::map<std::string, BitmapDataPtr, std::less<>> regionCache_;
    DisplayObjectPtr instantiate(const Definition& d) const;
    DisplayObjectPtr resolve(std::string_view name) const;
    friend struct SymbolParser;
};

using SymbolLibraryPtr = std::shared_ptr<SymbolLibrary>;

}  // namespace dvk
