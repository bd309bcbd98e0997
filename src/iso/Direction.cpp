/*
 * Treats the eight facings as a ring, so opposites and rotations are index steps modulo 8, while
 * two parallel tables hold the grid steps. Opposites and rotations look names up through
 * require(), which throws on an unknown one; the grid steps use find() and fall back to 0.
 */
#include "iso/Direction.h"

#include <stdexcept>

namespace dvk::iso {

namespace {

// Clockwise on screen, an eighth of a turn apart.
constexpr std::array<const char*, 8> kRing = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
// Shares its index with kRing and kDy, so the three must keep one order; N at index 0 steps (-1,
// -1), up the screen.
constexpr std::array<int, 8> kDx = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr std::array<int, 8> kDy = {-1, -1, -1, 0, 1, 1, 1, 0};

int find(const std::string& facing) {
    for (int i = 0; i < 8; ++i)
        if (facing == kRing[i]) return i;
    return -1;
}

int require(const std::string& facing) {
    int i = find(facing);
    if (i < 0) throw std::invalid_argument("Invalid direction specified");
    return i;
}

}  // namespace

const std::array<const char*, 4> Direction::FourWayDirections = {"NE", "NW", "SE", "SW"};

std::string Direction::getOpposite(const std::string& facing) {
    return kRing[(require(facing) + 4) % 8];
}

std::string Direction::rotateClockwise(const std::string& facing, bool diagonal) {
    return kRing[(require(facing) + (diagonal ? 1 : 2)) % 8];
}

std::string Direction::rotateCounterClockwise(const std::string& facing, bool diagonal) {
    // Adding 7 or 6 turns back by 1 or 2 without a negative remainder: N at 0 gives (0 + 6) % 8 =
    // 6, which is W.
    return kRing[(require(facing) + (diagonal ? 7 : 6)) % 8];
}

int Direction::getXDir(const std::string& facing) {
    int i = find(facing);
    return i < 0 ? 0 : kDx[i];
}

int Direction::getYDir(const std::string& facing) {
    int i = find(facing);
    return i < 0 ? 0 : kDy[i];
}

}  // namespace dvk::iso
