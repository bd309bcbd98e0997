#pragma once
// The model behind a static map entity: what the map needs to place and skin
// an owned object.

#include <cstdint>
#include <string>

namespace dvk {

class IPlayerAsset {
public:
    virtual ~IPlayerAsset() = default;
    virtual std::int32_t id() const = 0;
    virtual std::string base_cache_key() const = 0;
    virtual const std::string& direction() const = 0;
    virtual std::int32_t gridX() const = 0;
    virtual std::int32_t gridY() const = 0;
    virtual std::int32_t iso_x() const = 0;
    virtual std::int32_t iso_y() const = 0;
    virtual std::int32_t level() const = 0;
    virtual std::int32_t dataid() const = 0;
    virtual const std::string& itemid() const = 0;
};

}  // namespace dvk
