/*
 * Parses a layout text compiled into the program and keeps the resulting document for all callers
 * to share.
 */
#include "game/model/InitialGameArea.h"

#include "game/util/GameLog.h"

namespace dvk {

namespace {

constexpr std::string_view kHomeLayout =
    R"(<Map title="QOV" width="24" height="24"><Camera x="0" y="0" zoom="1"/></Map>)";

}  // namespace

std::string_view InitialGameArea::layoutText() {
    return kHomeLayout;
}

// The one owner of the parsed layout, null at first.
std::unique_ptr<pugi::xml_document>& InitialGameArea::document() {
    static std::unique_ptr<pugi::xml_document> doc;
    return doc;
}

void InitialGameArea::initialize() {
    GameLog::print("Initializing home area XML...");
    auto doc = std::make_unique<pugi::xml_document>();
    doc->load_buffer(kHomeLayout.data(), kHomeLayout.size(), pugi::parse_default,
                     pugi::encoding_utf8);
    // Destroys the previous document, so pointers taken from xml() earlier become invalid when
    // initialize() runs again.
    document() = std::move(doc);
}

const pugi::xml_document* InitialGameArea::xml() {
    return document().get();
}

}  // namespace dvk
