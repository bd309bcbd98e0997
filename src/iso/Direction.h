#pragma once
// The eight facings of the map, named by screen direction, with their grid
// steps and rotations.

#include <array>
#include <string>

namespace dvk::iso {

struct Direction {
    static constexpr const char* NORTH = "N";
    static constexpr const char* NORTH_EAST = "NE";
    static constexpr const char* EAST = "E";
    static constexpr const char* SOUTH_EAST = "SE";
    static constexpr const char* SOUTH = "S";
    static constexpr const char* SOUTH_WEST = "SW";
    static constexpr const char* WEST = "W";
    static constexpr const char* NORTH_WEST = "NW";
    static constexpr const char* NONE = "NONE";
    static const std::array<const char*, 4> FourWayDirections;

    // These throw std::invalid_argument "Invalid direction specified" for
    // anything but the eight facings.
    static std::string getOpposite(const std::string& facing);
    static std::string rotateClockwise(const std::string& facing, bool diagonal = false);
    static std::string rotateCounterClockwise(const std::string& facing, bool diagonal = false);
    // The grid step; 0 for anything but the eight facings.
    static int getXDir(const std::string& facing);
    static int getYDir(const std::string& facing);
};

}  // namespace dvk::iso
