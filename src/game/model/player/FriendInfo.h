/*
 * Holds the data of one friend, filled by key through fields() and read directly by its users.
 * Only the level is private, since its getter adjusts it.
 */
#pragma once
// One row of the friend list.

#include <cstdint>
#include <string>

#include "runtime/FieldTable.h"

namespace dvk {

class FriendInfo {
public:
    static constexpr const char* kClassName = "FriendInfo";
    static const FieldTable<FriendInfo>& fields();

    std::int32_t beinvadenum = 0;
    std::int32_t coin = 0;
    // Untyped here, but the field table fills it through a list conversion.
    Value content;
    std::int32_t createtime = 0;
    std::int32_t exp = 0;
    std::int32_t fgameuid = 0;
    std::string fuid;
    std::int32_t gameuid = 0;
    std::int32_t helpattacktime = 0;
    std::int32_t helpnum = 0;
    std::string country;
    std::string name;
    std::int32_t invasiontime = 0;
    std::int32_t isemploye = 0;
    std::int32_t isneighbor = 0;
    std::int32_t lastvisittime = 0;
    std::int32_t neutraltime = 0;
    std::string selfore;
    std::int32_t socialxpbad = 0;
    std::int32_t socialxpgood = 0;
    std::string uid;
    std::string photoSmall;

    // Level 0 is shown as 1.
    std::int32_t level() const { return level_ == 0 ? 1 : level_; }
    // Keeps the number as given; a stored 0 stays 0 and only level() turns it into 1.
    void setLevel(std::int32_t l) { level_ = l; }

private:
    std::int32_t level_ = 0;
};

}  // namespace dvk
