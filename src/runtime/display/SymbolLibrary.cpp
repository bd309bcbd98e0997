/*
 * Reads a JSON description of image pages, atlas regions and symbols into a SymbolLibrary, and
 * builds display objects from its symbols. parseWith runs a SymbolParser over the document in a
 * fixed order: pages first, since placements and bitmap symbols are checked against the regions
 * found there, then symbols, then the references between them, and last the wait for pages still
 * being decoded. Errors travel as SymbolLibraryError with a place in the document; parseWith logs
 * and rethrows them. After that create() looks a name up and instantiate() builds it, calling
 * itself through resolve() for placed symbols.
 */
#include "runtime/display/SymbolLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>

#include "runtime/JsonDocument.h"
#include "runtime/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace dvk {

namespace {

// A vector shape as the document gives it. Which numbers count depends on type: a circle takes x
// and y as its centre and uses radius, a rect uses x, y, width and height, a roundRect also
// ellipse, and a polygon draws only its points. An unset fill means no solid fill, which 0 could
// not say, being black; a gradient, when given, is used instead of fill.
struct ShapeDef {
    std::string type;
    double x = 0, y = 0, width = 0, height = 0, ellipse = 0, radius = 0;
    std::vector<Point> points;
    std::optional<std::uint32_t> fill;
    double fillAlpha = 1;
    std::vector<GradientStop> gradient;
    double gradientAngle = 90;  // degrees; 90 runs top to bottom
    double line = 0;
    std::uint32_t lineColor = 0;
    double lineAlpha = 1;
};

struct TextDef {
    std::string text, html;
    TextFormat format;
    double width = 100, height = 20;
    bool wrap = false, multiline = false, selectable = false;
    AutoSize autoSize = AutoSize::None;
};

enum class Source { Symbol, Region, Text, Shape };

// One child of one frame. source tells which of the other members hold data: ref for a symbol or
// region, text or shape for the other two. state is not part of key, so a child that only moves or
// fades between frames still counts as the same source.
struct PlacementDef {
    Source source = Source::Shape;
    std::string name;
    std::string ref;  // symbol or region name
    std::string key;  // identifies the source for reuse across frames
    TextDef text;
    ShapeDef shape;
    PlacementState state;
};

struct FrameDef {
    std::string label;
    std::vector<PlacementDef> children;
};

// Escapes a name for use as one step of a JSON Pointer. Working character by character keeps the ~
// made from a slash from being escaped again: "a/b~c" becomes "a~1b~0c".
std::string escapePointer(std::string_view s) {
    std::string r;
    for (char c : s) {
        if (c == '~')
            r += "~0";
        else if (c == '/')
            r += "~1";
        else
            r += c;
    }
    return r;
}

// Largest side of a region's frame canvas.
constexpr int kMaxFrameSide = 8192;
// A library of fewer symbols than this is read on one thread.
constexpr std::size_t kSymbolsPerSlice = 64;
// Deepest chain of symbols placed in symbols; far beyond any authored art,
// and it keeps a chain or a cycle across libraries from exhausting the stack.
constexpr int kMaxNesting = 64;

// A file name inside the library's folder: no absolute paths, no "..".
// The width and height a PNG file's header gives, or nothing.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngFileSize(const std::string& path) {
    std::uint8_t head[24] = {};
    std::size_t got = 0;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        got = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
    }
    return BitmapData::pngSize(head, got);
}

