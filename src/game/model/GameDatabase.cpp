#include "game/model/GameDatabase.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <span>
#include <sstream>

#include "game/model/DatabaseRows.h"
#include "game/model/DatabaseXml.h"
#include "game/model/ScannedAttributes.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// Reads every row of a kind into its table under its `id`; also appends the
// rows, in file order, to `inOrder` when given.
template <class Rows, class T>
void readKind(Rows rows, RecordTable<T>& table, std::vector<const T*>* inOrder = nullptr) {
    table.reserve(rows.size());
    if (inOrder) inOrder->reserve(inOrder->size() + rows.size());
    for (const auto& element : rows) {
        T& row = table.emplace();
        applyAttributes(row, element);
        table.put(row.id, &row);
        if (inOrder) inOrder->push_back(&row);
    }
}

using ScannedRow = DatabaseXmlRows::Row;

// The text of the first attribute of the name; empty when there is none.
std::string_view attributeText(const pugi::xml_node& row, const char* name) {
    return row.attribute(name).value();
}
std::string_view attributeText(ScannedRow row, std::string_view name) {
    for (const XmlAttribute& attr : row)
        if (attr.name == name) return attr.value;
    return {};
}

PlainRecord plainRecordOf(ScannedRow row) {
    PlainRecord record;
    for (const XmlAttribute& attr : row) record.fields.set(attr.name, Value(attr.value));
    return record;
}

PlainRecord plainRecordOf(const pugi::xml_node& element) {
    PlainRecord row;
    for (const auto& attr : element.attributes())
        row.fields.set(attr.name(), Value(std::string_view(attr.value())));
    return row;
}

// Whole-token membership in a comma list: island "1" is not in "11,12".
bool listContains(std::string_view list, std::string_view token) {
    for (const auto& entry : recordformats::splitList(list))
        if (entry == token) return true;
    return false;
}

std::size_t lineOfOffset(std::string_view text, std::ptrdiff_t offset, std::size_t& column) {
    std::size_t line = 1;
    std::size_t lineStart = 0;
    auto end = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())));
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    column = end - lineStart + 1;
    return line;
}

}  // namespace

UserHelpTable& GameDatabase::helpTarget() {
    return userHelps_ ? *userHelps_ : ownHelps_;
}

void GameDatabase::readTutorialStep(std::string_view stepId, UserHelpStep step) {
    std::string helpId =
        stepId.size() > 2 ? std::string(stepId.substr(0, stepId.size() - 2)) : std::string();
    UserHelpTable& helps = helpTarget();
    UserHelp* help = helps.find(helpId);
    if (!help) {
        auto made = std::make_shared<UserHelp>();
        made->id = recordformats::integer(helpId);
        made->isTutorial = true;
        help = &helps.put(helpId, std::move(made));
    }
    help->pushStep(std::move(step));
}

void GameDatabase::init(const pugi::xml_document& document) {
    readRows(DatabaseRows(document));
}

