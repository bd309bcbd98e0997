/*
 * Packs painted pictures left to right in rows on one cairo surface and notes where each one
 * landed. Callers add their regions first, then write the PNG and take the JSON entry, because
 * both give only what has been added so far.
 */
#include "AtlasPage.h"

#include <stdexcept>

namespace dvk::artgen {

AtlasPage::AtlasPage(std::string imagePath, int width, int height)
    : imagePath_(std::move(imagePath)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      width_(width),
      height_(height) {}

AtlasPage::~AtlasPage() {
    cairo_surface_destroy(surface_);
}

void AtlasPage::add(const std::string& name, int width, int height,
                    const std::function<void(cairo_t*)>& paint) {
    constexpr int kGap = 2;  // keeps smoothing from bleeding between regions
    if (cursorX_ + width > width_) {
        cursorX_ = 0;
        cursorY_ += rowHeight_ + kGap;
        rowHeight_ = 0;
    }
    // The row has already wrapped here, so a picture that still does not fit stops before anything
    // is drawn or recorded.
    if (width > width_ || cursorY_ + height > height_)
        throw std::runtime_error("atlas page full at " + name);
    cairo_t* cr = cairo_create(surface_);
    cairo_translate(cr, cursorX_, cursorY_);
    // The clip keeps a painter from spilling into neighbouring regions.
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    paint(cr);
    cairo_destroy(cr);
    regions_.push_back(
        {{"name", name}, {"x", cursorX_}, {"y", cursorY_}, {"width", width}, {"height", height}});
    cursorX_ += width + kGap;
    rowHeight_ = std::max(rowHeight_, height);
}

bool AtlasPage::write(const std::string& dir) const {
    std::string path = dir + "/" + imagePath_;
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

nlohmann::json AtlasPage::entry() const {
    return {{"imagePath", imagePath_}, {"SubTexture", regions_}};
}

}  // namespace dvk::artgen