// Accepts a relative path with forward slashes. A part is refused when it is exactly "..":
// "art/../x.png" fails, while "art/a..b.png" passes. An empty path and one holding a backslash are
// refused too.
bool safeRelative(std::string_view p) {
    if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos) return false;
    // no ".." among the parts between slashes (read in place: every page of
    // every fetched library passes here)
    for (std::size_t start = 0; start <= p.size();) {
        std::size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        if (end - start == 2 && p[start] == '.' && p[start + 1] == '.') return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// One symbol after its checks. kind decides what is filled in: frames, scale9, end and play for a
// clip, region for a bitmap, file for a sound; the rest keep their defaults.
struct SymbolLibrary::Definition {
    SymbolKind kind = SymbolKind::Clip;
    std::string name;
    std::vector<FrameDef> frames;
    std::optional<Rect> scale9;
    EndAction end = EndAction::Loop;
    bool play = true;
    std::string region;
    std::string file;
};

// Fills lib from the JSON tree for one parseWith call. It keeps references to the library and the
// external check, so it must not outlive that call. A null pageSource means that pages are files
// under baseDir.
struct SymbolParser {
    std::string url;
    std::string baseDir;
    SymbolLibrary& lib;
    const SymbolLibrary::PageSource* pageSource = nullptr;
    const SymbolLibrary::ExternalCheck& external;
    // Page files decoded beside the reading of the symbols; their sizes come
    // from their headers meanwhile.
    struct PendingPage {
        // The page's slot in lib.pages_, which holds null until finishPages() puts the decoded
        // pixels there.
        std::size_t index;
        std::string image;
        int width, height;
        std::future<BitmapDataPtr> pixels;
    };
    std::vector<PendingPage> pending;

    [[noreturn]] void fail(const std::string& place, const std::string& msg) const {
        throw SymbolLibraryError(url, place, msg);
    }

    const JsonNode& need(const JsonNode& obj, const char* key, const std::string& place) const {
        const JsonNode* it = obj.find(key);
        if (!it) fail(place, std::string("missing \"") + key + "\"");
        return *it;
    }
    // `tail` ends the place: it is joined to `place` only for an error.
    double number(const JsonNode& v, const std::string& place, std::string_view tail = {}) const {
        if (!v.isNumber()) fail(place + std::string(tail), "expected a number");
        return v.number();
    }
    // The place of a field is written out only for an error: a library has
    // thousands of fields.
    double numberOr(const JsonNode& obj, const char* key, double def,
                    const std::string& place) const {
        const JsonNode* it = obj.find(key);
        if (!it) return def;
        if (!it->isNumber()) fail(place + "/" + key, "expected a number");
        return it->number();
    }
    int intOr(const JsonNode& obj, const char* key, int def, const std::string& place) const {
        const JsonNode* it = obj.find(key);
        if (!it) return def;
        if (!it->isInteger()) fail(place + "/" + key, "expected an integer");
        return static_cast<int>(it->integer());
    }
    bool boolOr(const JsonNode& obj, const char* key, bool def, const std::string& place) const {
        const JsonNode* it = obj.find(key);
        if (!it) return def;
        if (!it->isBoolean()) fail(place + "/" + key, "expected true or false");
        return it->boolean();
    }
    std::string text(const JsonNode& v, const std::string& place,
                     std::string_view tail = {}) const {
        if (!v.isString()) fail(place + std::string(tail), "expected a text");
        return std::string(v.text());
    }
    std::string textOr(const JsonNode& obj, const char* key, const std::string& def,
                       const std::string& place) const {
        const JsonNode* it = obj.find(key);
        if (!it) return def;
        if (!it->isString()) fail(place + "/" + key, "expected a text");
        return std::string(it->text());
    }
    // Gives 0xRRGGBB from either form. An integer loses what lies above its low 24 bits, so
    // 0xFF336699 becomes 0x336699. A text must be seven characters long with a leading #, and
    // strtoul must use up the rest: "#ff8000" gives 0xFF8000, "#f80" falls through to the error.
    std::uint32_t color(const JsonNode& v, const std::string& place,
                        std::string_view tail = {}) const {
        if (v.isInteger()) return static_cast<std::uint32_t>(v.integer()) & 0xFFFFFF;
        if (v.isString()) {
            std::string s = std::string(v.text());
            if (s.size() == 7 && s[0] == '#') {
                char* end = nullptr;
                unsigned long c = std::strtoul(s.c_str() + 1, &end, 16);
                if (end && *end == '\0') return static_cast<std::uint32_t>(c);
            }
        }
        fail(place + std::string(tail), "expected a colour (\"#rrggbb\" or a number)");
    }

    // Reads the pages and their regions into lib.pages_ and lib.regions_. Pages are optional, but
    // a library without them has no regions, so a symbol that names one will fail. The index in
    // pages_ matches the index in the document, which is what AtlasRegion::page relies on.
    void pages(const JsonNode& doc) {
        const JsonNode* it = doc.find("pages");
        if (!it) return;
        if (!it->isArray()) fail("/pages", "expected a list");
        for (std::size_t i = 0; i < it->size(); ++i) {
            std::string place = "/pages/" + std::to_string(i);
            const JsonNode& p = (*it)[i];
            if (!p.isObject()) fail(place, "expected an object");
            std::string image = text(need(p, "imagePath", place), place, "/imagePath");
            if (!safeRelative(image))
                fail(place + "/imagePath", "the page must be a file beside the library");
            BitmapDataPtr bmp;
            int pageWidth = 0, pageHeight = 0;
            const std::string file =
                pageSource ? std::string() : (std::filesystem::path(baseDir) / image).string();
            // Three ways to a page: the caller's source, a file whose header gives its size, or,
            // when the header gives none, a plain load on this thread. Only the second decodes
            // aside; the size from the header is enough to check the regions below while the
            // pixels are still on their way.
            if (pageSource) {
                bmp = (*pageSource)(image);
            } else if (auto size = pngFileSize(file)) {
                pageWidth = static_cast<int>(size->first);
                pageHeight = static_cast<int>(size->second);
                pending.push_back(
                    {i, image, pageWidth, pageHeight,
                     std::async(std::launch::async, [file] { return BitmapData::loadPng(file); })});
            } else {
                bmp = BitmapData::loadPng(file);
            }
            // No bitmap is fine only for a page just put on pending, recognised by its index;
            // otherwise the source or the loader came back empty and the page fails here.
            if (bmp) {
                pageWidth = bmp->width();
                pageHeight = bmp->height();
            } else if (pending.empty() || pending.back().index != i) {
                fail(place + "/imagePath", "cannot read the page image " + image);
            }
            lib.pages_.push_back(bmp);
            const JsonNode* st = p.find("SubTexture");
            if (!st) continue;
            if (!st->isArray()) fail(place + "/SubTexture", "expected a list");
            for (std::size_t j = 0; j < st->size(); ++j) {
                // the region's place is written out only for an error: a
                // page has hundreds of regions
                auto rp = [&] { return place + "/SubTexture/" + std::to_string(j); };
                const JsonNode& r = (*st)[j];
                if (!r.isObject()) fail(rp(), "expected an object");
                AtlasRegion a;
                const JsonNode* name = r.find("name");
                if (!name) fail(rp(), "missing \"name\"");
                if (!name->isString()) fail(rp() + "/name", "expected a text");
                a.name = std::string(name->text());
                auto field = [&](const char* key, int def) {
                    const JsonNode* it = r.find(key);
                    if (!it) return def;
                    if (!it->isInteger()) fail(rp() + "/" + key, "expected an integer");
                    return static_cast<int>(it->integer());
                };
                a.page = static_cast<int>(i);
                // The default of -1 makes a missing x, y, width or height fail the check below, as
                // a negative one does; the frame fields are optional and fall back to 0.
                a.x = field("x", -1);
                a.y = field("y", -1);
                a.width = field("width", -1);
                a.height = field("height", -1);
                a.frameX = field("frameX", 0);
                a.frameY = field("frameY", 0);
                a.frameWidth = field("frameWidth", 0);
                a.frameHeight = field("frameHeight", 0);
                if (a.x < 0 || a.y < 0 || a.width <= 0 || a.height <= 0)
                    fail(rp(), "x, y, width and height are required (width and height above 0)");
                // Added in 64 bits, because in int an x of 2147483647 and a width of 1 would
                // overflow. A region may touch the edge: x 90 and width 10 fit a page 100 wide, x
                // 91 does not.
                if (std::int64_t{a.x} + a.width > pageWidth ||
                    std::int64_t{a.y} + a.height > pageHeight)
                    fail(rp(), "the region lies outside its page (" + std::to_string(pageWidth) +
                                   "x" + std::to_string(pageHeight) + ")");
                if (a.frameWidth < 0 || a.frameHeight < 0)
                    fail(rp(), "frame sizes cannot be negative");
                // the frame becomes a canvas of its own
                if (a.frameWidth > kMaxFrameSide || a.frameHeight > kMaxFrameSide ||
                    std::abs(std::int64_t{a.frameX}) > kMaxFrameSide ||
                    std::abs(std::int64_t{a.frameY}) > kMaxFrameSide)
                    fail(rp(), "frame sizes and offsets beyond " + std::to_string(kMaxFrameSide) +
                                   " pixels");
                lib.regions_.push_back(a);
            }
        }
    }

    // Waits for the pages decoded aside. A page that did not decode is the
    // library's error, as it would have been had it been read first.
    void finishPages() {
        std::vector<PendingPage> pages = std::move(pending);
        pending.clear();
        const PendingPage* failed = nullptr;
        for (PendingPage& p : pages) {
            BitmapDataPtr bmp = p.pixels.get();
            // The regions were checked against the size from the header, so pixels of another size
            // cannot be used: those checks would no longer hold for them.
            if (bmp && (bmp->width() != p.width || bmp->height() != p.height)) bmp = nullptr;
            // Only the first failure is kept, in page order, and the error waits until every
            // future has been collected, so the page reported does not depend on which decoding
            // thread ended first.
            if (!bmp && !failed) failed = &p;
            lib.pages_[p.index] = bmp;
        }
        if (failed)
            fail("/pages/" + std::to_string(failed->index) + "/imagePath",
                 "cannot read the page image " + failed->image);
    }

    bool hasRegion(const std::string& n) const {
        for (const auto& r : lib.regions_)
            if (r.name == n) return true;
        return false;
    }

    // Reads where and how a child appears on one frame. A matrix takes precedence: with one
    // present, x, y, scaleX, scaleY and rotation are not even read. Without it they default to
    // position 0, scale 1 and rotation 0.
    PlacementState state(const JsonNode& p, const std::string& place) const {
        PlacementState s;
        if (const JsonNode* m = p.find("matrix")) {
            if (!m->isArray() || m->size() != 6) fail(place + "/matrix", "expected six numbers");
            double v[6];
            for (int i = 0; i < 6; ++i)
                v[i] = number((*m)[i], place, "/matrix/" + std::to_string(i));
            s.matrix = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else {
            double x = numberOr(p, "x", 0, place), y = numberOr(p, "y", 0, place);
            double sx = numberOr(p, "scaleX", 1, place), sy = numberOr(p, "scaleY", 1, place);
            double rot = numberOr(p, "rotation", 0, place);
            // Built the way a display object builds its own matrix.
            s.matrix = DisplayObject::matrixOf(x, y, sx, sy, rot);
        }
        s.alpha = numberOr(p, "alpha", 1, place);
        s.visible = boolOr(p, "visible", true, place);
        if (const JsonNode* c = p.find("colors")) {
            if (!c->isArray() || c->size() != 8) fail(place + "/colors", "expected eight numbers");
            double v[8];
            for (int i = 0; i < 8; ++i)
                v[i] = number((*c)[i], place, "/colors/" + std::to_string(i));
            s.colors = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
        }
        return s;
    }

    TextDef textDef(const JsonNode& t, const std::string& place) const {
        if (!t.isObject()) fail(place, "expected an object");
        TextDef d;
        d.text = textOr(t, "text", "", place);
        d.html = textOr(t, "html", "", place);
        d.format.font = textOr(t, "font", d.format.font, place);
        d.format.size = numberOr(t, "size", d.format.size, place);
        if (const JsonNode* c = t.find("color")) d.format.color = color(*c, place, "/color");
        d.format.bold = boolOr(t, "bold", false, place);
        d.format.italic = boolOr(t, "italic", false, place);
        d.format.leading = numberOr(t, "leading", 0, place);
        std::string align = textOr(t, "align", "left", place);
        if (align == "left")
            d.format.align = TextAlign::Left;
        else if (align == "center")
            d.format.align = TextAlign::Center;
        else if (align == "right")
            d.format.align = TextAlign::Right;
        else if (align == "justify")
            d.format.align = TextAlign::Justify;
        else
            fail(place + "/align", "expected left, center, right or justify");
        d.width = numberOr(t, "width", d.width, place);
        d.height = numberOr(t, "height", d.height, place);
        d.wrap = boolOr(t, "wrap", false, place);
        d.multiline = boolOr(t, "multiline", false, place);
        d.selectable = boolOr(t, "selectable", false, place);
        std::string as = textOr(t, "autoSize", "none", place);
        if (as == "none")
            d.autoSize = AutoSize::None;
        else if (as == "left")
            d.autoSize = AutoSize::Left;
        else if (as == "center")
            d.autoSize = AutoSize::Center;
        else if (as == "right")
            d.autoSize = AutoSize::Right;
        else
            fail(place + "/autoSize", "expected none, left, center or right");
        return d;
    }

    // Only type is required, and points for a polygon; measurements left out read as 0. An unknown
    // type has to be stopped here, because buildShape() treats whatever is not rect, roundRect or
    // circle as a polygon.
    ShapeDef shapeDef(const JsonNode& s, const std::string& place) const {
        if (!s.isObject()) fail(place, "expected an object");
        ShapeDef d;
        d.type = text(need(s, "type", place), place, "/type");
        d.x = numberOr(s, "x", 0, place);
        d.y = numberOr(s, "y", 0, place);
        d.width = numberOr(s, "width", 0, place);
        d.height = numberOr(s, "height", 0, place);
        d.ellipse = numberOr(s, "ellipse", 0, place);
        d.radius = numberOr(s, "radius", 0, place);
        if (d.type == "polygon") {
            const JsonNode& pts = need(s, "points", place);
            if (!pts.isArray() || pts.size() < 3)
                fail(place + "/points", "expected at least three [x, y] points");
            for (std::size_t i = 0; i < pts.size(); ++i) {
                std::string pp = place + "/points/" + std::to_string(i);
                if (!pts[i].isArray() || pts[i].size() != 2) fail(pp, "expected [x, y]");
                d.points.push_back({number(pts[i][0], pp, "/0"), number(pts[i][1], pp, "/1")});
            }
        } else if (d.type != "rect" && d.type != "roundRect" && d.type != "circle") {
            fail(place + "/type", "expected rect, roundRect, circle or polygon");
        }
        if (const JsonNode* f = s.find("fill")) d.fill = color(*f, place, "/fill");
        d.fillAlpha = numberOr(s, "fillAlpha", 1, place);
        if (const JsonNode* g = s.find("gradient")) {
            if (!g->isArray() || g->size() < 2)
                fail(place + "/gradient", "expected at least two [ratio, colour, alpha] stops");
            for (std::size_t i = 0; i < g->size(); ++i) {
                std::string gp = place + "/gradient/" + std::to_string(i);
                const JsonNode& st = (*g)[i];
                if (!st.isArray() || st.size() != 3) fail(gp, "expected [ratio, colour, alpha]");
                d.gradient.push_back(
                    {number(st[0], gp, "/0"), color(st[1], gp, "/1"), number(st[2], gp, "/2")});
            }
        }
        d.gradientAngle = numberOr(s, "gradientAngle", 90, place);
        d.line = numberOr(s, "line", 0, place);
        if (const JsonNode* c = s.find("lineColor")) d.lineColor = color(*c, place, "/lineColor");
        d.lineAlpha = numberOr(s, "lineAlpha", 1, place);
        return d;
    }

    // Reads one child of a frame. A region must exist already, which is why pages() runs before
    // symbols(). A symbol's name is taken as it is, since it may be defined further down or in
    // another library; checkReferences() looks at it once the whole document is in.
    PlacementDef placement(const JsonNode& p, const std::string& place) const {
        if (!p.isObject()) fail(place, "expected an object");
        PlacementDef d;
        d.name = textOr(p, "name", "", place);
        int sources = int(p.contains("symbol")) + int(p.contains("region")) +
                      int(p.contains("text")) + int(p.contains("shape"));
        if (sources != 1)
            fail(place, "a placement needs exactly one of symbol, region, text or shape");
        if (p.contains("symbol")) {
            d.source = Source::Symbol;
            d.ref = text((*p.find("symbol")), place, "/symbol");
            // The prefix keeps the kinds apart: a symbol and a region both called "leaf" give
            // "s:leaf" and "r:leaf", so instantiate() does not take one for the other.
            d.key = "s:" + d.ref;
        } else if (p.contains("region")) {
            d.source = Source::Region;
            d.ref = text((*p.find("region")), place, "/region");
            if (!hasRegion(d.ref)) fail(place + "/region", "no atlas region named " + d.ref);
            d.key = "r:" + d.ref;
        } else if (p.contains("text")) {
            d.source = Source::Text;
            d.text = textDef((*p.find("text")), place + "/text");
            // The whole JSON of the text serves as key: a change to the wording or the size
            // between two frames gives another key, and with it a new text field.
            d.key = "t:" + (*p.find("text")).dump();
        } else {
            d.source = Source::Shape;
            d.shape = shapeDef((*p.find("shape")), place + "/shape");
            d.key = "g:" + (*p.find("shape")).dump();
        }
        d.state = state(p, place);
        return d;
    }

    // Reads one symbol; it touches nothing but its own result, so that the
    // symbols of a large library are read on several threads.
    std::unique_ptr<SymbolLibrary::Definition> symbol(std::string_view name,
                                                      const JsonNode& s) const {
        // hasRegion() below reads lib.regions_ from several threads at once, which works because
        // pages() has finished adding to it.
        std::string place = "/symbols/" + escapePointer(name);
        if (!s.isObject()) fail(place, "expected an object");
        auto def = std::make_unique<SymbolLibrary::Definition>();
        def->name = std::string(name);
        std::string kind = text(need(s, "kind", place), place, "/kind");
        if (kind == "clip") {
            def->kind = SymbolKind::Clip;
            const JsonNode& frames = need(s, "frames", place);
            if (!frames.isArray() || frames.empty())
                fail(place + "/frames", "expected a list of at least one frame");
            for (std::size_t i = 0; i < frames.size(); ++i) {
                std::string fp = place + "/frames/" + std::to_string(i);
                const JsonNode& f = frames[i];
                if (!f.isObject()) fail(fp, "expected an object");
                FrameDef fd;
                fd.label = textOr(f, "label", "", fp);
                if (const JsonNode* ch = f.find("children")) {
                    if (!ch->isArray()) fail(fp + "/children", "expected a list");
                    for (std::size_t j = 0; j < ch->size(); ++j)
                        fd.children.push_back(
                            placement((*ch)[j], fp + "/children/" + std::to_string(j)));
                }
                def->frames.push_back(std::move(fd));
            }
            if (const JsonNode* g = s.find("scale9")) {
                if (!g->isArray() || g->size() != 4)
                    fail(place + "/scale9", "expected [x, y, width, height]");
                def->scale9 =
                    Rect{number((*g)[0], place, "/scale9/0"), number((*g)[1], place, "/scale9/1"),
                         number((*g)[2], place, "/scale9/2"), number((*g)[3], place, "/scale9/3")};
            }
            std::string end = textOr(s, "end", "loop", place);
            if (end == "loop")
                def->end = EndAction::Loop;
            else if (end == "stop")
                def->end = EndAction::Stop;
            else if (end == "stopAndHide")
                def->end = EndAction::StopAndHide;
            else
                fail(place + "/end", "expected loop, stop or stopAndHide");
            def->play = boolOr(s, "play", true, place);
        } else if (kind == "bitmap") {
            def->kind = SymbolKind::Bitmap;
            def->region = text(need(s, "region", place), place, "/region");
            if (!hasRegion(def->region))
                fail(place + "/region", "no atlas region named " + def->region);
        } else if (kind == "sound") {
            def->kind = SymbolKind::Sound;
            def->file = text(need(s, "file", place), place, "/file");
            if (!safeRelative(def->file))
                fail(place + "/file", "the sound must be a file beside the library");
        } else {
            fail(place + "/kind", "expected clip, bitmap or sound");
        }
        return def;
    }

    // The symbols in document order; a large library's in slices side by
    // side, the first slice's fault being the file's first.
    void symbols(const JsonNode& all) {
        std::vector<const JsonNode*> items;
        items.reserve(all.size());
        for (const JsonNode& member : all) items.push_back(&member);
        using Defs = std::vector<std::unique_ptr<SymbolLibrary::Definition>>;
        // Captures items by reference, so the tasks below must end before items goes away. They do
        // even when an exception leaves this method: aside is declared later and destroyed first,
        // and the future of a std::async task waits in its destructor.
        auto readSlice = [this, &items](std::size_t from, std::size_t to) {
            Defs out;
            out.reserve(to - from);
            for (std::size_t i = from; i < to; ++i)
                out.push_back(symbol(items[i]->key(), *items[i]));
            return out;
        };
        // One slice for each full 64 symbols, from one to four: 127 symbols stay on this thread,
        // 128 make two slices, 256 and more make four.
        const std::size_t slices = std::clamp<std::size_t>(items.size() / kSymbolsPerSlice, 1, 4);
        if (slices == 1) {  // read here, without the slices' lists
            for (const JsonNode* s : items) {
                auto d = symbol(s->key(), *s);
                lib.symbols_[d->name] = std::move(d);
            }
            return;
        }
        std::vector<std::future<Defs>> aside;
        // Rounded up so that the slices cover the whole list: 130 symbols make 2 slices of 65, 201
        // make 3 of 67, and 301 make 4 with a step of 76, the last one cut to 73 by std::min.
        const std::size_t step = (items.size() + slices - 1) / slices;
        for (std::size_t k = 1; k < slices; ++k)
            aside.push_back(std::async(std::launch::async, readSlice, k * step,
                                       std::min(items.size(), (k + 1) * step)));
        std::vector<Defs> read;
        // This thread reads the first slice itself. Its error, if any, leaves before the others
        // are asked, and get() rethrows theirs in slice order, so the error reported is the first
        // in the document.
        read.push_back(readSlice(0, std::min(items.size(), step)));
        for (auto& f : aside) read.push_back(f.get());
        for (Defs& defs : read)
            for (auto& d : defs) lib.symbols_[d->name] = std::move(d);
    }

    // Every symbol a clip places exists (here or outside) and no clip
    // contains itself.
    void checkReferences() const {
        // most small libraries place no symbol at all: nothing to walk
        bool places = false;
        for (const auto& [n, d] : lib.symbols_)
            for (const auto& f : d->frames)
                for (const auto& p : f.children) places = places || p.source == Source::Symbol;
        if (!places) return;
        // A symbol that is absent from the map reads as 0, not yet visited. Marked 2, it is not
        // walked again, so one placed in many clips is followed once.
        std::map<std::string, int, std::less<>> state;  // 1 visiting, 2 done
        std::function<void(const SymbolLibrary::Definition&, int)> visit =
            [&](const SymbolLibrary::Definition& d, int depth) {
                if (depth > kMaxNesting)
                    fail("/symbols/" + escapePointer(d.name),
                         "symbols nested more than " + std::to_string(kMaxNesting) + " deep");
                // The 1 stays for as long as this symbol's children are being walked, so meeting a
                // 1 below means a path back to here. If A places B and B places A, the walk goes
                // from A to B and fails at B's child.
                state[d.name] = 1;
                for (std::size_t i = 0; i < d.frames.size(); ++i)
                    for (std::size_t j = 0; j < d.frames[i].children.size(); ++j) {
                        const auto& p = d.frames[i].children[j];
                        if (p.source != Source::Symbol) continue;
                        std::string place = "/symbols/" + escapePointer(d.name) + "/frames/" +
                                            std::to_string(i) + "/children/" + std::to_string(j) +
                                            "/symbol";
                        auto it = lib.symbols_.find(p.ref);
                        if (it == lib.symbols_.end()) {
                            // A name found by the external check is left there: what it contains
                            // is not known here, so a cycle through another library gets past this
                            // walk and is met by the depth limit in instantiate().
                            if (external && external(p.ref)) continue;
                            fail(place, "no symbol named " + p.ref);
                        }
                        if (it->second->kind == SymbolKind::Sound)
                            fail(place, "a sound cannot be placed");
                        int st = state[p.ref];
                        if (st == 1) fail(place, "the symbol " + p.ref + " contains itself");
                        if (st == 0) visit(*it->second, depth + 1);
                    }
                state[d.name] = 2;
            };
        for (const auto& [n, d] : lib.symbols_)
            if (state[n] == 0) visit(*d, 0);
    }
};

SymbolLibrary::~SymbolLibrary() = default;

std::shared_ptr<SymbolLibrary> SymbolLibrary::load(const std::string& path,
                                                   const ExternalCheck& external) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("SymbolLibrary: cannot open " + path);
        throw SymbolLibraryError(path, "/", "cannot open the file");
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare file name such as "ui.json" has an empty parent path; "." stands for it, so pages are
    // looked for in the current folder. The path itself becomes the library's url, from which
    // soundFile() later finds the folder of the sounds.
    return parse(ss.str(), dir.empty() ? "." : dir, path, external);
}

struct SymbolDocument::Parsed {
    explicit Parsed(std::string_view text) : json(text) {}
    JsonDocument json;  // a text that is not JSON reads as not ok
};

SymbolDocument::SymbolDocument(std::string_view text) : parsed_(std::make_unique<Parsed>(text)) {}

SymbolDocument::~SymbolDocument() = default;

// Lists the page files in document order without reporting faults: entries that are malformed or
// that safeRelative() refuses are passed over, and a root that is not an object gives an empty
// list. The errors come from parse().
std::vector<std::string> SymbolDocument::pageFiles() const {
    std::vector<std::string> out;
    const JsonNode& doc = parsed_->json.root();
    if (!doc.isObject()) return out;
    const JsonNode* it = doc.find("pages");
    if (!it || !it->isArray()) return out;
    for (const auto& p : *it) {
        if (!p.isObject()) continue;
        const JsonNode* img = p.find("imagePath");
        if (img && img->isString() && safeRelative(img->text()))
            out.push_back(std::string(img->text()));
    }
    return out;
}

std::string SymbolDocument::topText(const char* key) const {
    const JsonNode& doc = parsed_->json.root();
    if (!doc.isObject()) return {};
    const JsonNode* it = doc.find(key);
    return it && it->isString() ? std::string(it->text()) : std::string();
}

std::vector<std::string> SymbolLibrary::pageFiles(std::string_view text) {
    return SymbolDocument(text).pageFiles();
}

// The temporary document lives until parseWith returns, which is long enough, as the library keeps
// copies of the texts it needs and no JSON nodes.
std::shared_ptr<SymbolLibrary> SymbolLibrary::parse(std::string_view text, const PageSource& pages,
                                                    const std::string& url,
                                                    const ExternalCheck& external) {
    return parseWith(SymbolDocument(text), "", &pages, url, external);
}

std::shared_ptr<SymbolLibrary> SymbolLibrary::parse(const SymbolDocument& doc,
                                                    const PageSource& pages, const std::string& url,
                                                    const ExternalCheck& external) {
    return parseWith(doc, "", &pages, url, external);
}

std::shared_ptr<SymbolLibrary> SymbolLibrary::parse(const SymbolDocument& doc,
                                                    const std::string& baseDir,
                                                    const std::string& url,
                                                    const ExternalCheck& external) {
    return parseWith(doc, baseDir, nullptr, url, external);
}

std::shared_ptr<SymbolLibrary> SymbolLibrary::parse(std::string_view text,
                                                    const std::string& baseDir,
                                                    const std::string& url,
                                                    const ExternalCheck& external) {
    return parseWith(SymbolDocument(text), baseDir, nullptr, url, external);
}

// Where the parse overloads meet. The library is returned only when everything has been read and
// checked; on an error the half-filled one is dropped, and the outer catch logs the error once
// before passing it on.
std::shared_ptr<SymbolLibrary> SymbolLibrary::parseWith(const SymbolDocument& document,
                                                        const std::string& baseDir,
                                                        const PageSource* pages,
                                                        const std::string& url,
                                                        const ExternalCheck& external) {
    std::shared_ptr<SymbolLibrary> lib(new SymbolLibrary());
    lib->url_ = url;
    try {
        const JsonDocument& json = document.parsed_->json;
        if (!json.ok())
            throw SymbolLibraryError(url, "byte " + std::to_string(json.errorByte()),
                                     "not valid JSON");
        const JsonNode& doc = json.root();
        SymbolParser p{url, baseDir, *lib, pages, external, {}};
        if (!doc.isObject()) p.fail("/", "expected an object");
        // Regions before symbols, symbols before references: each step reads what the one before
        // it stored. finishPages() is also called on the error path, where a page that failed to
        // decode takes the place of the error caught; if the pages did decode, the caught error
        // goes on.
        try {
            p.pages(doc);
            const JsonNode& symbols = p.need(doc, "symbols", "/");
            if (!symbols.isObject()) p.fail("/symbols", "expected an object");
            p.symbols(symbols);
            p.checkReferences();
        } catch (const SymbolLibraryError&) {
            // A page that did not decode was the first fault in the file.
            p.finishPages();
            throw;
        }
        p.finishPages();
    } catch (const SymbolLibraryError& e) {
        log::error(std::string("SymbolLibrary: ") + e.what());
        throw;
    }
    return lib;
}

bool SymbolLibrary::has(std::string_view name) const {
    return symbols_.find(name) != symbols_.end();
}

const SymbolKind* SymbolLibrary::kind(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second->kind;
}

std::vector<std::string> SymbolLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [n, d] : symbols_) out.push_back(n);
    return out;
}

