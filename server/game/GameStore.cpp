/*
 * Stores players, their objects, land blocks, time queues and named JSON records in five SQLite
 * tables, which are created when the store opens. Rows are read by column position and written by
 * value position, so a column list, its reader and its value list have to change together. Saving
 * a player or an object rewrites the row's other columns too, so callers load a record, change it
 * and save it whole. No method here opens a transaction: a change that spans several calls needs
 * one from the caller, made on db(). Records pass through valueToJson and jsonToValue, and text
 * that cannot be parsed is logged and not returned.
 */
#include "GameStore.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "runtime/Log.h"

namespace dvk::gateway {

namespace {

// Run at each opening; IF NOT EXISTS leaves present tables and their rows alone. For the same
// reason a column added here does not reach a table that already exists. The uid is UNIQUE even
// when empty, so at most one player can be without one. AUTOINCREMENT keeps the ids of deleted
// rows from being given out again.
const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players (
  gameuid INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL UNIQUE, uname TEXT NOT NULL,
  authcode INTEGER NOT NULL, coin INTEGER NOT NULL, wood INTEGER NOT NULL, essence INTEGER NOT NULL,
  points INTEGER NOT NULL, exp INTEGER NOT NULL, power INTEGER NOT NULL, pwupdatetime INTEGER NOT NULL,
  population INTEGER NOT NULL, populationmax INTEGER NOT NULL, socialxpbad INTEGER NOT NULL,
  reserve1 INTEGER NOT NULL, level INTEGER NOT NULL, tutorial_stepid INTEGER NOT NULL,
  createtime INTEGER NOT NULL, selfore TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS objects (
  dataid INTEGER PRIMARY KEY AUTOINCREMENT, gameuid INTEGER NOT NULL, kind TEXT NOT NULL,
  itemid TEXT NOT NULL, iso_x INTEGER NOT NULL, iso_y INTEGER NOT NULL, direction TEXT NOT NULL,
  level INTEGER NOT NULL, construct_step INTEGER NOT NULL, product_id TEXT NOT NULL,
  updatetime INTEGER NOT NULL, exp INTEGER NOT NULL, status INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS objects_by_player ON objects (gameuid, kind);
CREATE TABLE IF NOT EXISTS blocks (
  gameuid INTEGER NOT NULL, iso_x INTEGER NOT NULL, iso_y INTEGER NOT NULL,
  PRIMARY KEY (gameuid, iso_x, iso_y));
CREATE TABLE IF NOT EXISTS timequeues (
  gameuid INTEGER NOT NULL, typeid INTEGER NOT NULL, times INTEGER NOT NULL,
  activatetime INTEGER NOT NULL, updatetime INTEGER NOT NULL, PRIMARY KEY (gameuid, typeid));
CREATE TABLE IF NOT EXISTS records (
  gameuid INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (gameuid, name));
)";

// The order is fixed by readPlayer, which reads gameuid at 0 up to selfore at 18. A column put in
// the middle shifts the indexes after it.
const char* kPlayerColumns =
    "gameuid, uid, uname, authcode, coin, wood, essence, points, exp, power, pwupdatetime, "
    "population, populationmax, socialxpbad, reserve1, level, tutorial_stepid, createtime, selfore";

// Call only after step() has returned true, when the statement stands on a row selected with
// kPlayerColumns.
PlayerRecord readPlayer(SqlStatement& st) {
    PlayerRecord p;
    p.gameuid = st.integer(0);
    p.uid = st.text(1);
    p.uname = st.text(2);
    p.authcode = st.integer(3);
    p.coin = st.integer(4);
    p.wood = st.integer(5);
    p.essence = st.integer(6);
    p.points = st.integer(7);
    p.exp = st.integer(8);
    p.power = st.integer(9);
    p.pwupdatetime = st.integer(10);
    p.population = st.integer(11);
    p.populationmax = st.integer(12);
    p.socialxpbad = st.integer(13);
    p.reserve1 = st.integer(14);
    p.level = st.integer(15);
    p.tutorialStepid = st.integer(16);
    p.createtime = st.integer(17);
    p.selfore = st.text(18);
    return p;
}

// Leaves gameuid out so that callers can append it last: insertPlayer as an optional column,
// savePlayer for its WHERE. The order must match the column lists in both statements.
std::vector<SqlValue> playerValues(const PlayerRecord& p) {
    return {p.uid,         p.uname,    p.authcode, p.coin,           p.wood,       p.essence,
            p.points,      p.exp,      p.power,    p.pwupdatetime,   p.population, p.populationmax,
            p.socialxpbad, p.reserve1, p.level,    p.tutorialStepid, p.createtime, p.selfore};
}

// Order used by readObject, from dataid at 0 to status at 12.
const char* kObjectColumns =
    "dataid, gameuid, kind, itemid, iso_x, iso_y, direction, level, construct_step, product_id, "
    "updatetime, exp, status";

ObjectRecord readObject(SqlStatement& st) {
    ObjectRecord o;
    o.dataid = st.integer(0);
    o.gameuid = st.integer(1);
    o.kind = st.text(2);
    o.itemid = st.text(3);
    o.iso_x = st.integer(4);
    o.iso_y = st.integer(5);
    o.direction = st.text(6);
    o.level = st.integer(7);
    o.construct_step = st.integer(8);
    o.product_id = st.text(9);
    o.updatetime = st.integer(10);
    o.exp = st.integer(11);
    o.status = st.integer(12);
    return o;
}

// Without dataid: insertObject lets the database assign it, and saveObject appends it for the
// WHERE clause.
std::vector<SqlValue> objectValues(const ObjectRecord& o) {
    return {o.gameuid, o.kind,           o.itemid,     o.iso_x,      o.iso_y, o.direction,
            o.level,   o.construct_step, o.product_id, o.updatetime, o.exp,   o.status};
}

// Recursive; ordered_json keeps the keys of an object in the order they are added, where the plain
// json type would sort them.
nlohmann::ordered_json toJson(const Value& v) {
    switch (v.type()) {
        case Value::Type::Bool:
            return v.asBool();
        case Value::Type::Int:
            return v.asInt();
        case Value::Type::Double:
            return v.asDouble();
        case Value::Type::String:
            return v.asString();
        case Value::Type::Array: {
            auto a = nlohmann::ordered_json::array();
            for (const auto& item : v.asArray()) a.push_back(toJson(item));
            return a;
        }
        case Value::Type::Object: {
            auto o = nlohmann::ordered_json::object();
            for (const auto& [k, item] : v.asObject()) o[k] = toJson(item);
            return o;
        }
        // Kinds without a case above, undefined among them, become JSON null, which fromJson reads
        // back as Null. An undefined member therefore does not survive a round trip as undefined.
        default:
            return nlohmann::ordered_json();
    }
}

// The integer test has to come before is_number, which is true for integers as well and would turn
// each of them into a double.
Value fromJson(const nlohmann::ordered_json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) {
        long long n = j.get<long long>();
        // Value holds integers as int, so larger ones become doubles: 2147483647 stays an integer,
        // 2147483648 does not. A double represents whole numbers exactly up to 2 to the power 53.
        if (n >= INT32_MIN && n <= INT32_MAX) return Value(static_cast<int>(n));
        return Value(static_cast<double>(n));
    }
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array()) {
        Value a = Value::array();
        for (const auto& item : j) a.push(fromJson(item));
        return a;
    }
    if (j.is_object()) {
        Value o = Value::object();
        for (auto it = j.begin(); it != j.end(); ++it) o.set(it.key(), fromJson(it.value()));
        return o;
    }
    return Null{};
}

}  // namespace

