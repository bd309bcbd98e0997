#pragma once
// The base of records that stand on the home map: the footprint in tiles and
// the facings the object may take.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/AbstractNamedGameObject.h"

namespace dvk {

struct AbstractStaticMapObject : AbstractNamedGameObject {
    static constexpr const char* kClassName = "AbstractStaticMapObject";

    std::string grid;  // width and length joined by "_"
    std::int32_t iso_width = 0;
    std::int32_t iso_length = 0;
    std::int32_t max_ownable = 0;

    // Splits the footprint into iso_width and iso_length.
    void setGrid(std::string value);
    // Keeps the raw list and sets the flag of each listed facing.
    void setAngles(std::string value);
    const std::string& angles() const { return angles_; }

    bool hasAngleNE() const { return ne_; }
    bool hasAngleNW() const { return nw_; }
    bool hasAngleSE() const { return se_; }
    bool hasAngleSW() const { return sw_; }
    // The listed facings in the order written.
    std::vector<std::string> availableDirections() const;

    const char* className() const override { return kClassName; }
    static const FieldTable<AbstractStaticMapObject>& fields();

  private:
    std::string angles_;
    bool ne_ = false;
    bool nw_ = false;
    bool se_ = false;
    bool sw_ = false;
};

}  // namespace dvk
