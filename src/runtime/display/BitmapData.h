#pragma once
// A pixel buffer: 32-bit ARGB (premultiplied in memory, as cairo keeps it),
// shared by every Bitmap that shows it (std::shared_ptr<BitmapData>).
// Pixel values in this API are unpremultiplied 0xAARRGGBB.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class DisplayObject;

class BitmapData {
public:
    // A buffer of the given size filled with `fill` (transparent by default).
    static std::shared_ptr<BitmapData> create(int width, int height, std::uint32_t fill = 0);
    // Pictures past this many pixels (16 Mi: 64 MB once decoded) are refused
    // from their header, before anything is decoded: a small file can claim
    // a picture that decoding would spend gigabytes on.
    static constexpr std::uint64_t kMaxPngPixels = std::uint64_t{1} << 24;
    // Reads a PNG file; nullptr (and a logged error) when it cannot be read
    // or is larger than kMaxPngPixels.
    static std::shared_ptr<BitmapData> loadPng(const std::string& path);
    // Reads PNG bytes (a fetched file); nullptr (and a logged error naming
    // `name`) when they are not a PNG or hold more than kMaxPngPixels.
    static std::shared_ptr<BitmapData> decodePng(const std::uint8_t* data, std::size_t size,
                                                 const std::string& name);
    // Takes a reference to an image surface (ARGB32).
    static std::shared_ptr<BitmapData> fromSurface(cairo_surface_t* surface);
    // The width and height a PNG's header gives (its first 24 bytes), or
    // nothing when they are not a PNG header.
    static std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::uint8_t* data,
                                                                          std::size_t size);

    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, double(width_), double(height_)}; }
    bool disposed() const { return surface_ == nullptr; }
    // Frees the pixels; the buffer then reads as 0x0.
    void dispose();

    std::shared_ptr<BitmapData> clone() const;
    // A copy of one rectangle of this buffer.
    std::shared_ptr<BitmapData> crop(const Rect& r) const;

    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    // Replaces the pixels of the rectangle (no blending).
    void fillRect(const Rect& r, std::uint32_t argb);
    // Copies a rectangle of `src` to `dest` without blending.
    void copyPixels(const BitmapData& src, const Rect& srcRect, Point dest);
    // Draws `source` and its subtree (not the source's own transform) over
    // this buffer under `matrix`, `colors` and `clip` (in this buffer's
    // coordinates).
    void draw(const DisplayObject& source, const Matrix& matrix = {},
              const ColorTransform& colors = {}, const std::optional<Rect>& clip = {},
              bool smoothing = true);
    // True when the pixel at (x, y) has an alpha above `alphaThreshold`.
    bool hitTest(int x, int y, std::uint8_t alphaThreshold = 0) const;
    // True when some pixel is above its threshold in both buffers, placed
    // at aPos and bPos in one space (the overlap of two skins).
    static bool overlap(const BitmapData& a, Point aPos, std::uint8_t aThreshold,
                        const BitmapData& b, Point bPos, std::uint8_t bThreshold);
    // The box around the pixels whose (argb & mask) == color (or != color
    // when findColor is false).
    Rect colorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor = true) const;
    bool savePng(const std::string& path) const;

    cairo_surface_t* surface() const { return surface_; }
    // A surface pattern of surface(), made once and shared by whoever paints
    // these pixels; each painter sets its matrix and filter before use.
    // (nullptr once disposed)
    cairo_pattern_t* pattern() const;
    // Bumped by every change of the pixels (users keep derived copies).
    std::uint64_t version() const { return version_; }
    // Call after drawing into surface() directly.
    void markChanged();

private:
    explicit BitmapData(cairo_surface_t* s);
    static std::shared_ptr<BitmapData> fromPngSurface(cairo_surface_t* s, const std::string& path);
    cairo_surface_t* surface_ = nullptr;
    mutable cairo_pattern_t* pattern_ = nullptr;
    int width_ = 0, height_ = 0;
    std::uint64_t version_ = 0;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace dvk