// dump throws when a string is not valid UTF-8, so saveRecord then fails before it touches the
// stored row.
std::string valueToJson(const Value& v) {
    return toJson(v).dump();
}

// With exceptions turned off, bad text comes back as an undefined Value. The valid text null gives
// Null instead, which lets callers tell a damaged record from a stored null.
Value jsonToValue(const std::string& text) {
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) return {};
    return fromJson(j);
}

GameStore::GameStore(const std::string& path) : db_(path) {
    db_.exec(kSchema);
}

// uid is UNIQUE, so one step is enough: there is either a single row or none.
std::optional<PlayerRecord> GameStore::playerByUid(const std::string& uid) {
    static const std::string sql =
        std::string("SELECT ") + kPlayerColumns + " FROM players WHERE uid = ?";
    SqlStatement st(db_, sql);
    st.bind(1, uid);
    if (!st.step()) return std::nullopt;
    return readPlayer(st);
}

// Also finds a player whose uid is empty, which ensureNeighbour relies on to see that the
// neighbour exists.
std::optional<PlayerRecord> GameStore::player(std::int64_t gameuid) {
    static const std::string sql =
        std::string("SELECT ") + kPlayerColumns + " FROM players WHERE gameuid = ?";
    SqlStatement st(db_, sql);
    st.bind(1, gameuid);
    if (!st.step()) return std::nullopt;
    return readPlayer(st);
}

