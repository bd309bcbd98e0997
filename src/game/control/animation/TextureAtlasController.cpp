/*
 * Collects the regions of atlas documents into one frame list per name. The text form parses and
 * checks a document, then hands its root to the node form, which groups the new regions and
 * publishes longer lists. Published lists are shared and never altered in place.
 */
#include "game/control/animation/TextureAtlasController.h"

#include <iterator>
#include <pugixml.hpp>

#include "game/util/GameLog.h"
#include "runtime/XmlDepth.h"

namespace dvk {

void TextureAtlasController::initTextureAtlas(const pugi::xml_node& root) {
    std::map<std::string, std::vector<SubTexture>> added;
    for (pugi::xml_node atlas : root.children("TextureAtlas")) {
        const std::string imagePath = atlas.attribute("imagePath").as_string();
        // The key is looked up before push_back moves the region, so its name is still whole.
        for (SubTexture& region : readSubTextures(atlas, imagePath))
            added[region.name].push_back(std::move(region));
    }
    // Copies each touched list once per call: 2 stored regions and 3 new ones give a new list of
    // 5, while an earlier holder still sees 2.
    for (auto& [name, regions] : added) {
        FrameList& list = subTextures_[name];
        auto grown = list ? std::make_shared<std::vector<SubTexture>>(*list)
                          : std::make_shared<std::vector<SubTexture>>();
        grown->insert(grown->end(), std::make_move_iterator(regions.begin()),
                      std::make_move_iterator(regions.end()));
        list = std::move(grown);
    }
}

bool TextureAtlasController::initTextureAtlas(std::string_view text, const std::string& file) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed || !doc.document_element()) {
        GameLog::printError("effect atlas ", file, " does not parse: ", parsed.description());
        return false;
    }
    if (!xmlDepthWithin(doc)) {
        GameLog::printError("effect atlas ", file, " is nested too deeply");
        return false;
    }
    initTextureAtlas(doc.document_element());
    return true;
}

TextureAtlasController::FrameList TextureAtlasController::getSubTexture(
    const std::string& name) const {
    // Uses find, so asking for an unknown name adds no empty entry.
    auto it = subTextures_.find(name);
    return it == subTextures_.end() ? nullptr : it->second;
}

}  // namespace dvk