template <class Rows>
void GameDatabase::readRows(const Rows& rows) {
    readKind(rows.of("Building"), buildings_);
    readKind(rows.of("Strengthen"), strengthens_);
    readKind(rows.of("EquipmentQuality"), equipmentQualities_);
    readKind(rows.of("Equipment"), equipment_);
    readKind(rows.of("GambleGame"), gambles_);
    readKind(rows.of("TimeQueue"), timeQueues_);
    readKind(rows.of("GambleExchange"), gambleExchanges_);
    readKind(rows.of("ActivityGiftbag"), activityGiftbags_);
    readKind(rows.of("Tech"), techs_);
    // Items are found by name too.
    items_.reserve(rows.of("Item").size(), 2);
    for (const auto& element : rows.of("Item")) {
        Item& row = items_.emplace();
        applyAttributes(row, element);
        items_.put(row.id, &row);
        items_.put(row.name, &row);
    }
    for (const auto& element : rows.of("Gift")) {
        PlainRecord& row = gifts_.add(plainRecordOf(element));
        gifts_.put(row.text("itemid"), &row);
    }
    readKind(rows.of("Prop"), props_);
    readKind(rows.of("Garbage"), garbages_);
    readKind(rows.of("Pet"), pets_, &petList_);
    readKind(rows.of("Product"), products_);
    readKind(rows.of("BattleMap"), battleMaps_);
    readKind(rows.of("PvpMap"), pvpMaps_, &pvpMapList_);
    readKind(rows.of("Island"), islands_);
    readKind(rows.of("Level"), levels_);
    shopItems_.reserve(rows.of("ShopItem").size(), 2);
    shopItemsSingle_.reserve(rows.of("ShopItem").size());
    for (const auto& element : rows.of("ShopItem")) {
        ShopItem& row = shopItems_.emplace();
        applyAttributes(row, element);
        shopItems_.put(row.id, &row);
        shopItems_.put(row.item_id, &row);
        shopItemsSingle_.put(row.singleKey(), &row);
    }
    readKind(rows.of("AttackResult"), attackResults_);
    readKind(rows.of("RewardMultiple"), rewardMultiples_);
    readKind(rows.of("Gem"), gems_);
    readKind(rows.of("GemWeight"), gemWeights_);
    readKind(rows.of("Bonus"), bonuses_);
    readKind(rows.of("SpeedUp"), speedUps_);
    readKind(rows.of("TimeQueueSpeedUp"), timeQueueSpeedUps_);
    for (const auto& element : rows.of("TutorialStep")) {
        UserHelpStep step;
        applyAttributes(step, element);
        readTutorialStep(attributeText(element, "id"), std::move(step));
    }
    readKind(rows.of("Help"), helps_);
    readKind(rows.of("Skill"), skills_, &skillList_);
    readKind(rows.of("CritSkill"), critSkills_);
    for (const auto& element : rows.of("Home")) {
        HomeRecord h;
        h.id = attributeText(element, "id");
        h.x = recordformats::integer(attributeText(element, "x"));
        h.y = recordformats::integer(attributeText(element, "y"));
        h.name = attributeText(element, "name");
        h.base_cache_key = attributeText(element, "base_cache_key");
        home_ = std::move(h);
    }
    readKind(rows.of("ExtendMap"), extendMaps_);
    readKind(rows.of("ExtendMapInfo"), extendMapInfos_);
    for (const auto& element : rows.of("seamap"))
        seaMap_.push_back(&seaMapRows_.add(plainRecordOf(element)));
    readKind(rows.of("Corps"), corps_);
    readKind(rows.of("PetUpgrade"), petUpgrades_);
    std::vector<const PetUpgradeCost*> costs;
    readKind(rows.of("PetUpgradeCost"), petUpgradeCosts_, &costs);
    petUpgradeCostIndex_.reserve(costs.size());
    for (const PetUpgradeCost* cost : costs) petUpgradeCostIndex_.put(cost->id, cost);
    readKind(rows.of("Raid"), raids_);
    readKind(rows.of("RaidLevel"), raidLevels_);
    readKind(rows.of("RaidPet"), raidPets_);
    pvpWinNumRewards_.reserve(rows.of("PvpWinNumReward").size());
    for (const auto& element : rows.of("PvpWinNumReward")) {
        PvpWinNumReward& row = pvpWinNumRewards_.emplace();
        applyAttributes(row, element);
        pvpWinNumRewards_.put(row.num, &row);
    }
    readKind(rows.of("PvpReward"), pvpRewards_);
    readKind(rows.of("LoginReward"), loginRewards_);
    readKind(rows.of("ActivityLoginReward"), activityLoginRewards_);
    readKind(rows.of("ActivityLevelReward"), activityLevelRewards_);
    readKind(rows.of("DailyReward"), dailyRewards_);
    readKind(rows.of("SwapItem"), swapItems_);
    readKind(rows.of("VIPGoodyBag"), vipGoodyBags_);
    readKind(rows.of("HorseRacingReward"), horseRacingRewards_);
    readKind(rows.of("ZhenFa"), zhenXings_);
    readKind(rows.of("ZhenFaEffect"), zhenXingEffects_);
    readKind(rows.of("ZhenFaShengJi"), zhenFaShengJis_);
    readKind(rows.of("PveWorldMap"), worldMaps_);
    readKind(rows.of("PetLevel"), petLevels_);
    readKind(rows.of("Init"), inits_);
    readKind(rows.of("ZhenFaSkill"), zhenfaSkills_);
    readKind(rows.of("BuildingUpgrade"), buildingUpgrades_);
    readKind(rows.of("BuildingMaxNum"), buildingMaxNums_);
    readKind(rows.of("PvePetLevel"), pvePetLevels_);
    readKind(rows.of("SmeltEquipment"), smeltEquipment_);
    readKind(rows.of("TrainingTime"), trainingTimes_);
    readKind(rows.of("TrainingSlot"), trainingSlots_);
    rowsRead_ = rows.total();
}

