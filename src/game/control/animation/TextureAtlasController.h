#pragma once
// The atlas index of the sprite-sheet effects: every region of every atlas
// document read, listed by name in document order across the documents.
// One instance per run.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/animation/SubTexture.h"
#include "game/util/Singleton.h"

namespace pugi {
class xml_node;
}

namespace dvk {

class TextureAtlasController : public Singleton<TextureAtlasController> {
public:
    static constexpr const char* kClassName = "dvk::TextureAtlasController";
    explicit TextureAtlasController(Guard g) : Singleton(g) {}

    // Appends the regions of each `TextureAtlas` child of the root.
    void initTextureAtlas(const pugi::xml_node& root);
    // The same from a document's text; one that does not parse is logged
    // (naming `file`) and adds nothing.
    bool initTextureAtlas(std::string_view text, const std::string& file);
    // The frame list of a name, or nullptr. A later document that adds to
    // the list replaces it, so what a holder read stays as it read it.
    using FrameList = std::shared_ptr<const std::vector<SubTexture>>;
    FrameList getSubTexture(const std::string& name) const;

    const std::map<std::string, FrameList>& subTextures() const { return subTextures_; }

private:
    std::map<std::string, FrameList> subTextures_;
};

}  // namespace dvk