std::optional<std::int64_t> GameStore::authcode(std::int64_t gameuid) {
    // The neighbour has an authcode too, but his empty uid keeps him out: the result is the same
    // nullopt as for an unknown gameuid.
    SqlStatement st(db_, "SELECT authcode FROM players WHERE gameuid = ? AND uid <> ''");
    st.bind(1, gameuid);
    if (!st.step()) return std::nullopt;
    return st.integer(0);
}

std::int64_t GameStore::insertPlayer(const PlayerRecord& p) {
    auto values = playerValues(p);
    std::string columns =
        "uid, uname, authcode, coin, wood, essence, points, exp, power, "
        "pwupdatetime, population, populationmax, socialxpbad, reserve1, level, "
        "tutorial_stepid, createtime, selfore";
    std::string marks = "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?";
    // A gameuid of 1 adds a nineteenth column and is stored as given; with 0 the column is left
    // out and SQLite picks the id. A gameuid or uid already in use violates a key and nothing is
    // inserted.
    if (p.gameuid > 0) {
        columns += ", gameuid";
        marks += ",?";
        values.push_back(p.gameuid);
    }
    db_.run("INSERT INTO players (" + columns + ") VALUES (" + marks + ")", values);
    // gameuid is the INTEGER PRIMARY KEY and thus the rowid, so this is right for given and
    // assigned ids alike.
    return db_.lastInsertId();
}

// Overwrites each column except the key, so saving an older copy undoes changes stored since it
// was read. A gameuid without a row updates nothing.
void GameStore::savePlayer(const PlayerRecord& p) {
    auto values = playerValues(p);
    // Last, because the WHERE mark follows the eighteen SET marks.
    values.push_back(p.gameuid);
    db_.run(
        "UPDATE players SET uid = ?, uname = ?, authcode = ?, coin = ?, wood = ?, essence = ?, "
        "points = ?, exp = ?, power = ?, pwupdatetime = ?, population = ?, populationmax = ?, "
        "socialxpbad = ?, reserve1 = ?, level = ?, tutorial_stepid = ?, createtime = ?, selfore = "
        "? "
        "WHERE gameuid = ?",
        values);
}

