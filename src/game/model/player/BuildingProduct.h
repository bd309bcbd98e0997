#pragma once
// What a building produces: a Product record, or for an academy the
// PetUpgradeCost record of one pet upgrade. Both give a duration.

#include <cstdint>
#include <string>

namespace dvk {

struct Product;
struct PetUpgradeCost;

struct BuildingProduct {
    const Product* product = nullptr;
    const PetUpgradeCost* upgradeCost = nullptr;

    explicit operator bool() const { return product || upgradeCost; }
    std::int32_t secondToOutput() const;
    double durationMs() const { return static_cast<double>(secondToOutput()) * 1000; }
    // The Product's type and map item id; empty for an upgrade.
    std::string type() const;
    std::string mapItemId() const;
};

}  // namespace dvk
