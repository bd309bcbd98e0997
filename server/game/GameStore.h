#pragma once
// The gateway's game state: one player row per log-in identity, the objects
// each player owns, their opened land blocks, time queues and a few small
// records kept as JSON. Everything lives in one SQLite file (or in memory),
// and every statement binds its values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SqlDatabase.h"
#include "runtime/Value.h"

namespace dvk::gateway {

struct PlayerRecord {
    std::int64_t gameuid = 0;
    std::string uid;
    std::string uname;
    std::int64_t authcode = 0;
    std::int64_t coin = 0, wood = 0, essence = 0, points = 0, exp = 0;
    std::int64_t power = 0, pwupdatetime = 0;  // energy stored at pwupdatetime (seconds)
    std::int64_t population = 0, populationmax = 0, socialxpbad = 0, reserve1 = 0;
    std::int64_t level = 1;
    std::int64_t tutorialStepid = 0;
    std::int64_t createtime = 0;
    std::string selfore = "ruby";
    bool operator==(const PlayerRecord&) const = default;
};

struct ObjectRecord {
    std::int64_t dataid = 0;
    std::int64_t gameuid = 0;
    std::string kind;  // "building", "prop", "road_wall", "garbage", "pet"
    std::string itemid;
    std::int64_t iso_x = -1, iso_y = -1;
    std::string direction = "SW";
    std::int64_t level = 1;
    std::int64_t construct_step = 0;
    std::string product_id = "0";
    std::int64_t updatetime = 0;  // seconds
    std::int64_t exp = 0;
    std::int64_t status = 1;
};

struct TimeQueueRecord {
    std::int64_t typeid_ = 0;
    std::int64_t times = 0, activatetime = 0, updatetime = 0;
};

class GameStore {
public:
    // An empty path keeps the state in memory.
    explicit GameStore(const std::string& path);

    SqlDatabase& db() { return db_; }

    std::optional<PlayerRecord> playerByUid(const std::string& uid);
    std::optional<PlayerRecord> player(std::int64_t gameuid);
    // The log-in code of a player who can log in (one with a user id).
    std::optional<std::int64_t> authcode(std::int64_t gameuid);
    // Returns the new gameuid: the record's own when above 0, else the next free.
    std::int64_t insertPlayer(const PlayerRecord& p);
    void savePlayer(const PlayerRecord& p);

    std::vector<ObjectRecord> objects(std::int64_t gameuid, const std::string& kind = "");
    std::optional<ObjectRecord> object(std::int64_t gameuid, std::int64_t dataid);
    std::optional<ObjectRecord> firstPetOfKind(std::int64_t gameuid, const std::string& itemid);
    std::int64_t insertObject(const ObjectRecord& o);  // returns the new dataid
    void saveObject(const ObjectRecord& o);
    void deleteObject(std::int64_t gameuid, std::int64_t dataid);

    std::vector<std::pair<std::int64_t, std::int64_t>> blocks(std::int64_t gameuid);
    void addBlock(std::int64_t gameuid, std::int64_t x, std::int64_t y);

    std::vector<TimeQueueRecord> timeQueues(std::int64_t gameuid);
    TimeQueueRecord timeQueue(std::int64_t gameuid, std::int64_t typeId);
    void saveTimeQueue(std::int64_t gameuid, const TimeQueueRecord& q);

    // Small records (formations, campaign, bag, gamble, techs, ...) as values.
    Value record(std::int64_t gameuid, const std::string& name, const Value& fallback = {});
    void saveRecord(std::int64_t gameuid, const std::string& name, const Value& value);
    // Every record whose name starts with `prefix` (not empty), by name; a
    // damaged one is logged and left out.
    std::vector<std::pair<std::string, Value>> records(std::int64_t gameuid,
                                                       const std::string& prefix);

private:
    SqlDatabase db_;
};

// Values to JSON text and back; used for the small records.
std::string valueToJson(const Value& v);
Value jsonToValue(const std::string& text);

}  // namespace dvk::gateway
