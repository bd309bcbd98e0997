#pragma once
// The art of the land covers: symbols of the loaded libraries by name, a
// drawn stand-in (logged once per name) when no library holds one, the
// glows they wear, and what all covers of a run share (the info panel,
// the cover under the pointer, the invasion rasters, the defence art).

#include <memory>
#include <string>
#include <string_view>

#include "game/util/Singleton.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Filter.h"

namespace dvk {
class TextField;
}

namespace dvk::iso {

class IsoSprite;
class IsoExtendCover;

namespace cover_art {

inline constexpr const char* EXTEND_COVER = "ExtendCover";
inline constexpr const char* EXPANSION_COVER = "ExpansionCover";
inline constexpr const char* INVADED_COVER = "InvadedCover";
inline constexpr const char* INVADED_COVER_WITH_BORDER = "InvadedCoverWithBorder";
inline constexpr const char* INVADED_COVER_ALLOWED = "InvadedCoverAllowed";
inline constexpr const char* EXPANSION_INFO_PANEL = "dvk.gameUI.expansionInfoPanel";
inline constexpr const char* EXPANSION_UI = "dvk.gameUI.ExpansionUI";
inline constexpr const char* EXPANSION_TEXT = "ExpansionText";

// A new instance of the symbol, or its stand-in.
DisplayObjectPtr create(std::string_view symbol);
// The symbol drawn once into a transparent raster of its size.
BitmapDataPtr rasterize(std::string_view symbol);
// Puts a picture with its left edge at minus half its width and its top
// at 0, so it hangs centred below the sprite's position.
void hangCentred(DisplayObject& picture);

extern const GlowFilter HIGHLIGHT;
extern const GlowFilter ENEMY_HIGHLIGHT;

}  // namespace cover_art

class LandCoverShared : public Singleton<LandCoverShared> {
public:
    static constexpr const char* kClassName = "dvk::iso::LandCoverShared";
    explicit LandCoverShared(Guard g) : Singleton(g) {}
    ~LandCoverShared();

    std::shared_ptr<IsoSprite> expansionInfo;
    std::shared_ptr<TextField> expansionInfoText;
    std::weak_ptr<IsoExtendCover> currentExtendCover;
    BitmapDataPtr invadedCover, invadedBorderCover, invadedAllowedCover;
    std::string defenseSymbol;
};

}  // namespace dvk::iso