// Names may repeat, as regions() shows; this returns the first in page order, then in the order
// within the page.
const AtlasRegion* SymbolLibrary::region(std::string_view name) const {
    for (const auto& r : regions_)
        if (r.name == name) return &r;
    return nullptr;
}

std::vector<AtlasRegion> SymbolLibrary::regions(std::string_view name) const {
    std::vector<AtlasRegion> out;
    for (const auto& r : regions_)
        if (r.name == name) out.push_back(r);
    return out;
}

// Returns the region as a bitmap of its own, made on first use and then shared from the cache:
// drawing into it changes it for all who hold it. Positive frame sizes set the canvas, otherwise
// the region's own size does. With a width of 10, a frameWidth of 16 and a frameX of -3, the
// canvas is 16 wide and the pixels land in columns 3 to 12.
BitmapDataPtr SymbolLibrary::regionBitmap(const AtlasRegion& r) const {
    // The key spells out the rectangle and the frame, because two regions may share a name, on one
    // page or on several. A region "leaf" of 10 by 12 at 2,4 on page 0 without a frame gives
    // "leaf@0:2,4,10,12,0,0,0,0".
    std::string key = r.name + "@" + std::to_string(r.page) + ":" + std::to_string(r.x) + "," +
                      std::to_string(r.y) + "," + std::to_string(r.width) + "," +
                      std::to_string(r.height) + "," + std::to_string(r.frameX) + "," +
                      std::to_string(r.frameY) + "," + std::to_string(r.frameWidth) + "," +
                      std::to_string(r.frameHeight);
    auto it = regionCache_.find(key);
    if (it != regionCache_.end()) return it->second;
    if (r.page < 0 || r.page >= static_cast<int>(pages_.size())) return nullptr;
    int fw = r.frameWidth > 0 ? r.frameWidth : r.width,
        fh = r.frameHeight > 0 ? r.frameHeight : r.height;
    auto bmp = BitmapData::create(fw, fh);
    // Larger regions are cut to the frame.
    bmp->copyPixels(*pages_[r.page],
                    Rect{double(r.x), double(r.y), double(r.width), double(r.height)},
                    Point{double(-r.frameX), double(-r.frameY)});
    regionCache_[key] = bmp;
    return bmp;
}

