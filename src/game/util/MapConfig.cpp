/*
 * Answers address requests from a sorted map of settings filled by populate. Most builders join
 * the assets_url value, a folder, a name and an extension; nothing is cached, so a later populate
 * shows in the next call. Without assets_url the base is empty and the builders give relative
 * paths.
 */
#include "game/util/MapConfig.h"

#include "runtime/Log.h"

namespace dvk {

void MapConfig::populate(const Config::Entries& entries) {
    // Clearing first drops keys that the new set lacks.
    entries_.clear();
    for (const auto& [key, value] : entries) entries_.emplace(key, value);
}

std::string MapConfig::getValue(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        log::debug("can not find this asset_url::" + std::string(key));
        return {};
    }
    std::string value = it->second;
    const auto cr = value.find('\r');
    if (cr != std::string::npos) value.erase(cr, 1);
    return value;
}

// Reads the map directly instead of through getValue, so a missing key is not logged and a
// carriage return in the value is kept.
std::string MapConfig::assetsUrl() const {
    auto it = entries_.find("assets_url");
    return it == entries_.end() ? std::string() : it->second;
}

std::string MapConfig::fillTemplate(std::string_view templ, std::string_view key) {
    std::string out(templ);
    const auto at = out.find(PLACEHOLDER);
    // A template without the placeholder comes back unchanged. "skill/$.png" with key "7" gives
    // "skill/7.png"; a "$" inside the key is not expanded again.
    if (at != std::string::npos) out.replace(at, 1, key);
    return out;
}

std::string MapConfig::getIconAssectUrl(std::string_view name) const {
    // No slash is added after the base, so assets_url has to end with one for the folder to stand
    // apart. The name goes in as given, without escaping.
    return assetsUrl() + "icon/" + std::string(name) + ".png";
}
std::string MapConfig::getItemAssectUrl(std::string_view name) const {
    return assetsUrl() + "item/" + std::string(name) + ".png";
}
std::string MapConfig::getEquipmentAssectUrl(std::string_view name) const {
    return assetsUrl() + "equipment/" + std::string(name) + ".png";
}
std::string MapConfig::getPetIndustryAssectUrl(std::string_view name) const {
    return assetsUrl() + "industry/" + std::string(name) + ".png";
}
std::string MapConfig::getPetAssectUrl(std::string_view name) const {
    return assetsUrl() + "pets/" + std::string(name) + ".png";
}
std::string MapConfig::getRaidIconAssetUrl(std::string_view name) const {
    return assetsUrl() + "raid/" + std::string(name) + ".png";
}
std::string MapConfig::getNoprofileIconAssectUrl() const {
    return assetsUrl() + "NoProfileImage.png";
}
std::string MapConfig::getEffectSwfAssetUrl(std::string_view movieName) const {
    return assetsUrl() + "effect/" + std::string(movieName) + MOVIE_EXTENSION + "?effectv=0920";
}
std::string MapConfig::getTechIconAssetUrl(std::int32_t techId, bool enabled) const {
    // After the base, tech 12 gives "tech/tech12.png" when enabled and "tech/tech12_disable.png"
    // otherwise.
    return assetsUrl() + "tech/tech" + std::to_string(techId) + (enabled ? ".png" : "_disable.png");
}
std::string MapConfig::getNpcIconAssectUrl(std::string_view name) const {
    return assetsUrl() + "npcs/" + std::string(name) + ".png";
}
std::string MapConfig::getNpcHeadPic() const {
    return assetsUrl() + "npcs/yisi.png";
}
std::string MapConfig::getfirstInvader_head_url(std::string_view id) const {
    return assetsUrl() + "npcs/" + "npc_" + std::string(id) + ".png";
}
std::string MapConfig::getSkillUrl(std::string_view name) const {
    return assetsUrl() + "skill/" + std::string(name) + ".png";
}
std::string MapConfig::skill_assect_url() const {
    // The "$" must stay equal to PLACEHOLDER, or fillTemplate would no longer find it.
    return assetsUrl() + "skill/$.png";
}
std::string MapConfig::gift_assets_url() const {
    return assetsUrl() + "gift/$.png";
}
std::string MapConfig::assect_url() const {
    return assetsUrl();
}

}  // namespace dvk