std::vector<ObjectRecord> GameStore::objects(std::int64_t gameuid, const std::string& kind) {
    static const std::string ofPlayer =
        std::string("SELECT ") + kObjectColumns + " FROM objects WHERE gameuid = ?";
    // the index by player and kind gives one kind in id order; all kinds are
    // sorted here, cheaper than the sort SQLite would make for them
    static const std::string ofKind = ofPlayer + " AND kind = ? ORDER BY dataid";
    SqlStatement st(db_, kind.empty() ? ofPlayer : ofKind);
    st.bind(1, gameuid);
    // Only the query by kind has a second mark, so nothing may be bound there when all kinds are
    // asked for.
    if (!kind.empty()) st.bind(2, kind);
    std::vector<ObjectRecord> out;
    while (st.step()) out.push_back(readObject(st));
    if (kind.empty())
        std::sort(out.begin(), out.end(),
                  [](const ObjectRecord& a, const ObjectRecord& b) { return a.dataid < b.dataid; });
    return out;
}

// Asking with the owner's gameuid makes another player's object look the same as a missing one.
std::optional<ObjectRecord> GameStore::object(std::int64_t gameuid, std::int64_t dataid) {
    SqlStatement st(db_, std::string("SELECT ") + kObjectColumns +
                             " FROM objects WHERE gameuid = ? AND dataid = ?");
    st.bind(1, gameuid).bind(2, dataid);
    if (!st.step()) return std::nullopt;
    return readObject(st);
}

// Of several pets of one kind the lowest dataid wins, the one inserted first; only that row is
// stepped to.
std::optional<ObjectRecord> GameStore::firstPetOfKind(std::int64_t gameuid,
                                                      const std::string& itemid) {
    SqlStatement st(
        db_, std::string("SELECT ") + kObjectColumns +
                 " FROM objects WHERE gameuid = ? AND kind = 'pet' AND itemid = ? ORDER BY dataid");
    st.bind(1, gameuid).bind(2, itemid);
    if (!st.step()) return std::nullopt;
    return readObject(st);
}

// Any dataid in o is ignored, and o is not updated: to save or delete the object later, the caller
// needs the returned id.
std::int64_t GameStore::insertObject(const ObjectRecord& o) {
    db_.run(
        "INSERT INTO objects (gameuid, kind, itemid, iso_x, iso_y, direction, level, "
        "construct_step, "
        "product_id, updatetime, exp, status) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
        objectValues(o));
    return db_.lastInsertId();
}

// The row is found by dataid alone and gameuid is written along with the rest, so o must carry
// both as they were loaded; another gameuid would hand the object to that player.
void GameStore::saveObject(const ObjectRecord& o) {
    auto values = objectValues(o);
    values.push_back(o.dataid);
    db_.run(
        "UPDATE objects SET gameuid = ?, kind = ?, itemid = ?, iso_x = ?, iso_y = ?, direction = "
        "?, "
        "level = ?, construct_step = ?, product_id = ?, updatetime = ?, exp = ?, status = ? "
        "WHERE dataid = ?",
        values);
}

// Deletes nothing when the object is absent or belongs to another player.
void GameStore::deleteObject(std::int64_t gameuid, std::int64_t dataid) {
    db_.run("DELETE FROM objects WHERE gameuid = ? AND dataid = ?", {gameuid, dataid});
}

std::vector<std::pair<std::int64_t, std::int64_t>> GameStore::blocks(std::int64_t gameuid) {
    // With its three-column key the table keeps SQLite's hidden rowid, and sorting by it returns
    // the blocks in the order they were added, not by coordinates.
    SqlStatement st(db_, "SELECT iso_x, iso_y FROM blocks WHERE gameuid = ? ORDER BY rowid");
    st.bind(1, gameuid);
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    while (st.step()) out.emplace_back(st.integer(0), st.integer(1));
    return out;
}

// Adding a block that the player already has changes nothing, and the block keeps its place in the
// order of blocks().
void GameStore::addBlock(std::int64_t gameuid, std::int64_t x, std::int64_t y) {
    db_.run("INSERT OR IGNORE INTO blocks (gameuid, iso_x, iso_y) VALUES (?,?,?)", {gameuid, x, y});
}