BitmapDataPtr SymbolLibrary::bitmapData(std::string_view name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end() || it->second->kind != SymbolKind::Bitmap) return nullptr;
    const AtlasRegion* r = region(it->second->region);
    return r ? regionBitmap(*r) : nullptr;
}

// Joins the file to the folder of url_, not to the folder the pages came from: for a url of
// "lib/ui.json" and a file "snd/click.mp3" the result is "lib/snd/click.mp3". It is empty when the
// name is not a sound; whether the file exists is not checked.
std::string SymbolLibrary::soundFile(std::string_view name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end() || it->second->kind != SymbolKind::Sound) return {};
    std::filesystem::path base = std::filesystem::path(url_).parent_path();
    return (base / it->second->file).string();
}

// Looks only in this library; the fallback serves symbols placed inside others, through resolve().
// Each successful call builds a new object, though bitmaps are handed the same cached pixels.
DisplayObjectPtr SymbolLibrary::create(std::string_view name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end()) {
        log::error("SymbolLibrary: no symbol " + std::string(name) + " in " + url_);
        return nullptr;
    }
    if (it->second->kind == SymbolKind::Sound) {
        log::error("SymbolLibrary: " + std::string(name) + " is a sound, not a display symbol");
        return nullptr;
    }
    return instantiate(*it->second);
}

