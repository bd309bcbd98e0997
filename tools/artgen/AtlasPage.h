#pragma once
// One PNG atlas page being filled: pictures are drawn with cairo into
// regions packed in rows, and each region is recorded in SubTexture form.

#include <cairo.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace dvk::artgen {

class AtlasPage {
public:
    AtlasPage(std::string imagePath, int width, int height);
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    // Reserves a width x height region named `name` and lets `paint` draw it
    // with (0, 0) at the region's corner.
    void add(const std::string& name, int width, int height,
             const std::function<void(cairo_t*)>& paint);
    // Writes the PNG into `dir`; false when it cannot.
    bool write(const std::string& dir) const;
    // The page entry of the library document.
    nlohmann::json entry() const;

private:
    std::string imagePath_;
    cairo_surface_t* surface_;
    int width_, height_;
    int cursorX_ = 0, cursorY_ = 0, rowHeight_ = 0;
    nlohmann::json regions_ = nlohmann::json::array();
};

}  // namespace dvk::artgen
