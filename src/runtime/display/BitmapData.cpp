/*
 * Wraps a cairo image surface as a pixel buffer: makes it blank or from PNG data, reads and writes
 * pixels, copies areas, draws display objects into it and tests it for hits. Colours are passed in
 * and out as plain ARGB but lie in memory premultiplied, so pixel access converts both ways.
 * Methods that write end in markChanged(), whose version count tells holders of derived copies to
 * redo them. After dispose() the surface is null, writes do nothing and pixel reads give 0.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "runtime/Log.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Renderer.h"

namespace dvk {

namespace {
// Scales each colour by alpha, as cairo's ARGB32 needs; the 127 rounds to nearest. 0x80FF0000
// becomes 0x80800000. Low alpha loses colour: at alpha 1, a channel of 100 becomes 0 and can't be
// recovered.
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    auto m = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (m((argb >> 16) & 0xFF) << 16) | (m((argb >> 8) & 0xFF) << 8) |
           m(argb & 0xFF);
}
std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    // A channel above its alpha, say 200 at alpha 128, would come out as 398 and spill into the
    // neighbouring byte without the cap.
    auto u = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (u((p >> 16) & 0xFF) << 16) | (u((p >> 8) & 0xFF) << 8) | u(p & 0xFF);
}
}  // namespace

// Takes over the caller's reference to the surface without adding one; dispose() gives it back.
BitmapData::BitmapData(cairo_surface_t* s) : surface_(s) {
    width_ = cairo_image_surface_get_width(s);
    height_ = cairo_image_surface_get_height(s);
}

BitmapData::~BitmapData() {
    dispose();
}

// Made on first use and lent to callers, who must not destroy it. Its matrix and filter stay as
// the last painter left them, so each painter sets both. Null once disposed.
cairo_pattern_t* BitmapData::pattern() const {
    if (!pattern_ && surface_) pattern_ = cairo_pattern_create_for_surface(surface_);
    return pattern_;
}

// Can be called again without harm, as the destructor does. The version moves on so that copies
// derived from the pixels count as stale.
void BitmapData::dispose() {
    // (the pattern holds the surface too)
    if (pattern_) cairo_pattern_destroy(pattern_);
    pattern_ = nullptr;
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    width_ = height_ = 0;
    ++version_;
}

std::shared_ptr<BitmapData> BitmapData::create(int width, int height, std::uint32_t fill) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    std::shared_ptr<BitmapData> b(new BitmapData(s));
    // Cairo hands out new image surfaces cleared to transparent, so a fill of 0 needs no work.
    if (fill) b->fillRect(b->rect(), fill);
    return b;
}

namespace {
struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};
cairo_status_t readPng(void* closure, unsigned char* out, unsigned int length) {
    auto* src = static_cast<PngSource*>(closure);
    // at never passes size, so the subtraction can't wrap. A short read ends up as the surface's
    // error status, which fromPngSurface() logs.
    if (src->size - src->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, src->data + src->at, length);
    src->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// False (and a logged error naming `name`) for a header past the bound.
bool withinPixelBound(const std::uint8_t* head, std::size_t size, const std::string& name) {
    auto wh = BitmapData::pngSize(head, size);
    if (!wh) return true;  // not a PNG header: the decoder says why
    // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the bound.
    const std::uint64_t pixels = std::uint64_t{wh->first} * wh->second;
    if (pixels <= BitmapData::kMaxPngPixels) return true;
    log::error("BitmapData: refused " + name + ": a picture of " + std::to_string(wh->first) +
               " x " + std::to_string(wh->second) + " pixels (at most " +
               std::to_string(BitmapData::kMaxPngPixels) + ")");
    return false;
}

}  // namespace

// Reads the size from the first 24 bytes without decoding: signature, chunk length, "IHDR", then
// width at 16 and height at 20, high byte first, so 00 00 01 40 is 320. The values are returned
// unchecked, zero included.
std::optional<std::pair<std::uint32_t, std::uint32_t>> BitmapData::pngSize(const std::uint8_t* data,
                                                                           std::size_t size) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4))
        return std::nullopt;
    auto be32 = [&](std::size_t at) {
        return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
               std::uint32_t{data[at + 2]} << 8 | data[at + 3];
    };
    return std::make_pair(be32(16), be32(20));
}

// The header is checked first, so an oversized picture is refused before cairo allocates its
// pixels. A file that can't be opened leaves got at 0, passes the check and gets its error from
// cairo.
std::shared_ptr<BitmapData> BitmapData::loadPng(const std::string& path) {
    std::uint8_t head[24] = {};
    std::size_t got = 0;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        got = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
    }
    if (!withinPixelBound(head, got, path)) return nullptr;
    return fromPngSurface(cairo_image_surface_create_from_png(path.c_str()), path);
}

std::shared_ptr<BitmapData> BitmapData::decodePng(const std::uint8_t* data, std::size_t size,
                                                  const std::string& name) {
    if (!withinPixelBound(data, size, name)) return nullptr;
    PngSource src{data, size};
    return fromPngSurface(cairo_image_surface_create_from_png_stream(readPng, &src), name);
}

namespace {
// Row `y` of an image surface's 32-bit pixels.
std::uint32_t* pixelRow(cairo_surface_t* s, int y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                            std::ptrdiff_t{y} * cairo_image_surface_get_stride(s));
}
}  // namespace

// Owns s from here on: it is destroyed on failure or after conversion, or else handed to the new
// buffer.
std::shared_ptr<BitmapData> BitmapData::fromPngSurface(cairo_surface_t* s,
                                                       const std::string& path) {
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        log::error("BitmapData: cannot read " + path + ": " +
                   cairo_status_to_string(cairo_surface_status(s)));
        cairo_surface_destroy(s);
        return nullptr;
    }
    // PNGs without alpha arrive as RGB24, whose top byte is undefined, while the pixel code here
    // reads that byte as alpha.
    if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
        // Bring RGB24 and other formats to ARGB32.
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_surface_t* conv = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24 &&
            cairo_surface_status(conv) == CAIRO_STATUS_SUCCESS) {
            // An opaque picture: the same words with their alpha byte set,
            // far cheaper than compositing it.
            cairo_surface_flush(s);
            cairo_surface_flush(conv);
            for (int y = 0; y < h; ++y) {
                const std::uint32_t* in = pixelRow(s, y);
                std::uint32_t* out = pixelRow(conv, y);
                for (int x = 0; x < w; ++x) out[x] = in[x] | 0xFF000000u;
            }
            cairo_surface_mark_dirty(conv);
        } else {
            cairo_t* cr = cairo_create(conv);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
        }
        cairo_surface_destroy(s);
        s = conv;
    }
    return std::shared_ptr<BitmapData>(new BitmapData(s));
}

// Adds a reference, so the caller keeps its own. The pixels are shared, not copied: writes through
// either side show in both.
std::shared_ptr<BitmapData> BitmapData::fromSurface(cairo_surface_t* surface) {
    return std::shared_ptr<BitmapData>(new BitmapData(cairo_surface_reference(surface)));
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    return crop(rect());
}

// The size is cut to whole pixels and is at least 1 x 1. Parts of r outside the picture stay
// transparent: with r.x = -2, the first two columns are clear.
std::shared_ptr<BitmapData> BitmapData::crop(const Rect& r) const {
    int w = std::max(1, static_cast<int>(r.width)), h = std::max(1, static_cast<int>(r.height));
    auto b = create(w, h);
    if (surface_) b->copyPixels(*this, r, {0, 0});
    return b;
}

// Has to follow direct writes to the pixels: cairo may otherwise use stale cached data, and a
// Bitmap would go on showing its old tinted copy.
void BitmapData::markChanged() {
    if (surface_) cairo_surface_mark_dirty(surface_);
    ++version_;
}

// Outside the picture this reads as transparent, which hitTest() relies on to report a miss there.
std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* d = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    return unpremultiply(reinterpret_cast<const std::uint32_t*>(d + y * stride)[x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cairo_surface_flush(surface_);
    unsigned char* d = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    reinterpret_cast<std::uint32_t*>(d + y * stride)[x] = premultiply(argb);
    markChanged();
}

// Replaces pixels without blending, so filling with 0 erases. Fractional edges grow outwards: x
// 1.5 with width 2 fills columns 1 to 3.
void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
    if (!surface_) return;
    Rect c = r.intersection(rect());
    if (c.empty()) return;
    cairo_surface_flush(surface_);
    unsigned char* d = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    std::uint32_t p = premultiply(argb);
    int x0 = static_cast<int>(c.x), y0 = static_cast<int>(c.y);
    int x1 = static_cast<int>(std::ceil(c.right())), y1 = static_cast<int>(std::ceil(c.bottom()));
    // Without padding between rows, the filled rows lie in memory as one unbroken run.
    if (x0 == 0 && x1 == width_ && stride == width_ * 4) {
        // Whole rows are one block (an effect's canvas cleared each frame).
        auto* from = reinterpret_cast<std::uint32_t*>(d + y0 * stride);
        std::fill(from, from + static_cast<std::ptrdiff_t>(y1 - y0) * width_, p);
        markChanged();
        return;
    }
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(d + y * stride);
        std::fill(row + x0, row + x1, p);
    }
    markChanged();
}

// A copy on whole pixels is rows of memory (the effects make one per frame
// each); false for fractional places, which go through cairo.
namespace {
// Expects s already clipped to the source, as copyPixels() does, and clips against the target
// alone. True means handled, even when nothing of s lands on the target.
bool copyWholePixels(cairo_surface_t* fromSurface, cairo_surface_t* toSurface, int width,
                     int height, const Rect& s, double dx, double dy) {
    // NaN fails the comparison and goes the slow way. The bound keeps the casts and the sum of
    // place and size below within int.
    auto whole = [](double v) { return v == std::floor(v) && std::abs(v) < 1e9; };
    if (!whole(dx) || !whole(dy) || !whole(s.x) || !whole(s.y) || !whole(s.width) ||
        !whole(s.height))
        return false;
    int x0 = static_cast<int>(dx), y0 = static_cast<int>(dy);
    int sx = static_cast<int>(s.x), sy = static_cast<int>(s.y);
    // The far edges are taken before the near ones are clipped, so clipping doesn't shift them.
    // With x0 = -3 and sx = 0, the copy starts at source column 3 and target column 0.
    int x1 = x0 + static_cast<int>(s.width), y1 = y0 + static_cast<int>(s.height);
    if (x0 < 0) sx -= x0, x0 = 0;
    if (y0 < 0) sy -= y0, y0 = 0;
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    if (x1 <= x0 || y1 <= y0) return true;
    cairo_surface_flush(fromSurface);
    cairo_surface_flush(toSurface);
    const unsigned char* from = cairo_image_surface_get_data(fromSurface);
    unsigned char* to = cairo_image_surface_get_data(toSurface);
    const int fromStride = cairo_image_surface_get_stride(fromSurface);
    const int toStride = cairo_image_surface_get_stride(toSurface);
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * 4;
    // Whole rows of equal buffers (an effect's frame onto its canvas) are
    // one block of memory.
    if (fromSurface != toSurface && x0 == 0 && sx == 0 && fromStride == toStride &&
        bytes == static_cast<std::size_t>(toStride)) {
        std::memcpy(to + static_cast<std::ptrdiff_t>(y0) * toStride,
                    from + static_cast<std::ptrdiff_t>(sy) * fromStride,
                    bytes * static_cast<std::size_t>(y1 - y0));
        return true;
    }
    // bottom-up when moving down within one buffer, so no row is read after it was written
    const bool up = fromSurface == toSurface && y0 > sy;
    for (int i = 0; i < y1 - y0; ++i) {
        // Moving three rows down by one copies rows 2, 1, 0.
        int row = up ? y1 - y0 - 1 - i : i;
        // memmove, as a sideways shift within one buffer makes source and target of a row overlap.
        std::memmove(to + static_cast<std::ptrdiff_t>(y0 + row) * toStride + x0 * 4,
                     from + static_cast<std::ptrdiff_t>(sy + row) * fromStride + sx * 4, bytes);
    }
    return true;
}
}  // namespace

void BitmapData::copyPixels(const BitmapData& src, const Rect& srcRect, Point dest) {
    if (!surface_ || !src.surface_) return;
    Rect s = srcRect.intersection(src.rect());
    if (s.empty()) return;
    // Whatever clipping took off the source's left or top moves the target by as much: srcRect.x =
    // -2 with dest.x = 0 gives s.x = 0 and dx = 2.
    double dx = dest.x + (s.x - srcRect.x), dy = dest.y + (s.y - srcRect.y);
    if (copyWholePixels(src.surface_, surface_, width_, height_, s, dx, dy)) {
        markChanged();
        return;
    }
    cairo_t* cr = cairo_create(surface_);
    // Copies alpha along with colour; cairo's default operator would blend over the old pixels.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Places the source so that its pixel s.x falls on dx: for dx = 10.5 and s.x = 4 the origin is
    // 6, and target column 10 shows source column 4.
    cairo_set_source_surface(cr, src.surface_, std::floor(dx - s.x), std::floor(dy - s.y));
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, std::floor(dx), std::floor(dy), std::floor(s.width), std::floor(s.height));
    cairo_fill(cr);
    cairo_destroy(cr);
    markChanged();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix,
                      const ColorTransform& colors, const std::optional<Rect>& clip,
                      bool smoothing) {
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_);
    Rect area = rect();
    if (clip) {
        // Narrowed to the buffer, then given both to cairo and to the render context. With an
        // empty area nothing is drawn, though the version still moves on.
        area = area.intersection(*clip);
        cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        cairo_clip(cr);
    }
    Renderer r;
    RenderContext ctx;
    ctx.cr = cr;
    ctx.matrix = matrix;
    ctx.colors = colors;
    ctx.clip = area;
    ctx.smoothing = smoothing;
    if (!area.empty()) r.drawContent(source, ctx);
    cairo_destroy(cr);
    markChanged();
}

bool BitmapData::hitTest(int x, int y, std::uint8_t alphaThreshold) const {
    // Strictly above: a threshold of 0 hits whatever isn't fully transparent, and 255 never hits.
    return (getPixel32(x, y) >> 24) > alphaThreshold;
}

// Tests just the pixels where both pictures lie, stopping at the first that is hit in both. Places
// are floored, so -0.5 becomes -1 and not 0. With a 10 wide picture at 0 and another at 7.6,
// columns 7 to 9 are tested. Pictures that don't meet, or a disposed one, give an empty range and
// false.
bool BitmapData::overlap(const BitmapData& a, Point aPos, std::uint8_t aThreshold,
                         const BitmapData& b, Point bPos, std::uint8_t bThreshold) {
    int ax = static_cast<int>(std::floor(aPos.x)), ay = static_cast<int>(std::floor(aPos.y));
    int bx = static_cast<int>(std::floor(bPos.x)), by = static_cast<int>(std::floor(bPos.y));
    int l = std::max(ax, bx), t = std::max(ay, by);
    int r = std::min(ax + a.width(), bx + b.width()),
        btm = std::min(ay + a.height(), by + b.height());
    for (int y = t; y < btm; ++y)
        for (int x = l; x < r; ++x)
            if (a.hitTest(x - ax, y - ay, aThreshold) && b.hitTest(x - bx, y - by, bThreshold))
                return true;
    return false;
}

// Finds the smallest box around the pixels that match color under mask or, with findColor false,
// around those that don't. Mask 0xFF000000, color 0 and findColor false box in whatever isn't
// fully transparent.
Rect BitmapData::colorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor) const {
    if (!surface_) return {};
    int l = width_, t = height_, r = -1, b = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            bool match = (getPixel32(x, y) & mask) == (color & mask);
            if (match != findColor) continue;
            l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
    // r keeps its start of -1 when no pixel qualified.
    if (r < 0) return {};
    // The edges found are inclusive, hence the 1: a single pixel at (3, 5) gives a 1 x 1 box
    // there.
    return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
}

bool BitmapData::savePng(const std::string& path) const {
    // A disposed picture gives false without a log entry; a failed write is logged.
    if (!surface_) return false;
    cairo_status_t st = cairo_surface_write_to_png(surface_, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        log::error("BitmapData: cannot write " + path + ": " + cairo_status_to_string(st));
        return false;
    }
    return true;
}

}  // namespace dvk