// Also nullptr when the symbol is a bitmap; in that case the bitmap is built first and then
// dropped.
ClipPtr SymbolLibrary::createClip(std::string_view name) const {
    return std::dynamic_pointer_cast<Clip>(create(name));
}

// Finds a symbol for a placement: this library's own first, then the fallback, if one is set.
// There is no test for sounds here, since checkReferences() has refused clips that place a sound
// of this library.
DisplayObjectPtr SymbolLibrary::resolve(std::string_view name) const {
    auto it = symbols_.find(name);
    if (it != symbols_.end()) return instantiate(*it->second);
    if (fallback) return fallback(name);
    log::error("SymbolLibrary: no symbol " + std::string(name) + " for " + url_);
    return nullptr;
}

namespace {
// Sets the fill and the line before drawing, as they apply to what is drawn after them. The
// gradient wins over the fill, and a line width of 0 leaves the outline out.
DisplayObjectPtr buildShape(const ShapeDef& d) {
    auto s = std::make_shared<Shape>();
    Graphics& g = s->graphics();
    if (!d.gradient.empty()) {
        double rad = d.gradientAngle * 3.14159265358979323846 / 180.0;
        // The gradient runs through the centre of the box, and cos and sin scale half its width
        // and height. For a box of 100 by 40 at 0,0, an angle of 90 runs from (50, 0) to (50, 40)
        // and an angle of 0 from (0, 20) to (100, 20).
        double cx = d.x + d.width / 2, cy = d.y + d.height / 2;
        double hx = std::cos(rad) * d.width / 2, hy = std::sin(rad) * d.height / 2;
        if (d.type == "circle")
            cx = d.x, cy = d.y, hx = std::cos(rad) * d.radius, hy = std::sin(rad) * d.radius;
        g.beginGradientFill(d.gradient, {cx - hx, cy - hy}, {cx + hx, cy + hy});
    } else if (d.fill) {
        g.beginFill(*d.fill, d.fillAlpha);
    }
    if (d.line > 0) g.lineStyle(d.line, d.lineColor, d.lineAlpha);
    if (d.type == "rect")
        g.drawRect(d.x, d.y, d.width, d.height);
    else if (d.type == "roundRect")
        g.drawRoundRect(d.x, d.y, d.width, d.height, d.ellipse);
    else if (d.type == "circle")
        g.drawCircle(d.x, d.y, d.radius);
    else
        g.drawPolygon(d.points);
    g.endFill();
    return s;
}

DisplayObjectPtr buildText(const TextDef& d) {
    auto t = std::make_shared<TextField>();
    t->setBoxSize(d.width, d.height);
    t->setFormat(d.format);
    t->setWordWrap(d.wrap);
    t->setMultiline(d.multiline);
    t->setSelectable(d.selectable);
    if (!d.html.empty())
        t->setHtmlText(d.html);
    else
        t->setText(d.text);
    t->setAutoSize(d.autoSize);
    return t;
}
}  // namespace

