#pragma once
// Asset locations: a copy of the environment values taken once at start-up,
// with the address builders of the common pictures. Templates hold "$" where
// the file key goes; callers replace the first "$" only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/util/Config.h"
#include "game/util/Singleton.h"

namespace dvk {

class MapConfig : public Singleton<MapConfig> {
  public:
    static constexpr const char* kClassName = "dvk::MapConfig";
    static constexpr const char* DELIMITER = "_";
    static constexpr const char* PLACEHOLDER = "$";
    // The file extension of asset movies.
    static constexpr const char* MOVIE_EXTENSION = ".anim";

    explicit MapConfig(Guard g) : Singleton(g) {}

    // Replaces every entry by a copy of the given ones (the env store's).
    void populate(const Config::Entries& entries);

    // The value with its first "\r" removed; the empty text (logged) when the
    // key is missing. Named placeholders are not applied here.
    std::string getValue(std::string_view key) const;

    std::string getIconAssectUrl(std::string_view name) const;
    std::string getItemAssectUrl(std::string_view name) const;
    std::string getEquipmentAssectUrl(std::string_view name) const;
    std::string getPetIndustryAssectUrl(std::string_view name) const;
    std::string getPetAssectUrl(std::string_view name) const;
    std::string getRaidIconAssetUrl(std::string_view name) const;
    std::string getNoprofileIconAssectUrl() const;
    std::string getEffectSwfAssetUrl(std::string_view movieName) const;
    std::string getTechIconAssetUrl(std::int32_t techId, bool enabled = true) const;
    std::string getNpcIconAssectUrl(std::string_view name) const;
    std::string getNpcHeadPic() const;
    std::string getfirstInvader_head_url(std::string_view id) const;
    std::string getSkillUrl(std::string_view name) const;

    // Templates with "$" for the key.
    std::string skill_assect_url() const;
    std::string gift_assets_url() const;
    // The stored assets_url, unchanged.
    std::string assect_url() const;

    // Replaces the first "$" of a template by the key.
    static std::string fillTemplate(std::string_view templ, std::string_view key);

    std::size_t size() const { return entries_.size(); }

  private:
    std::string assetsUrl() const;
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace dvk
