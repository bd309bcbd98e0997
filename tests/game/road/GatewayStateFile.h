#pragma once
// What dvk-gateway keeps of one player in its state file, read beside the
// running gateway: the player's counters, his buildings and garbage, his
// opened blocks and his quests.

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace dvk::testing {

struct GatewayPlayerRow {
    std::int64_t gameuid = 0, coin = 0, wood = 0, essence = 0, exp = 0, level = 0, population = 0,
                 populationmax = 0, points = 0;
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