// Builds a fresh object tree from a definition. A clip's frames are made in order, and a child
// with the same name and source as one on the frame before is the same object on both, so one
// object carries on through the frames while its placement changes.
DisplayObjectPtr SymbolLibrary::instantiate(const Definition& d) const {
    // Each library is checked alone, so libraries that later replace each
    // other's symbols in the global table can still form a cycle.
    static thread_local int depth = 0;
    // At 64 open calls the symbol is given up with nullptr; the clip that placed it leaves that
    // child out, and the rest of the tree is still built.
    if (depth >= kMaxNesting) {
        log::error("SymbolLibrary: " + d.name + " in " + url_ + " nests more than " +
                   std::to_string(kMaxNesting) + " symbols deep; a cycle across libraries?");
        return nullptr;
    }
    // Takes the count back on each way out, early returns and exceptions included. Since depth
    // belongs to the function and the thread, not to the library, nesting that comes back here
    // through a fallback for another library's symbol adds to the same count.
    struct Nest {
        Nest() { ++depth; }
        ~Nest() { --depth; }
    } nest;
    if (d.kind == SymbolKind::Bitmap) {
        auto b = std::make_shared<Bitmap>(bitmapData(d.name), true);
        b->setName("");
        return b;
    }
    auto clip = std::make_shared<Clip>();
    struct Made {
        const PlacementDef* def;
        DisplayObjectPtr obj;
    };
    // Only the frame just before is remembered: a child that is absent from one frame and returns
    // on the next is a new object.
    std::vector<Made> previous;
    for (const auto& f : d.frames) {
        ClipFrame frame;
        frame.label = f.label;
        std::vector<Made> current;
        // Each old object can be claimed once. Two unnamed copies of one shape on a frame have the
        // same name and key; on the next frame the first takes entry 0, and the second finds that
        // taken and gets entry 1.
        std::vector<bool> taken(previous.size(), false);
        for (const auto& p : f.children) {
            DisplayObjectPtr obj;
            // The same name and source on the previous frame: one instance.
            for (std::size_t k = 0; k < previous.size(); ++k)
                if (!taken[k] && previous[k].def->name == p.name && previous[k].def->key == p.key) {
                    obj = previous[k].obj;
                    taken[k] = true;
                    break;
                }
            if (!obj) {
                switch (p.source) {
                    case Source::Symbol:
                        obj = resolve(p.ref);
                        break;
                    case Source::Region: {
                        const AtlasRegion* r = region(p.ref);
                        obj = std::make_shared<Bitmap>(r ? regionBitmap(*r) : nullptr, true);
                        break;
                    }
                    case Source::Text:
                        obj = buildText(p.text);
                        break;
                    case Source::Shape:
                        obj = buildShape(p.shape);
                        break;
                }
                // Reached when resolve() finds nothing or the nesting is too deep. The child is
                // left out of this frame and of current, so the next frame that places it tries
                // again.
                if (!obj) continue;
                obj->setName(p.name);
            }
            frame.placements.push_back({obj, p.state});
            current.push_back({&p, obj});
        }
        clip->addFrame(std::move(frame));
        previous = std::move(current);
    }
    clip->setEndAction(d.end);
    if (d.scale9) clip->setScale9Grid(d.scale9);
    // play is true unless the document says otherwise; with false the clip is handed out already
    // stopped.
    if (!d.play) clip->stop();
    clip->setSymbolName(d.name);
    return clip;
}

}  // namespace dvk
