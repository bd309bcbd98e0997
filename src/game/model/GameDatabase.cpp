/*
 * Loads the database XML into the record tables and answers the searches that need more than one
 * key lookup. load() reads the whole file into memory, loadFromText() tries the one-pass reader,
 * and loadWithParser() takes over when that reader reports the text as unsupported. Both ways
 * collect rows in a DatabaseFill and meet in finishFill(), which files them and then groups the
 * tutorial steps into helps. Failures are logged and returned in a LoadResult. The searches walk
 * one table in key order or try several tables in a fixed order.
 */
#include "game/model/GameDatabase.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <span>
#include <sstream>

#include "game/model/DatabaseFill.h"
#include "game/model/DatabaseXml.h"
#include "runtime/Log.h"
#include "runtime/XmlDepth.h"

namespace dvk {

namespace {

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

// The table is chosen anew at each call, so setUserHelps() must come before the load: helps
// already filed in the own table are not carried over.
UserHelpTable& GameDatabase::helpTarget() {
    return userHelps_ ? *userHelps_ : ownHelps_;
}

// The step id without its last two characters is the help id, so steps "1201" and "1202" both go
// to help "12". The first of them creates the help. An id of two characters or fewer gives an
// empty help id.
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
    DatabaseFill fill(tables_);
    readDocumentRows(document, fill);
    finishFill(fill);
}

void GameDatabase::finishFill(DatabaseFill& fill) {
    fill.finish();
    for (auto& [stepId, step] : fill.tutorialSteps()) readTutorialStep(stepId, std::move(step));
    // Set only here, so a refused text keeps the count of the load before it.
    rowsRead_ = fill.rows();
}

std::string GameDatabase::describeParseError(std::string_view fileName, std::string_view text,
                                             const pugi::xml_parse_result& result) {
    // A negative offset becomes 0 first; cast as it is to an unsigned type, -1 would be printed as
    // a huge number.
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
    // The rows are taken while read and filed only once the text is whole:
    // a text refused half-way leaves the tables as they were.
    // Room for an attribute every 16 bytes: the sample has one every 20.
    DatabaseFill fill(tables_, text.size() / 16);
    DatabaseXml::Outcome outcome = xml.read(text, fill);
    if (outcome == DatabaseXml::Outcome::Read) finishFill(fill);
    switch (outcome) {
        case DatabaseXml::Outcome::Read:
            return {true, {}};
        case DatabaseXml::Outcome::Malformed: {
            LoadResult r{false, describeErrorAt(fileName, text, xml.error(), xml.errorOffset())};
            log::error(r.error);
            return r;
        }
        // Nothing has been filed at this point; the general parser starts over from the whole text
        // with a fill of its own.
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
    // Tested before init(), so a document nested too deep is refused with the tables untouched.
    if (!xmlDepthWithin(document)) {
        LoadResult r{false, "Game database " + std::string(fileName) + " is nested deeper than " +
                                std::to_string(kMaxXmlDepth) + " levels"};
        log::error(r.error);
        return r;
    }
    if (!document.document_element()) {
        LoadResult r{false, "Game database " + std::string(fileName) + " has no root element"};
        log::error(r.error);
        return r;
    }
    init(document);
    // Works on the filed tables, hence after init(). The count it returns is dropped: faulty rows
    // are logged but do not fail the load.
    checkFormationRows();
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
    // The first hit in key order wins, which is the smallest fitting count only if counts rise
    // with the keys. With counts 10, 20 and 30, asking for 15 gives the row of 20, and asking for
    // 31 gives nullptr.
    for (const auto& [key, row] : tables_.strengthens_)
        if (row->count >= count) return row;
    return nullptr;
}

std::vector<const ActivityGiftbag*> GameDatabase::getActivityGiftbagAll() const {
    std::vector<const ActivityGiftbag*> out;
    for (const auto& [key, row] : tables_.activityGiftbags_) out.push_back(row);
    return out;
}

std::vector<const Pet*> GameDatabase::getPetByCorpsId(std::string_view corpsId) const {
    std::vector<const Pet*> out;
    // The corps test comes first, so the walk over the shop runs only for pets of this corps. Ids
    // are compared as decimal text: "07" does not match corps 7.
    for (const auto& [key, pet] : tables_.pets_)
        if (std::to_string(pet->corps_id) == corpsId && getItemByItemIdInShopitem(pet->id))
            out.push_back(pet);
    return out;
}

const ShopItem* GameDatabase::getItemByItemIdInShopitem(std::string_view itemId) const {
    for (const auto& [key, offer] : tables_.shopItems_)
        if (std::to_string(offer->item_id) == itemId) return offer;
    return nullptr;
}

const Product* GameDatabase::getProductByMapId(std::string_view mapItemId) const {
    for (const auto& [key, product] : tables_.products_)
        if (product->map_item_id == mapItemId) return product;
    return nullptr;
}

const Island* GameDatabase::getIslandpByMaId(std::string_view battleMapId) const {
    for (const auto& [key, island] : tables_.islands_)
        if (listContains(island->mapids(), battleMapId)) return island;
    return nullptr;
}

const Gem* GameDatabase::getUserGem(std::string_view ore) const {
    for (const auto& [key, gem] : tables_.gems_)
        if (gem->gem0 == ore) return gem;
    return nullptr;
}

RecordIndex<TimeQueueSpeedUp> GameDatabase::getTimeQueueSpeedUp(std::int32_t type) const {
    RecordIndex<TimeQueueSpeedUp> out;
    for (const auto& [key, row] : tables_.timeQueueSpeedUps_)
        if (row->type == type) out.put(key, row);
    return out;
}

const Raid* GameDatabase::checkInRaid(std::string_view itemId) const {
    for (const auto& [key, raid] : tables_.raids_)
        if (std::to_string(raid->itemid) == itemId) return raid;
    return nullptr;
}

const PveWorldMap* GameDatabase::getPveWorldMapById(std::int32_t id) const {
    if (const PveWorldMap* map = tables_.worldMaps_.find(id)) return map;
    return tables_.worldMaps_.last();
}

// An unknown name gets the last row, as an unknown id does; of the three world map searches, only
// the one by island answers nullptr for a miss in a filled table.
const PveWorldMap* GameDatabase::getPveWorldMapByName(std::string_view name) const {
    for (const auto& [key, map] : tables_.worldMaps_)
        if (map->name == name) return map;
    return tables_.worldMaps_.last();
}

const PveWorldMap* GameDatabase::getPveWorldMapByIslandId(std::string_view islandId) const {
    for (const auto& [key, map] : tables_.worldMaps_)
        if (listContains(map->island_ids, islandId)) return map;
    return nullptr;
}

std::vector<const Init*> GameDatabase::getWallRoadInInit() const {
    std::vector<const Init*> out;
    for (const auto& [key, row] : tables_.inits_)
        if (row->type == "road" || row->type == "wall") out.push_back(row);
    return out;
}

std::int32_t GameDatabase::getMaxSmeltQuality() const {
    std::int32_t highest = 0;
    bool any = false;
    for (const auto& [key, row] : tables_.smeltEquipment_) {
        // `any` lets the first row replace the starting 0, so ids -5 and -2 give -2 and not 0. An
        // empty table gives 0.
        highest = any ? std::max(highest, row->id) : row->id;
        any = true;
    }
    return highest;
}

std::optional<std::string> GameDatabase::getBossidFromBattleMapIndex(std::int64_t id) const {
    // Campaign stretches are short; the walk stops at the first gap.
    for (std::int64_t current = id;; ++current) {
        const PVEBattleMap* map = tables_.battleMaps_.find(current);
        if (!map) return std::nullopt;
        // An empty boss id and "0" both count as no boss, and the walk goes on. With maps 101
        // ("0"), 102 (empty) and 103 ("57"), starting at 101 gives "57"; if 102 were missing, the
        // result would be nothing.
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

// The order decides when tables share an id: a pet comes before a prop here, while
// findObjectByShopItem() tries props before pets, so the two can answer differently for one id.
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
    // Built on the first miss and shared by later ones, so the pointer stays valid after the
    // return. A caller never gets nullptr and can tell a miss by the name "default".
    static const Building standBy = [] {
        Building b;
        b.name = "default";
        b.base_cache_key = "House";
        return b;
    }();
    return &standBy;
}

}  // namespace dvk
