#include "game/model/DatabaseFill.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

#include "game/model/RecordFormats.h"
#include "game/model/ScannedAttributes.h"

namespace dvk {

namespace {

using Tables = GameDatabaseTables;

// The text of the first attribute of the name; empty when there is none.
std::string_view attributeText(const DatabaseRow& row, std::string_view name) {
    for (const XmlAttribute& attr : row.attributes)
        if (attr.name == name) return attr.value;
    return {};
}

PlainRecord plainRecordOf(const DatabaseRow& row) {
    PlainRecord record;
    for (const XmlAttribute& attr : row.attributes) record.fields.set(attr.name, Value(attr.value));
    return record;
}

template <class T>
T& fillRow(RecordTable<T>& table, const DatabaseRow& row) {
    T& record = table.emplace();
    applyAttributes(record, row.attributes, row.sameNames);
    return record;
}

// A row filed under its `id`.
template <auto Table>
void byId(DatabaseFill& fill, const DatabaseRow& row) {
    auto& table = fill.tables().*Table;
    auto& record = fillRow(table, row);
    table.put(record.id, &record);
}

// The same, and also listed in file order.
template <auto Table, auto List>
void byIdListed(DatabaseFill& fill, const DatabaseRow& row) {
    auto& table = fill.tables().*Table;
    auto& record = fillRow(table, row);
    table.put(record.id, &record);
    (fill.tables().*List).push_back(&record);
}

void item(DatabaseFill& fill, const DatabaseRow& row) {
    auto& table = fill.tables().items_;
    Item& record = fillRow(table, row);
    // Items are found by name too.
    table.put(record.id, &record);
    table.put(record.name, &record);
}

void gift(DatabaseFill& fill, const DatabaseRow& row) {
    auto& table = fill.tables().gifts_;
    PlainRecord& record = table.add(plainRecordOf(row));
    table.put(record.text("itemid"), &record);
}

void shopItem(DatabaseFill& fill, const DatabaseRow& row) {
    Tables& t = fill.tables();
    ShopItem& record = fillRow(t.shopItems_, row);
    t.shopItems_.put(record.id, &record);
    t.shopItems_.put(record.item_id, &record);
    t.shopItemsSingle_.put(record.singleKey(), &record);
}

void tutorialStep(DatabaseFill& fill, const DatabaseRow& row) {
    UserHelpStep step;
    applyAttributes(step, row.attributes, row.sameNames);
    fill.tutorialSteps().emplace_back(std::string(attributeText(row, "id")), std::move(step));
}

void home(DatabaseFill& fill, const DatabaseRow& row) {
    HomeRecord h;
    h.id = attributeText(row, "id");
    h.x = recordformats::integer(attributeText(row, "x"));
    h.y = recordformats::integer(attributeText(row, "y"));
    h.name = attributeText(row, "name");
    h.base_cache_key = attributeText(row, "base_cache_key");
    fill.tables().home_ = std::move(h);
}

void seaMap(DatabaseFill& fill, const DatabaseRow& row) {
    Tables& t = fill.tables();
    t.seaMap_.push_back(&t.seaMapRows_.add(plainRecordOf(row)));
}

void petUpgradeCost(DatabaseFill& fill, const DatabaseRow& row) {
    Tables& t = fill.tables();
    PetUpgradeCost& record = fillRow(t.petUpgradeCosts_, row);
    t.petUpgradeCosts_.put(record.id, &record);
    t.petUpgradeCostIndex_.put(record.id, &record);
}

void pvpWinNumReward(DatabaseFill& fill, const DatabaseRow& row) {
    auto& table = fill.tables().pvpWinNumRewards_;
    PvpWinNumReward& record = fillRow(table, row);
    table.put(record.num, &record);
}

// The element names of the kinds the database reads, with their readers.
const std::unordered_map<std::string_view, DatabaseFill::Reader>& readers() {
    static const std::unordered_map<std::string_view, DatabaseFill::Reader> all = {
        {"Building", byId<&Tables::buildings_>},
        {"Strengthen", byId<&Tables::strengthens_>},
        {"EquipmentQuality", byId<&Tables::equipmentQualities_>},
        {"Equipment", byId<&Tables::equipment_>},
        {"GambleGame", byId<&Tables::gambles_>},
        {"TimeQueue", byId<&Tables::timeQueues_>},
        {"GambleExchange", byId<&Tables::gambleExchanges_>},
        {"ActivityGiftbag", byId<&Tables::activityGiftbags_>},
        {"Tech", byId<&Tables::techs_>},
        {"Item", item},
        {"Gift", gift},
        {"Prop", byId<&Tables::props_>},
        {"Garbage", byId<&Tables::garbages_>},
        {"Pet", byIdListed<&Tables::pets_, &Tables::petList_>},
        {"Product", byId<&Tables::products_>},
        {"BattleMap", byId<&Tables::battleMaps_>},
        {"PvpMap", byIdListed<&Tables::pvpMaps_, &Tables::pvpMapList_>},
        {"Island", byId<&Tables::islands_>},
        {"Level", byId<&Tables::levels_>},
        {"ShopItem", shopItem},
        {"AttackResult", byId<&Tables::attackResults_>},
        {"RewardMultiple", byId<&Tables::rewardMultiples_>},
        {"Gem", byId<&Tables::gems_>},
        {"GemWeight", byId<&Tables::gemWeights_>},
        {"Bonus", byId<&Tables::bonuses_>},
        {"SpeedUp", byId<&Tables::speedUps_>},
        {"TimeQueueSpeedUp", byId<&Tables::timeQueueSpeedUps_>},
        {"TutorialStep", tutorialStep},
        {"Help", byId<&Tables::helps_>},
        {"Skill", byIdListed<&Tables::skills_, &Tables::skillList_>},
        {"CritSkill", byId<&Tables::critSkills_>},
        {"Home", home},
        {"ExtendMap", byId<&Tables::extendMaps_>},
        {"ExtendMapInfo", byId<&Tables::extendMapInfos_>},
        {"seamap", seaMap},
        {"Corps", byId<&Tables::corps_>},
        {"PetUpgrade", byId<&Tables::petUpgrades_>},
        {"PetUpgradeCost", petUpgradeCost},
        {"Raid", byId<&Tables::raids_>},
        {"RaidLevel", byId<&Tables::raidLevels_>},
        {"RaidPet", byId<&Tables::raidPets_>},
        {"PvpWinNumReward", pvpWinNumReward},
        {"PvpReward", byId<&Tables::pvpRewards_>},
        {"LoginReward", byId<&Tables::loginRewards_>},
        {"ActivityLoginReward", byId<&Tables::activityLoginRewards_>},
        {"ActivityLevelReward", byId<&Tables::activityLevelRewards_>},
        {"DailyReward", byId<&Tables::dailyRewards_>},
        {"SwapItem", byId<&Tables::swapItems_>},
        {"VIPGoodyBag", byId<&Tables::vipGoodyBags_>},
        {"HorseRacingReward", byId<&Tables::horseRacingRewards_>},
        {"ZhenFa", byId<&Tables::zhenXings_>},
        {"ZhenFaEffect", byId<&Tables::zhenXingEffects_>},
        {"ZhenFaShengJi", byId<&Tables::zhenFaShengJis_>},
        {"PveWorldMap", byId<&Tables::worldMaps_>},
        {"PetLevel", byId<&Tables::petLevels_>},
        {"Init", byId<&Tables::inits_>},
        {"ZhenFaSkill", byId<&Tables::zhenfaSkills_>},
        {"BuildingUpgrade", byId<&Tables::buildingUpgrades_>},
        {"BuildingMaxNum", byId<&Tables::buildingMaxNums_>},
        {"PvePetLevel", byId<&Tables::pvePetLevels_>},
        {"SmeltEquipment", byId<&Tables::smeltEquipment_>},
        {"TrainingTime", byId<&Tables::trainingTimes_>},
        {"TrainingSlot", byId<&Tables::trainingSlots_>},
    };
    return all;
}

}  // namespace

void DatabaseFill::row(const DatabaseRow& row) {
    ++rows_;
    // Rows of one kind come in runs: the reader of the row before is kept.
    if (!row.sameTag) {
        const auto& all = readers();
        auto it = all.find(row.tag);
        reader_ = it == all.end() ? nullptr : it->second;
    }
    if (reader_) reader_(*this, row);
}

void readDocumentRows(const pugi::xml_document& document, DatabaseRowSink& sink) {
    std::vector<XmlAttribute> attributes;
    std::vector<XmlAttribute> last;
    const char* lastTag = nullptr;
    pugi::xml_node root = document.document_element();
    for (pugi::xml_node group = root.first_child(); group; group = group.next_sibling()) {
        if (group.type() != pugi::node_element || std::strcmp(group.name(), "Group") != 0) continue;
        for (pugi::xml_node element = group.first_child(); element;
             element = element.next_sibling()) {
            if (element.type() != pugi::node_element) continue;
            attributes.clear();
            for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
                attributes.push_back(XmlAttribute{a.name(), a.value()});
            DatabaseRow row{element.name(), attributes, false, false};
            row.sameTag = lastTag && row.tag == lastTag;
            row.sameNames = row.sameTag && attributes.size() == last.size();
            for (std::size_t i = 0; row.sameNames && i < attributes.size(); ++i)
                row.sameNames = attributes[i].name == last[i].name;
            sink.row(row);
            lastTag = element.name();
            std::swap(attributes, last);
        }
    }
}

}  // namespace dvk
