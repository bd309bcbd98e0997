#pragma once
// The shared base of what a player owns on the map: server row id, record
// id, tile, facing, level and a timestamp. Server times arrive in seconds and
// are kept in milliseconds of server time.

#include <cstdint>
#include <string>

#include "game/services/IPlayerAsset.h"
#include "runtime/FieldTable.h"

namespace dvk {

class Player;

class AbstractGamePlayerAssectObject : public IPlayerAsset {
public:
    static constexpr const char* kClassName = "AbstractGamePlayerAssectObject";
    static const FieldTable<AbstractGamePlayerAssectObject>& fields();

    ~AbstractGamePlayerAssectObject() override = default;

    std::int32_t id() const override { return id_; }
    void setId(std::int32_t v) { id_ = v; }
    // The server's row id; -1 until the server has given one.
    std::int32_t dataid() const override { return dataid_; }
    virtual void setDataid(std::int32_t v) { dataid_ = v; }
    const std::string& itemid() const override { return itemid_; }
    void setItemid(std::string v) { itemid_ = std::move(v); }

    std::int32_t iso_x() const override { return isoX_; }
    std::int32_t iso_y() const override { return isoY_; }
    void setIso_x(std::int32_t v) { isoX_ = v; }
    void setIso_y(std::int32_t v) { isoY_ = v; }
    std::int32_t gridX() const override { return isoX_; }
    std::int32_t gridY() const override { return isoY_; }
    void setGridX(std::int32_t v) { isoX_ = v; }
    void setGridY(std::int32_t v) { isoY_ = v; }

    std::int32_t level() const override { return level_; }
    virtual void setLevel(std::int32_t v) { level_ = v; }

    // "NE", "NW", "SE" or "SW".
    const std::string& direction() const override { return direction_; }
    void setDirection(std::string v) { direction_ = std::move(v); }

    // Milliseconds of server time.
    double updatetime() const { return updatetimeMs_; }
    void setUpdatetimeMs(double ms) { updatetimeMs_ = ms; }
    // The wire form: server seconds.
    void setUpdatetimeSeconds(double seconds) { updatetimeMs_ = seconds * 1000; }

    // Whether the object has been placed.
    bool deployed = true;

    std::string base_cache_key() const override { return {}; }

    // The owning player as far as the map knows it: the visited player while
    // a friend's home is shown, else the active player (may be null).
    Player* player() const;
    std::string gameuid() const;

protected:
    explicit AbstractGamePlayerAssectObject(std::int32_t serial) : id_(serial) {}
    AbstractGamePlayerAssectObject(const AbstractGamePlayerAssectObject&) = default;
    AbstractGamePlayerAssectObject& operator=(const AbstractGamePlayerAssectObject&) = default;

    std::int32_t level_ = 0;

private:
    std::int32_t id_ = 0;
    std::int32_t dataid_ = -1;
    std::string itemid_;
    std::int32_t isoX_ = -1;
    std::int32_t isoY_ = -1;
    std::string direction_ = "SW";
    double updatetimeMs_ = 0;
};

}  // namespace dvk