std::vector<TimeQueueRecord> GameStore::timeQueues(std::int64_t gameuid) {
    SqlStatement st(
        db_,
        "SELECT typeid, times, activatetime, updatetime FROM timequeues WHERE gameuid = ? "
        "ORDER BY typeid");
    st.bind(1, gameuid);
    std::vector<TimeQueueRecord> out;
    while (st.step()) out.push_back({st.integer(0), st.integer(1), st.integer(2), st.integer(3)});
    return out;
}

TimeQueueRecord GameStore::timeQueue(std::int64_t gameuid, std::int64_t typeId) {
    SqlStatement st(
        db_,
        "SELECT typeid, times, activatetime, updatetime FROM timequeues WHERE gameuid = ? "
        "AND typeid = ?");
    st.bind(1, gameuid).bind(2, typeId);
    // A queue that was never saved reads as zeros under the requested id; no row is created until
    // saveTimeQueue is called.
    if (!st.step()) return {typeId, 0, 0, 0};
    return {st.integer(0), st.integer(1), st.integer(2), st.integer(3)};
}

// Inserts the queue or, when the player already has that typeid, overwrites its three figures;
// excluded names the values this insert tried to add.
void GameStore::saveTimeQueue(std::int64_t gameuid, const TimeQueueRecord& q) {
    db_.run(
        "INSERT INTO timequeues (gameuid, typeid, times, activatetime, updatetime) VALUES "
        "(?,?,?,?,?) "
        "ON CONFLICT (gameuid, typeid) DO UPDATE SET times = excluded.times, "
        "activatetime = excluded.activatetime, updatetime = excluded.updatetime",
        {gameuid, q.typeid_, q.times, q.activatetime, q.updatetime});
}

// The fallback is returned as a clone, so a caller can change the result without altering the
// value it passed in.
Value GameStore::record(std::int64_t gameuid, const std::string& name, const Value& fallback) {
    SqlStatement st(db_, "SELECT value FROM records WHERE gameuid = ? AND name = ?");
    st.bind(1, gameuid).bind(2, name);
    if (!st.step()) return fallback.clone();
    Value v = jsonToValue(st.text(0));
    // The damaged text stays in the table until a later saveRecord replaces it, so each read until
    // then logs again.
    if (v.isUndefined()) {
        log::error("Stored record " + name + " is damaged; using its default");
        return fallback.clone();
    }
    return v;
}

std::vector<std::pair<std::string, Value>> GameStore::records(std::int64_t gameuid,
                                                              const std::string& prefix) {
    // a range of the key: the names from the prefix up to the first after all its own
    std::string past = prefix;
    // Raising the last character gives the end of the range: for "tech" it is "teci", so "tech"
    // and "tech_1" match and "teci" does not. Unlike LIKE, this treats % and _ as ordinary
    // characters. The prefix must not be empty, since back() needs a character.
    past.back() = static_cast<char>(past.back() + 1);
    SqlStatement st(db_,
                    "SELECT name, value FROM records WHERE gameuid = ? AND name >= ? AND name < ? "
                    "ORDER BY name");
    st.bind(1, gameuid).bind(2, prefix).bind(3, past);
    std::vector<std::pair<std::string, Value>> out;
    while (st.step()) {
        std::string name = st.text(0);
        Value v = jsonToValue(st.text(1));
        // There is no fallback here: a damaged record is simply absent from the result, so callers
        // have to handle a missing name.
        if (v.isUndefined())
            log::error("Stored record " + name + " is damaged; using its default");
        else
            out.emplace_back(std::move(name), std::move(v));
    }
    return out;
}

// Replaces the stored value as a whole. To change one member, read the record, edit it and save
// all of it.
void GameStore::saveRecord(std::int64_t gameuid, const std::string& name, const Value& value) {
    db_.run(
        "INSERT INTO records (gameuid, name, value) VALUES (?,?,?) ON CONFLICT (gameuid, name) DO "
        "UPDATE SET value = excluded.value",
        {gameuid, name, valueToJson(value)});
}

}  // namespace dvk::gateway