std::string GameDatabase::describeParseError(std::string_view fileName, std::string_view text,
                                             const pugi::xml_parse_result& result) {
    return describeErrorAt(fileName, text, result.description(),
                           static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)));
}

std::string GameDatabase::describeErrorAt(std::string_view fileName, std::string_view text,
                                          std::string_view what, std::size_t offset) {
    std::size_t column = 0;
    std::size_t line = lineOfOffset(text, static_cast<std::ptrdiff_t>(offset), column);
    std::ostringstream out;
    out << "Game database " << fileName << " is not well-formed: " << what << " at offset "
        << offset << " (line " << line << ", column " << column << ")";
    return out.str();
}

GameDatabase::LoadResult GameDatabase::loadFromText(std::string_view text,
                                                    std::string_view fileName) {
    DatabaseXml xml;
    switch (xml.read(text)) {
        case DatabaseXml::Outcome::Read:
            readRows(DatabaseXmlRows(xml));
            return {true, {}};
        case DatabaseXml::Outcome::Malformed: {
            LoadResult r{false, describeErrorAt(fileName, text, xml.error(), xml.errorOffset())};
            log::error(r.error);
            return r;
        }
        case DatabaseXml::Outcome::Unsupported:
            break;
    }
    return loadWithParser(text, fileName);
}

GameDatabase::LoadResult GameDatabase::loadWithParser(std::string_view text,
                                                      std::string_view fileName) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        LoadResult r{false, describeParseError(fileName, text, parsed)};
        log::error(r.error);
        return r;
    }
    if (!document.document_element()) {
        LoadResult r{false, "Game database " + std::string(fileName) + " has no root element"};
        log::error(r.error);
        return r;
    }
    init(document);
    return {true, {}};
}

GameDatabase::LoadResult GameDatabase::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LoadResult r{false, "Game database " + path + " cannot be read"};
        log::error(r.error);
        return r;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return loadFromText(text, path);
}

// ---- scans ----

const Strengthen* GameDatabase::getStrengthenByCount(std::int32_t count) const {
    for (const auto& [key, row] : strengthens_)
        if (row->count >= count) return row;
    return nullptr;
}

std::vector<const ActivityGiftbag*> GameDatabase::getActivityGiftbagAll() const {
    std::vector<const ActivityGiftbag*> out;
    for (const auto& [key, row] : activityGiftbags_) out.push_back(row);
    return out;
}

std::vector<const Pet*> GameDatabase::getPetByCorpsId(std::string_view corpsId) const {
    std::vector<const Pet*> out;
    for (const auto& [key, pet] : pets_)
        if (std::to_string(pet->corps_id) == corpsId && getItemByItemIdInShopitem(pet->id))
            out.push_back(pet);
    return out;
}

const ShopItem* GameDatabase::getItemByItemIdInShopitem(std::string_view itemId) const {
    for (const auto& [key, offer] : shopItems_)
        if (std::to_string(offer->item_id) == itemId) return offer;
    return nullptr;
}

const Product* GameDatabase::getProductByMapId(std::string_view mapItemId) const {
    for (const auto& [key, product] : products_)
        if (product->map_item_id == mapItemId) return product;
    return nullptr;
}

