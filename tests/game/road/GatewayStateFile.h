#pragma once
// What dvk-gateway keeps of one player in its state file, read beside the
// running gateway: the player's counters, his buildings and garbage, his
// opened blocks and his quests, his campaign progress, his pets'
// experience, his gear and his arena entries and rank.

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace dvk::testing {

struct GatewayPlayerRow {
    std::int64_t gameuid = 0, coin = 0, wood = 0, essence = 0, exp = 0, level = 0, population = 0,
                 populationmax = 0, points = 0;
};

// The campaign record: the island and map fought next, the finished maps.
struct GatewayCampaign {
    std::int64_t nowislandid = 0, nowmapindex = 0;
    std::string content;
};

// The arena entry record of the day.
struct GatewayArenaEntries {
    std::int64_t allow_enter_count = 0, today_enter_count = 0;
};

// dataid, itemid, iso_x, iso_y, construct_step, product_id
using GatewayBuilding = std::tuple<std::int64_t, std::string, int, int, int, std::string>;

class GatewayStateFile {
public:
    explicit GatewayStateFile(std::string path) : path_(std::move(path)) {}

    std::optional<GatewayPlayerRow> player(const std::string& uid) const {
        std::optional<GatewayPlayerRow> row;
        query(
            "SELECT gameuid, coin, wood, essence, exp, level, population, populationmax, points "
            "FROM players WHERE uid = ?1",
            uid, [&](sqlite3_stmt* st) {
                GatewayPlayerRow r;
                r.gameuid = sqlite3_column_int64(st, 0);
                r.coin = sqlite3_column_int64(st, 1);
                r.wood = sqlite3_column_int64(st, 2);
                r.essence = sqlite3_column_int64(st, 3);
                r.exp = sqlite3_column_int64(st, 4);
                r.level = sqlite3_column_int64(st, 5);
                r.population = sqlite3_column_int64(st, 6);
                r.populationmax = sqlite3_column_int64(st, 7);
                r.points = sqlite3_column_int64(st, 8);
                row = r;
            });
        return row;
    }
    std::set<GatewayBuilding> buildings(std::int64_t gameuid) const {
        std::set<GatewayBuilding> out;
        query(
            "SELECT dataid, itemid, iso_x, iso_y, construct_step, product_id FROM objects "
            "WHERE gameuid = ?1 AND kind = 'building'",
            std::to_string(gameuid), [&](sqlite3_stmt* st) {
                out.emplace(sqlite3_column_int64(st, 0), text(st, 1), sqlite3_column_int(st, 2),
                            sqlite3_column_int(st, 3), sqlite3_column_int(st, 4), text(st, 5));
            });
        return out;
    }
    std::set<std::int64_t> garbage(std::int64_t gameuid) const {
        std::set<std::int64_t> out;
        query("SELECT dataid FROM objects WHERE gameuid = ?1 AND kind = 'garbage'",
              std::to_string(gameuid),
              [&](sqlite3_stmt* st) { out.insert(sqlite3_column_int64(st, 0)); });
        return out;
    }
    // The player's quest record as the gateway stores it (JSON text; empty
    // when he has none).
    std::string quests(std::int64_t gameuid) const {
        std::string out;
        query("SELECT value FROM records WHERE gameuid = ?1 AND name = 'quests'",
              std::to_string(gameuid), [&](sqlite3_stmt* st) { out = text(st, 0); });
        return out;
    }
    // The player's gear as the gateway stores it (JSON text).
    // The login activity record (`loginday`, `step`) as stored JSON.
    std::string loginActivity(std::int64_t gameuid) const {
        std::string value;
        query("SELECT value FROM records WHERE gameuid = ?1 AND name = 'loginactivity'",
              std::to_string(gameuid),
              [&](sqlite3_stmt* st) { value = text(st, 0); });
        return value;
    }
    std::string equipment(std::int64_t gameuid) const {
        std::string out;
        query("SELECT value FROM records WHERE gameuid = ?1 AND name = 'equipment'",
              std::to_string(gameuid), [&](sqlite3_stmt* st) { out = text(st, 0); });
        return out;
    }
    std::size_t blocks(std::int64_t gameuid) const {
        std::size_t n = 0;
        query("SELECT iso_x FROM blocks WHERE gameuid = ?1", std::to_string(gameuid),
              [&](sqlite3_stmt*) { ++n; });
        return n;
    }

    // The campaign progress the gateway keeps; none before the first fight.
    std::optional<GatewayCampaign> campaign(std::int64_t gameuid) const {
        std::optional<GatewayCampaign> out;
        query(
            "SELECT json_extract(value, '$.nowislandid'), json_extract(value, '$.nowmapindex'), "
            "json_extract(value, '$.content') FROM records WHERE gameuid = ?1 AND name = 'pve'",
            std::to_string(gameuid), [&](sqlite3_stmt* st) {
                out = GatewayCampaign{sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1),
                                      text(st, 2)};
            });
        return out;
    }
    // The experience of each of the player's pets, by kind (several of a
    // kind each count).
    std::multimap<std::string, std::int64_t> petExperience(std::int64_t gameuid) const {
        std::multimap<std::string, std::int64_t> out;
        query("SELECT itemid, exp FROM objects WHERE gameuid = ?1 AND kind = 'pet'",
              std::to_string(gameuid),
              [&](sqlite3_stmt* st) { out.emplace(text(st, 0), sqlite3_column_int64(st, 1)); });
        return out;
    }
    std::optional<GatewayArenaEntries> arenaEntries(std::int64_t gameuid) const {
        std::optional<GatewayArenaEntries> out;
        query(
            "SELECT json_extract(value, '$.allow_enter_count'), "
            "json_extract(value, '$.today_enter_count') FROM records "
            "WHERE gameuid = ?1 AND name = 'pvpInfo'",
            std::to_string(gameuid), [&](sqlite3_stmt* st) {
                out = GatewayArenaEntries{sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1)};
            });
        return out;
    }
    // The player's 1-based place on the arena ladder the gateway keeps;
    // none while he stands on no kept ladder.
    std::optional<std::int64_t> arenaRank(std::int64_t gameuid) const {
        std::optional<std::int64_t> out;
        query(
            "SELECT CAST(l.key AS INTEGER) + 1 FROM records r, json_each(r.value) l "
            "WHERE r.gameuid = 0 AND r.name = 'arenaLadder' AND l.value = CAST(?1 AS INTEGER)",
            std::to_string(gameuid), [&](sqlite3_stmt* st) { out = sqlite3_column_int64(st, 0); });
        return out;
    }
    // The player's gear: data id and item of each piece.
    std::set<std::pair<std::int64_t, std::string>> gear(std::int64_t gameuid) const {
        std::set<std::pair<std::int64_t, std::string>> out;
        query(
            "SELECT json_extract(g.value, '$.dataid'), json_extract(g.value, '$.itemid') "
            "FROM records r, json_each(r.value) g WHERE r.gameuid = ?1 AND r.name = 'equipment'",
            std::to_string(gameuid),
            [&](sqlite3_stmt* st) { out.emplace(sqlite3_column_int64(st, 0), text(st, 1)); });
        return out;
    }
    // The tutorial step the gateway keeps for the player; none without a row.
    std::optional<std::int64_t> tutorialStep(const std::string& uid) const {
        std::optional<std::int64_t> out;
        query("SELECT tutorial_stepid FROM players WHERE uid = ?1", uid,
              [&](sqlite3_stmt* st) { out = sqlite3_column_int64(st, 0); });
        return out;
    }
    // The player's open training slots.
    std::optional<std::int64_t> trainingSlots(const std::string& uid) const {
        std::optional<std::int64_t> out;
        query("SELECT reserve1 FROM players WHERE uid = ?1", uid,
              [&](sqlite3_stmt* st) { out = sqlite3_column_int64(st, 0); });
        return out;
    }
    // The trainings under way as stored JSON, keyed by the pets' ids ("" when
    // none has been started).
    std::string trainings(std::int64_t gameuid) const {
        std::string value;
        query("SELECT value FROM records WHERE gameuid = ?1 AND name = 'training'",
              std::to_string(gameuid), [&](sqlite3_stmt* st) { value = text(st, 0); });
        return value;
    }
    // The ores held as stored JSON, by name ("" before the first).
    std::string ores(std::int64_t gameuid) const {
        std::string value;
        query("SELECT value FROM records WHERE gameuid = ?1 AND name = 'ores'",
              std::to_string(gameuid), [&](sqlite3_stmt* st) { value = text(st, 0); });
        return value;
    }
    // Writes the player's experience and level, as an operator would
    // between two sessions.
    void setExperience(const std::string& uid, std::int64_t exp, std::int64_t level) const {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open the gateway's state " << path_;
            sqlite3_close(db);
            return;
        }
        sqlite3_busy_timeout(db, 2000);
        const std::string sql = "UPDATE players SET exp = " + std::to_string(exp) +
                                ", level = " + std::to_string(level) + " WHERE uid = ?1";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db);
        } else {
            sqlite3_bind_text(st, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) != SQLITE_DONE) ADD_FAILURE() << sqlite3_errmsg(db);
            EXPECT_EQ(sqlite3_changes(db), 1) << "the player's row";
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

private:
    static std::string text(sqlite3_stmt* st, int column) {
        const unsigned char* t = sqlite3_column_text(st, column);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    template <typename Row>
    void query(const char* sql, const std::string& param, Row row) const {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open the gateway's state " << path_;
            sqlite3_close(db);
            return;
        }
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
        } else {
            sqlite3_bind_text(st, 1, param.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW) row(st);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    std::string path_;
};

}  // namespace dvk::testing
