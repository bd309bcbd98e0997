/*
 * Takes database rows as they are read and files them as records into the tables of a
 * GameDatabaseTables. rows() finds the kind of a run by its tag and holds copies of the attribute
 * views; finish() groups the held rows by kind and gives each group to its reader, which fills the
 * records and puts them under their keys. The views point into the text being read, so that text,
 * with any decoded values, must live until finish() has returned. readDocumentRows() feeds the
 * same sink interface from a parsed pugixml document.
 */
#include "game/model/DatabaseFill.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "game/model/RecordFormats.h"
#include "game/model/ScannedAttributes.h"

namespace dvk {

namespace {

using Tables = GameDatabaseTables;

// The text of the first attribute of the name; empty when there is none.
std::string_view attributeText(const DatabaseRow& row, std::string_view name) {
    for (const XmlAttribute& attr : row.attributes)
        if (attr.name == name) return attr.value;
    // An attribute that is present but empty gives the same result, so callers cannot tell the two
    // apart.
    return {};
}

// Sets every attribute under its own name, in row order, with no field table to select or convert
// them.
PlainRecord plainRecordOf(const DatabaseRow& row) {
    PlainRecord record;
    for (const XmlAttribute& attr : row.attributes) record.fields.set(attr.name, Value(attr.value));
    return record;
}

using Run = std::span<const DatabaseRow>;

// Makes and fills a record of the table for each row of the run, handing
// each to `file`; the table is made big enough for the run at once.
template <class T, class File>
void fillRun(RecordTable<T>& table, Run run, std::size_t keysPerRow, File file) {
    table.reserve(run.size(), keysPerRow);
    for (const DatabaseRow& row : run) {
        T& record = table.emplace();
        // The record must be filled before `file` runs, because the keys it is put under are read
        // from its fields.
        applyAttributes(record, row.attributes, row.knownNames);
        file(record);
    }
}

// Rows filed under their `id`.
template <auto Table>
void byId(DatabaseFill& fill, Run run) {
    auto& table = fill.tables().*Table;
    // The index is given the record's address, not a copy, so a record must stay where emplace()
    // made it.
    fillRun(table, run, 1, [&](auto& record) { table.put(record.id, &record); });
}

// The same, and also listed in file order.
template <auto Table, auto List>
void byIdListed(DatabaseFill& fill, Run run) {
    auto& table = fill.tables().*Table;
    auto& list = fill.tables().*List;
    // Adds to the present size, so entries already in the list are counted in the room taken.
    list.reserve(list.size() + run.size());
    fillRun(table, run, 1, [&](auto& record) {
        table.put(record.id, &record);
        list.push_back(&record);
    });
}

void item(DatabaseFill& fill, Run run) {
    auto& table = fill.tables().items_;
    // Items are found by name too.
    fillRun(table, run, 2, [&](Item& record) {
        table.put(record.id, &record);
        table.put(record.name, &record);
    });
}

void gift(DatabaseFill& fill, Run run) {
    auto& table = fill.tables().gifts_;
    for (const DatabaseRow& row : run) {
        // Gifts are plain records without typed members, so the key is looked up by name in the
        // record just added.
        PlainRecord& record = table.add(plainRecordOf(row));
        table.put(record.text("itemid"), &record);
    }
}

void shopItem(DatabaseFill& fill, Run run) {
    Tables& t = fill.tables();
    // This second index is separate from the table's own, so fillRun() does not make room for it.
    t.shopItemsSingle_.reserve(run.size());
    // Two keys per row: each item is put under its own id and under the id of the item it sells.
    fillRun(t.shopItems_, run, 2, [&](ShopItem& record) {
        t.shopItems_.put(record.id, &record);
        t.shopItems_.put(record.item_id, &record);
        t.shopItemsSingle_.put(record.singleKey(), &record);
    });
}

void tutorialStep(DatabaseFill& fill, Run run) {
    for (const DatabaseRow& row : run) {
        UserHelpStep step;
        applyAttributes(step, row.attributes, row.knownNames);
        // The step id is copied into a string of its own, so the pair does not depend on the text
        // that was read.
        fill.tutorialSteps().emplace_back(std::string(attributeText(row, "id")), std::move(step));
    }
}

void home(DatabaseFill& fill, Run run) {
    for (const DatabaseRow& row : run) {
        // There is one home_ slot: with several rows the last one wins. Starting from a fresh
        // record keeps values of an earlier row from showing through where an attribute is absent.
        HomeRecord h;
        h.id = attributeText(row, "id");
        h.x = recordformats::integer(attributeText(row, "x"));
        h.y = recordformats::integer(attributeText(row, "y"));
        h.name = attributeText(row, "name");
        h.base_cache_key = attributeText(row, "base_cache_key");
        fill.tables().home_ = std::move(h);
    }
}

void seaMap(DatabaseFill& fill, Run run) {
    Tables& t = fill.tables();
    // These rows get no key; the list keeps their order and points at the records held in
    // seaMapRows_.
    for (const DatabaseRow& row : run) t.seaMap_.push_back(&t.seaMapRows_.add(plainRecordOf(row)));
}

void petUpgradeCost(DatabaseFill& fill, Run run) {
    Tables& t = fill.tables();
    t.petUpgradeCostIndex_.reserve(run.size());
    fillRun(t.petUpgradeCosts_, run, 1, [&](PetUpgradeCost& record) {
        t.petUpgradeCosts_.put(record.id, &record);
        // The same record goes under the same id in a second index, which needs its own reserve
        // above.
        t.petUpgradeCostIndex_.put(record.id, &record);
    });
}

void pvpWinNumReward(DatabaseFill& fill, Run run) {
    auto& table = fill.tables().pvpWinNumRewards_;
    // Keyed by `num` and not by `id`, which is why byId() does not serve here.
    fillRun(table, run, 1, [&](PvpWinNumReward& record) { table.put(record.num, &record); });
}

// The element names of the kinds the database reads, with their readers.
struct KindReader {
    std::string_view tag;
    DatabaseFill::Reader read;
};

// In the order the kinds are filed.
const std::vector<KindReader>& readers() {
    // An entry's position is the kind number kept in Held, and rows() stores pointers to the
    // entries, so the vector must not change once built. Moving an entry changes when its kind is
    // filed.
    static const std::vector<KindReader> all = {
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

DatabaseFill::DatabaseFill(GameDatabaseTables& tables, std::size_t expectedAttributes)
    : tables_(tables) {
    attributes_.reserve(expectedAttributes);
    // With 8000 attributes expected, room is made for 1000 rows; a wrong guess only costs growth
    // or spare room.
    held_.reserve(expectedAttributes / 8);  // most rows hold several attributes
}

// Files nothing: rows still held when finish() was not called are dropped.
DatabaseFill::~DatabaseFill() = default;

void DatabaseFill::rows(std::span<const DatabaseRow> run) {
    // front() below needs at least one row.
    if (run.empty()) return;
    // Counted before the kind is known, so that rows of unread kinds are included.
    rows_ += run.size();
    // A run is of one kind, and runs of one kind follow each other: the
    // kind of the run before is kept.
    if (!run.front().sameTag) {
        // Each kind's reader under its tag, in the index that files rows.
        static const RecordSlots kinds = [] {
            RecordSlots m;
            for (const KindReader& reader : readers()) m.put(reader.tag, &reader);
            return m;
        }();
        const auto* reader = static_cast<const KindReader*>(kinds.find(run.front().tag));
        // The pointer's distance from the start of the list is the kind number. A tag without a
        // reader gives kUnread, which also holds for the following runs that carry on the same
        // tag.
        kind_ = reader ? static_cast<std::uint16_t>(reader - readers().data()) : kUnread;
    }
    if (kind_ == kUnread) return;
    for (const DatabaseRow& row : run) {
        // `first` is an index and not a pointer, because attributes_ may move as it grows. It must
        // be taken before the row's attributes are appended below.
        held_.push_back(Held{static_cast<std::uint32_t>(attributes_.size()),
                             static_cast<std::uint32_t>(row.attributes.size()), row.knownNames,
                             kind_, row.sameNames});
        attributes_.insert(attributes_.end(), row.attributes.begin(), row.attributes.end());
    }
}

void DatabaseFill::finish() {
    // The rows laid out kind after kind by counting, document order kept
    // within a kind.
    const auto& all = readers();
    std::vector<std::uint32_t> start(all.size() + 1, 0);
    // Counts go one place to the right, so that the running sum turns them into starts. With 2, 0
    // and 3 rows of three kinds, `start` is 0, 2, 0, 3 here and 0, 2, 2, 5 after the sum.
    for (const Held& h : held_) ++start[h.kind + 1];
    for (std::size_t k = 0; k < all.size(); ++k) start[k + 1] += start[k];
    // `next` moves on as rows are placed, while `start` must keep the bounds for the reading loop.
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    std::vector<DatabaseRow> byKind(held_.size());
    // attributes_ no longer grows here, so spans into it hold. knownNames stays right after the
    // regrouping: a row that followed another tag has 0, and the others still follow the same row
    // as before.
    for (const Held& h : held_)
        byKind[next[h.kind]++] = DatabaseRow{all[h.kind].tag,
                                             {attributes_.data() + h.first, h.count},
                                             true,
                                             h.sameNames,
                                             h.knownNames};
    for (std::size_t k = 0; k < all.size(); ++k) {
        // Equal bounds mean no rows: in the example above the second kind has 2 and 2 and its
        // reader is not called.
        if (start[k] == start[k + 1]) continue;
        all[k].read(
            *this, std::span<const DatabaseRow>(byKind).subspan(start[k], start[k + 1] - start[k]));
    }
    // Only now, since the readers look at the attributes through spans into attributes_.
    held_.clear();
    attributes_.clear();
}

// The sink must take what it needs during the call, as the attribute span points into a buffer
// that is used again for later rows.
void readDocumentRows(const pugi::xml_document& document, DatabaseRowSink& sink) {
    std::vector<XmlAttribute> attributes;
    std::vector<XmlAttribute> last;
    const char* lastTag = nullptr;
    pugi::xml_node root = document.document_element();
    // An empty document has a null root, whose child loop ends at once.
    for (pugi::xml_node group = root.first_child(); group; group = group.next_sibling()) {
        if (group.type() != pugi::node_element || std::strcmp(group.name(), "Group") != 0) continue;
        for (pugi::xml_node element = group.first_child(); element;
             element = element.next_sibling()) {
            if (element.type() != pugi::node_element) continue;
            attributes.clear();
            for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
                attributes.push_back(XmlAttribute{a.name(), a.value()});
            DatabaseRow row{element.name(), attributes, false, false};
            // Compares the text of the tags. The last tag is kept across Group elements, so a run
            // may go on from one Group into the next.
            row.sameTag = lastTag && row.tag == lastTag;
            if (row.sameTag)
                while (row.knownNames < std::min(attributes.size(), last.size()) &&
                       attributes[row.knownNames].name == last[row.knownNames].name)
                    ++row.knownNames;
            // After a row with id, name, cost, a row with id, name, level has knownNames 2 and
            // differing names. A row with just id, name also has 2, but the sizes differ, so
            // sameNames is false.
            row.sameNames = row.sameTag && attributes.size() == last.size() &&
                            row.knownNames == attributes.size();
            sink.rows({&row, 1});
            lastTag = element.name();
            // The row just sent becomes the one to compare with, and the older buffer is reused
            // without a new allocation.
            std::swap(attributes, last);
        }
    }
}

}  // namespace dvk
