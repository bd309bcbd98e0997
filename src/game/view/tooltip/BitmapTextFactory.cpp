/*
 * Loads digit atlases, each a picture with an XML list of glyph regions, and composes strings from
 * them into new bitmaps. The shared instance is made on first use and reads the folder set by
 * then. loadFolder passes each picture and description to initXML, which fills atlases_;
 * createTextBitmap only reads it. Load errors are logged and leave that atlas out, and drawing
 * from it then gives a blank bitmap.
 */
#include "game/view/tooltip/BitmapTextFactory.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "game/model/animation/SubTexture.h"
#include "runtime/Log.h"
#include "runtime/XmlDepth.h"

namespace dvk {

namespace {
std::string& atlasFolder() {
    static std::string folder;
    return folder;
}
std::unique_ptr<BitmapTextFactory>& slot() {
    static std::unique_ptr<BitmapTextFactory> factory;
    return factory;
}
}  // namespace

// Takes effect when the next instance is made, so call it before the first instance() or after
// destroyInstance(); a factory already made does not reload.
void BitmapTextFactory::setAtlasFolder(std::string folder) {
    atlasFolder() = std::move(folder);
}

BitmapTextFactory& BitmapTextFactory::instance() {
    if (!slot()) {
        slot() = std::make_unique<BitmapTextFactory>();
        slot()->loadFolder(atlasFolder());
    }
    return *slot();
}

// References obtained from instance() dangle after this; the next instance() call loads the
// atlases afresh.
void BitmapTextFactory::destroyInstance() {
    slot().reset();
}

void BitmapTextFactory::loadFolder(const std::string& folder) {
    const std::pair<const char*, const char*> sets[] = {{TYPE, ""}, {TYPE1, "1"}, {TYPE2, "2"}};
    for (auto [name, suffix] : sets) {
        const std::string png = folder + "/NumberSource" + suffix + ".png";
        const std::string xml = folder + "/NumberSourceXmlClass" + suffix + ".xml";
        std::ifstream in(xml, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        BitmapDataPtr picture;
        try {
            picture = BitmapData::loadPng(png);
        } catch (const std::exception& e) {
            log::error("digits: " + png + ": " + e.what());
        }
        // Reading through rdbuf leaves the state of the stream itself alone, so !in here tells
        // that the file did not open. One missing atlas does not stop the others from loading.
        if (!in || !picture) {
            log::error("digits: atlas " + std::string(name) + " is missing (" + xml + ")");
            continue;
        }
        initXML(text.str(), picture, name, xml);
    }
}

void BitmapTextFactory::initXML(const std::string& description, BitmapDataPtr picture,
                                const std::string& name, const std::string& file) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_string(description.c_str());
    if (!parsed || !doc.document_element()) {
        log::error("digits: the atlas description " + (file.empty() ? name : file) +
                   " does not parse (" + parsed.description() + ")");
        return;
    }
    if (!xmlDepthWithin(doc)) {
        log::error("digits: the atlas description " + (file.empty() ? name : file) +
                   " is nested deeper than " + std::to_string(kMaxXmlDepth) + " levels");
        return;
    }
    // The entry is made only after the description has passed its checks, so a rejected one leaves
    // no empty atlas and does not disturb an earlier one of that name.
    Atlas& a = atlases_[name];
    int w = a.cellWidth, h = a.cellHeight;
    for (const SubTexture& t : readSubTextures(doc.document_element(), name)) {
        // Glyphs are looked up by a single char, so a longer or empty name could never be matched.
        if (t.name.size() != 1) {
            log::error("digits: " + (file.empty() ? name : file) + ": a glyph named \"" + t.name +
                       "\" is not one character");
            continue;
        }
        a.glyphs[t.name[0]] = t.region();
        // The last accepted glyph sets the cell size for the whole atlas, so the glyphs are
        // expected to share one size. With none accepted, the earlier size stays.
        w = t.width;
        h = t.height;
    }
    a.cellWidth = w;
    a.cellHeight = h;
    a.picture = std::move(picture);
}

const BitmapTextFactory::Atlas* BitmapTextFactory::atlas(const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : &it->second;
}

std::shared_ptr<Bitmap> BitmapTextFactory::createTextBitmap(const std::string& text,
                                                            const std::string& name) const {
    const Atlas* a = atlas(name);
    if (text.empty() || !a || !a->picture || a->cellWidth <= 0 || a->cellHeight <= 0) {
        log::error("digits: cannot draw \"" + text + "\" in atlas \"" + name + "\"" +
                   (text.empty() ? ": empty text" : ": no such atlas"));
        // A clear 1x1 bitmap instead of null, so callers can measure and place the result without
        // a check.
        return std::make_shared<Bitmap>(BitmapData::create(1, 1, 0));
    }
    const int n = static_cast<int>(text.size());
    // Cells advance by their width less 2, but the bitmap is sized for full cells. Three cells 20
    // wide give a bitmap 60 wide with digits at 0, 18 and 36; the last ends at 56, so 4 clear
    // pixels stay on the right and count in the width.
    auto out = BitmapData::create(a->cellWidth * n, a->cellHeight, 0);
    for (int i = 0; i < n; ++i) {
        auto g = a->glyphs.find(text[static_cast<std::size_t>(i)]);
        if (g == a->glyphs.end()) continue;  // no glyph: the cell stays clear
        out->copyPixels(*a->picture, g->second,
                        Point{static_cast<double>(i * (a->cellWidth - 2)), 0});
    }
    return std::make_shared<Bitmap>(out);
}

}  // namespace dvk
