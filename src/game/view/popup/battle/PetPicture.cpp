/*
 * Builds the address of a pet's picture from a configured template, and creates or reloads the
 * mirrored image that shows it.
 */
#include "game/view/popup/battle/PetPicture.h"

#include "game/model/player/PlayerPet.h"
#include "game/util/MapConfig.h"

namespace dvk::petpicture {

std::string url(const std::string& baseCacheKey) {
    std::string templ = MapConfig::getInstance().getValue("pet_assets_url");
    const auto slot = templ.find(MapConfig::PLACEHOLDER);
    // A template without the placeholder, or an empty key, gives an empty address.
    if (slot == std::string::npos || baseCacheKey.empty()) return "";
    return templ.substr(0, slot) + baseCacheKey + ".png";
}

std::shared_ptr<Image> make(const PlayerPet& pet) {
    auto picture = std::make_shared<Image>(url(pet.base_cache_key()), kSize, kSize);
    picture->setScaleX(-1);
    // A scale of -1 draws leftwards from the origin, so x = 90 puts the visible box at 0 to 90.
    picture->setX(kSize);
    picture->setMouseEnabled(false);
    return picture;
}

void show(Image& picture, const PlayerPet& pet) {
    picture.reloadImage(url(pet.base_cache_key()));
}

}  // namespace dvk::petpicture
