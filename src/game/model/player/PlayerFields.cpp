// The by-name table of Player: wire name -> member or setter, and the
// reverse reading of scalar fields by name.

#include <cmath>

#include "game/model/player/Player.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/util/GameLog.h"

namespace dvk {

namespace {

// Pairs a wire name with a pointer to member, so one loop can serve every plain integer of Player.
struct IntField {
    const char* name;
    std::int32_t Player::*member;
};
struct TextField {
    const char* name;
    std::string Player::*member;
};
struct BoolField {
    const char* name;
    bool Player::*member;
};

// Filling, reading by name and the name check all walk this table, so a plain integer added here
// is known to all three. Fields that need a setter or a conversion stay out and are handled by
// hand below.
const IntField kIntFields[] = {
    {"userTutorialStepid", &Player::userTutorialStepid},
    {"coin", &Player::coin},
    {"exp", &Player::exp},
    {"points", &Player::points},
    {"population", &Player::population},
    {"populationmax", &Player::populationmax},
    {"wood", &Player::wood},
    {"essence", &Player::essence},
    {"power", &Player::power},
    {"socialxpbad", &Player::socialxpbad},
    {"unreleasePetCount", &Player::unreleasePetCount},
    {"loginday", &Player::loginday},
    {"lastlogintime", &Player::lastlogintime},
    {"buff_expire_time", &Player::buff_expire_time},
    {"reserve1", &Player::reserve1},
    {"createtime", &Player::createtime},
    {"mapincremental", &Player::mapincremental},
    {"itemincremental", &Player::itemincremental},
    {"sex", &Player::sex},
    {"authcode", &Player::authcode},
    {"is_access", &Player::is_access},
    {"socialxpgood", &Player::socialxpgood},
    {"neutraltime", &Player::neutraltime},
    {"expiretime", &Player::expiretime},
    {"viplevel", &Player::viplevel},
    {"isnew", &Player::isnew},
    {"skillslot", &Player::skillslot},
    {"max_deploy_num", &Player::max_deploy_num},
    {"reserve2", &Player::reserve2},
    {"reserve3", &Player::reserve3},
    {"rewardNum", &Player::rewardNum},
};

// Ids such as uid and gameuid are held as text, so they are read back as text too.
const TextField kTextFields[] = {
    {"uid", &Player::uid},
    {"uname", &Player::uname},
    {"gameuid", &Player::gameuid},
    {"selfore", &Player::selfore},
    {"deployed_gameuid", &Player::deployed_gameuid},
    {"id", &Player::id},
    {"areaName", &Player::areaName},
    {"fuid", &Player::fuid},
    {"lang", &Player::lang},
    {"image", &Player::image},
};

const BoolField kBoolFields[] = {
    {"dailyLoginActivity", &Player::dailyLoginActivity},
    {"isTweenBar", &Player::isTweenBar},
};

// A finite number, or a refusal with a logged line.
bool finiteNumber(const Value& v, FillSource src, const char* name, double& out) {
    if (!fieldconv::toReal(v, src, out)) return false;
    // Conversion can succeed and still give NaN or infinity, which would spoil later arithmetic on
    // times and energy, so those are logged and refused.
    if (!std::isfinite(out)) {
        GameLog::printError("Player: refused ", name, " = ", v);
        return false;
    }
    return true;
}

bool listOrNull(const Value& v, FillSource src, Value& out) {
    return fieldconv::toList(v, src, out);
}

}  // namespace

// Built once, on the first call. Plain members come from the three tables above; the rest need a
// setter, a type check or a conversion. A custom handler returns false to refuse a value and true
// once it has taken it.
const FieldTable<Player>& Player::fields() {
    static const FieldTable<Player> table = [] {
        FieldTable<Player> t;
        for (const auto& f : kIntFields) t.field(f.name, f.member);
        for (const auto& f : kTextFields) t.field(f.name, f.member);
        for (const auto& f : kBoolFields) t.field(f.name, f.member);

        // Goes through setLevel() rather than the integer table, so whatever the setter does also
        // applies to filled data.
        t.setter<std::int32_t>("level", [](Player& p, std::int32_t v) { p.setLevel(v); });
        t.custom("updatetime", [](Player& p, const Value& v, FillSource src) {
            return finiteNumber(v, src, "updatetime", p.updatetime);
        });
        t.custom("pwupdatetime", [](Player& p, const Value& v, FillSource src) {
            // Read into a local first, so the setter runs only with a finite number. The wire
            // value is in seconds and the setter takes milliseconds: 90 becomes 90000.
            double seconds = 0;
            if (!finiteNumber(v, src, "pwupdatetime", seconds)) return false;
            p.setPwupdatetimeMs(seconds * 1000);
            return true;
        });
        for (const auto& ore : Player::oreNames()) {
            // The lambda captures its own copy of ore because it lives on in the static table
            // after the loop variable is gone.
            t.setter<std::int32_t>(ore, [ore](Player& p, std::int32_t v) { p.setOre(ore, v); });
        }
        t.custom("energy", [](Player& p, const Value& v, FillSource src) {
            // The local keeps a refused number away from setEnergy(), leaving the current energy
            // as it was.
            double value = 0;
            if (!finiteNumber(v, src, "energy", value)) return false;
            p.setEnergy(value);
            return true;
        });
        t.setter<std::int32_t>("maxEnergy", [](Player& p, std::int32_t v) { p.setMaxEnergy(v); });

        t.custom("pveBattleStatus", [](Player& p, const Value& v, FillSource) {
            // A null value is meaningful here: it clears the status and counts as accepted, while
            // any other non-object is refused and leaves the old status in place.
            if (v.isNullish()) {
                p.pveBattleStatus.reset();
                return true;
            }
            if (!v.isObject()) return false;
            // A fresh status is filled and then swapped in, so fields absent from the new data do
            // not carry over from the old one, and holders of the old pointer keep it unchanged.
            auto status = std::make_shared<PlayerPVEStatus>();
            applyProperties(*status, v);
            p.pveBattleStatus = std::move(status);
            return true;
        });
        t.custom("zhenfa", [](Player& p, const Value& v, FillSource src) {
            return listOrNull(v, src, p.zhenfa);
        });
        t.custom("user_beinvade", [](Player& p, const Value& v, FillSource src) {
            return listOrNull(v, src, p.user_beinvade);
        });
        t.custom("upgradeSoldierList", [](Player& p, const Value& v, FillSource src) {
            return listOrNull(v, src, p.upgradeSoldierList);
        });
        // A second wire name for the same list, so either spelling fills upgradeSoldierList.
        t.alias("upgrade_soldier_list", "upgradeSoldierList");
        t.custom("raidInfo", [](Player& p, const Value& v, FillSource src) {
            return listOrNull(v, src, p.raidInfo);
        });
        t.custom("packageObj", [](Player& p, const Value& v, FillSource) {
            // Unlike pveBattleStatus, null is refused here, so it cannot clear the stored object.
            if (!v.isObject()) return false;
            p.packageObj = v;
            return true;
        });
        t.custom("unlockpets", [](Player& p, const Value& v, FillSource) {
            if (v.isArray() || v.isObject()) return false;
            // Scalars are kept as their text, so a number and its string form end up alike; null
            // stays null instead of becoming a word.
            p.unlockpets = v.isNullish() ? Value(nullptr) : Value(v.toString());
            return true;
        });
        t.custom("activityArr", [](Player& p, const Value& v, FillSource) {
            // Only a real array reaches setActivityArr(); null or an object is refused and the
            // current list stays.
            if (!v.isArray()) return false;
            p.setActivityArr(v);
            return true;
        });
        t.alias("activityids", "activityArr");
        t.custom("loginActivity", [](Player& p, const Value& v, FillSource) {
            if (!v.isObject()) return false;
            p.setLoginActivity(v);
            return true;
        });
        t.alias("loginactivity", "loginActivity");

        // The collections from here on are handed over whole to Player's assign methods, whose
        // result decides whether the value counts as accepted.
        t.custom("buildings",
                 [](Player& p, const Value& v, FillSource) { return p.assignBuildings(v); });
        t.custom("props", [](Player& p, const Value& v, FillSource) { return p.assignProps(v); });
        t.custom("road_walls",
                 [](Player& p, const Value& v, FillSource) { return p.assignRoadWalls(v); });
        t.custom("pets", [](Player& p, const Value& v, FillSource) { return p.assignPets(v); });
        t.custom("garbages",
                 [](Player& p, const Value& v, FillSource) { return p.assignGarbages(v); });
        t.custom("user_map",
                 [](Player& p, const Value& v, FillSource) { return p.assignUserMap(v); });
        t.custom("equipment",
                 [](Player& p, const Value& v, FillSource) { return p.assignEquipment(v); });
        t.custom("tech", [](Player& p, const Value& v, FillSource) { return p.assignTech(v); });
        t.custom("usertimequeue",
                 [](Player& p, const Value& v, FillSource) { return p.assignUserTimeQueue(v); });
        t.custom("gamble", [](Player& p, const Value& v, FillSource) { return p.assignGamble(v); });
        t.custom("gambleexchange",
                 [](Player& p, const Value& v, FillSource) { return p.assignGambleExchange(v); });
        return t;
    }();
    return table;
}

// Searches the three tables in turn, then the fields kept behind setters, and returns at the first
// match. Collections are not readable this way: their names, like unknown ones, give a default
// Value.
Value Player::getProperty(std::string_view name) const {
    for (const auto& f : kIntFields)
        if (name == f.name) return Value(this->*f.member);
    for (const auto& f : kTextFields)
        if (name == f.name) return Value(this->*f.member);
    for (const auto& f : kBoolFields)
        if (name == f.name) return Value(this->*f.member);
    if (name == "level") return Value(level_);
    if (name == "updatetime") return Value(updatetime);
    // Returned as held, in milliseconds, with no division back to the seconds that the table
    // takes.
    if (name == "pwupdatetime") return Value(pwupdatetimeMs_);
    if (name == "energy") return Value(energy());
    if (name == "maxEnergy") return Value(maxEnergy());
    // ores_ runs parallel to oreNames(): the index of the name is the index of the amount, so the
    // two must keep the same order and length.
    for (std::size_t i = 0; i < oreNames().size(); ++i)
        if (name == oreNames()[i]) return Value(ores_[i]);
    return Value();
}

// Must accept the same names as getProperty(). A scalar outside the three tables has to be added
// to both, or a readable field would be reported as absent.
bool Player::hasScalarProperty(std::string_view name) {
    for (const auto& f : kIntFields)
        if (name == f.name) return true;
    for (const auto& f : kTextFields)
        if (name == f.name) return true;
    for (const auto& f : kBoolFields)
        if (name == f.name) return true;
    for (const auto& ore : oreNames())
        if (name == ore) return true;
    return name == "level" || name == "updatetime" || name == "pwupdatetime" || name == "energy" ||
           name == "maxEnergy";
}

// Names nine of the collections filled through assign methods; gamble and gambleexchange are not
// among them and give false. The match is exact, so aliases or other letter case do not count.
bool Player::isAppendingList(std::string_view name) {
    static const char* const kLists[] = {"buildings", "props",    "road_walls",
                                         "pets",      "garbages", "user_map",
                                         "equipment", "tech",     "usertimequeue"};
    for (const char* list : kLists)
        if (name == list) return true;
    return false;
}

}  // namespace dvk
