#pragma once
// The pet pictures of the formation screens: the address of a kind's
// picture (the environment's "pet_assets_url" with its file slot and ending
// replaced by the kind's key and ".png") and the 90 by 90 picture, mirrored
// for the player's side.

#include <memory>
#include <string>

#include "game/view/components/shared/Image.h"

namespace dvk {

class PlayerPet;

namespace petpicture {

constexpr int kSize = 90;

std::string url(const std::string& baseCacheKey);
// A mirrored picture whose visible box starts at its parent's origin.
std::shared_ptr<Image> make(const PlayerPet& pet);
void show(Image& picture, const PlayerPet& pet);

}  // namespace petpicture
}  // namespace dvk
