#pragma once
// What a row of reward pictures needs of the game records and the player.
// The screen that shows the row hands it in, since the icons sit below the
// game model. Every lookup gives nothing when the record is missing.

#include <functional>
#include <optional>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace dvk {

struct RewardRecords {
    struct ItemArt {
        std::string dataType;  // "Account", "Package", ...
        std::string type;
        std::string key;  // the picture key
    };

    std::function<std::optional<std::string>(const std::string& id)> petKey;
    std::function<std::optional<ItemArt>(const std::string& id)> item;
    std::function<std::optional<std::string>(const std::string& id)> skillKey;
    // The picture key of the equipment at a quality.
    std::function<std::optional<std::string>(const std::string& id, int quality)> equipmentKey;
    // The ore word of the player's ore slot ("gem0" to "gem4").
    std::function<std::string(const std::string& slot)> playerOre;
    // A picture of the address, stretched to w by h when it arrives.
    std::function<DisplayObjectPtr(const std::string& url, double w, double h)> picture;
};

}  // namespace dvk
