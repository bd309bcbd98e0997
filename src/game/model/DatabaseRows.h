#pragma once
// The rows of a database document grouped by kind: the element children of
// the root's Group children, in document order within each kind. Rows of
// kinds the database does not read are counted, not kept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "game/model/DatabaseXml.h"

namespace dvk {

// The element names of the record kinds the database reads.
inline constexpr std::array<std::string_view, 63> kDatabaseKinds = {
    "Building",
    "Strengthen",
    "EquipmentQuality",
    "Equipment",
    "GambleGame",
    "TimeQueue",
    "GambleExchange",
    "ActivityGiftbag",
    "Tech",
    "Item",
    "Gift",
    "Prop",
    "Garbage",
    "Pet",
    "Product",
    "BattleMap",
    "PvpMap",
    "Island",
    "Level",
    "ShopItem",
    "AttackResult",
    "RewardMultiple",
    "Gem",
    "GemWeight",
    "Bonus",
    "SpeedUp",
    "TimeQueueSpeedUp",
    "TutorialStep",
    "Help",
    "Skill",
    "CritSkill",
    "Home",
    "ExtendMap",
    "ExtendMapInfo",
    "seamap",
    "Corps",
    "PetUpgrade",
    "PetUpgradeCost",
    "Raid",
    "RaidLevel",
    "RaidPet",
    "PvpWinNumReward",
    "PvpReward",
    "LoginReward",
    "ActivityLoginReward",
    "ActivityLevelReward",
    "DailyReward",
    "SwapItem",
    "VIPGoodyBag",
    "HorseRacingReward",
    "ZhenFa",
    "ZhenFaEffect",
    "ZhenFaShengJi",
    "PveWorldMap",
    "PetLevel",
    "Init",
    "ZhenFaSkill",
    "BuildingUpgrade",
    "BuildingMaxNum",
    "PvePetLevel",
    "SmeltEquipment",
    "TrainingTime",
    "TrainingSlot",
};

// A kind by element name, found while compiling: a name that is not listed
// above does not compile.
struct DatabaseKind {
    template <std::size_t N>
    consteval DatabaseKind(const char (&name)[N]) : slot(slotOf(std::string_view(name, N - 1))) {}
    std::size_t slot;

private:
    static consteval std::size_t slotOf(std::string_view name) {
        for (std::size_t i = 0; i < kDatabaseKinds.size(); ++i)
            if (kDatabaseKinds[i] == name) return i;
        throw "not a database kind";
    }
};

class DatabaseRows {
public:
    explicit DatabaseRows(const pugi::xml_document& document);

    // The rows of a kind, in document order.
    std::span<const pugi::xml_node> of(DatabaseKind kind) const {
        return {rows_.data() + start_[kind.slot], rows_.data() + start_[kind.slot + 1]};
    }
    // Every row, of any kind.
    std::size_t total() const { return total_; }

private:
    std::vector<pugi::xml_node> rows_;  // kind after kind
    std::array<std::uint32_t, kDatabaseKinds.size() + 1> start_{};
    std::size_t total_ = 0;
};

// The rows of a database text read by DatabaseXml, grouped the same way; a
// row is its attributes.
class DatabaseXmlRows {
public:
    using Row = std::span<const XmlAttribute>;
    explicit DatabaseXmlRows(const DatabaseXml& xml);

    std::span<const Row> of(DatabaseKind kind) const {
        return {rows_.data() + start_[kind.slot], rows_.data() + start_[kind.slot + 1]};
    }
    std::size_t total() const { return total_; }

private:
    std::vector<Row> rows_;  // kind after kind
    std::array<std::uint32_t, kDatabaseKinds.size() + 1> start_{};
    std::size_t total_ = 0;
};

}  // namespace dvk