const Island* GameDatabase::getIslandpByMaId(std::string_view battleMapId) const {
    for (const auto& [key, island] : islands_)
        if (listContains(island->mapids(), battleMapId)) return island;
    return nullptr;
}

const Gem* GameDatabase::getUserGem(std::string_view ore) const {
    for (const auto& [key, gem] : gems_)
        if (gem->gem0 == ore) return gem;
    return nullptr;
}

RecordIndex<TimeQueueSpeedUp> GameDatabase::getTimeQueueSpeedUp(std::int32_t type) const {
    RecordIndex<TimeQueueSpeedUp> out;
    for (const auto& [key, row] : timeQueueSpeedUps_)
        if (row->type == type) out.put(key, row);
    return out;
}

const Raid* GameDatabase::checkInRaid(std::string_view itemId) const {
    for (const auto& [key, raid] : raids_)
        if (std::to_string(raid->itemid) == itemId) return raid;
    return nullptr;
}

const PveWorldMap* GameDatabase::getPveWorldMapById(std::int32_t id) const {
    if (const PveWorldMap* map = worldMaps_.find(id)) return map;
    return worldMaps_.last();
}

const PveWorldMap* GameDatabase::getPveWorldMapByName(std::string_view name) const {
    for (const auto& [key, map] : worldMaps_)
        if (map->name == name) return map;
    return worldMaps_.last();
}

const PveWorldMap* GameDatabase::getPveWorldMapByIslandId(std::string_view islandId) const {
    for (const auto& [key, map] : worldMaps_)
        if (listContains(map->island_ids, islandId)) return map;
    return nullptr;
}

std::vector<const Init*> GameDatabase::getWallRoadInInit() const {
    std::vector<const Init*> out;
    for (const auto& [key, row] : inits_)
        if (row->type == "road" || row->type == "wall") out.push_back(row);
    return out;
}

std::int32_t GameDatabase::getMaxSmeltQuality() const {
    std::int32_t highest = 0;
    bool any = false;
    for (const auto& [key, row] : smeltEquipment_) {
        highest = any ? std::max(highest, row->id) : row->id;
        any = true;
    }
    return highest;
}

std::optional<std::string> GameDatabase::getBossidFromBattleMapIndex(std::int64_t id) const {
    // Campaign stretches are short; the walk stops at the first gap.
    for (std::int64_t current = id;; ++current) {
        const PVEBattleMap* map = battleMaps_.find(current);
        if (!map) return std::nullopt;
        if (!map->boss_id.empty() && map->boss_id != "0") return map->boss_id;
    }
}

const AbstractNamedGameObject* GameDatabase::getXmlDefineById(const RecordKey& id,
                                                              std::string_view kind) const {
    if (kind == ShopItem::BUILDING) return getBuildingById(id);
    if (kind == ShopItem::PET) return getPetById(id);
    if (kind == ShopItem::ITEM) return getItemById(id);
    if (kind == ShopItem::SKILL) return getSkillById(id);
    if (kind == ShopItem::PROP) return getPropById(id);
    return nullptr;
}

const AbstractNamedGameObject* GameDatabase::getObjectById(const RecordKey& id) const {
    if (const auto* b = getBuildingById(id)) return b;
    if (const auto* p = getPetById(id)) return p;
    if (const auto* p = getPropById(id)) return p;
    if (const auto* g = getGarbageById(id)) return g;
    if (const auto* i = getItemById(id)) return i;
    return nullptr;
}

const AbstractNamedGameObject* GameDatabase::findObjectByShopItem(const ShopItem& offer) const {
    RecordKey id(offer.item_id);
    if (const auto* r = getBuildingById(id)) return r;
    if (const auto* r = getPropById(id)) return r;
    if (const auto* r = getPetById(id)) return r;
    if (const auto* r = getProductById(id)) return r;
    if (const auto* r = getItemById(id)) return r;
    if (const auto* r = getSkillById(id)) return r;
    static const Building standBy = [] {
        Building b;
        b.name = "default";
        b.base_cache_key = "House";
        return b;
    }();
    return &standBy;
}

}  // namespace dvk
