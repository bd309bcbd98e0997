/*
 * Keeps a player's energy clock, level bounds, ores and activity records, and reports some changes
 * to the HUD and the quests. Energy is not counted up by a timer: a stored amount and a start time
 * are kept, and reads work out what has regenerated since. Experience is turned into a level
 * through the Level table, which also supplies the base energy cap. Ore and level reports are
 * limited to the active player, while the activity setters call the HUD for whichever player they
 * run on.
 */
#include "game/model/player/Player.h"

#include <algorithm>
#include <cmath>

#include "game/model/ActivityGiftbag.h"
#include "game/model/Gem.h"
#include "game/model/Level.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelClock.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/ModelText.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerGamble.h"
#include "game/model/player/PlayerGambleExchange.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "game/model/player/PlayerTech.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/services/GameServices.h"
#include "game/services/IHudService.h"
#include "game/services/IPetEquipmentService.h"
#include "game/services/IQuestService.h"
#include "game/util/AppConfig.h"
#include "game/util/GameConfigEnum.h"
#include "game/util/GameLog.h"

namespace dvk {

namespace {

constexpr const char* kOwnItemNum = "OwnItemNum";
constexpr double kPillageBonusPerFriend = 0.02;

}  // namespace

const std::vector<std::string>& Player::oreNames() {
    static const std::vector<std::string> names = {"diamond", "agate", "crystal", "topaz", "ruby"};
    return names;
}

Player::Player()
    : packageObj(Value::object({{"item", 0}, {"equipment", 0}, {"pet", 0}, {"total", 0}})) {}

Player::~Player() = default;

void Player::setPwupdatetimeMs(double ms) {
    // The earlier start time stays in place, because the energy arithmetic would not survive an
    // infinite one.
    if (!std::isfinite(ms)) {
        GameLog::printError("Player: refused pwupdatetime = ", ms);
        return;
    }
    pwupdatetimeMs_ = ms;
}

// An unknown name reads as 0, just like an ore the player has none of; setOre ignores such a name.
std::int32_t Player::ore(std::string_view name) const {
    const auto& names = oreNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return ores_[i];
    return 0;
}

void Player::setOre(std::string_view name, std::int32_t count) {
    const auto& names = oreNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        ores_[i] = count;  // stored before the report, which may fail
        if (isActiveUser()) updateGemTask(name, count);
        return;
    }
}

// Quests know ores by their slot in the Gem row of the player's own ore, not by name. If that
// row's gem2 is "topaz", a new topaz count is reported as "gem2". The first matching slot wins,
// and without a row nothing is reported.
void Player::updateGemTask(std::string_view oreName, std::int32_t count) {
    const Gem* row = lookups::gem(selfore);
    if (!row) return;
    IQuestService* quests = &services().quests();
    const std::string* slots[] = {&row->gem0, &row->gem1, &row->gem2, &row->gem3, &row->gem4};
    for (int i = 0; i < 5; ++i) {
        if (*slots[i] == oreName) {
            quests->updateQuestsTasks(kOwnItemNum, "gem" + std::to_string(i), false, count, true);
            return;
        }
    }
}

// Walks the database rows rather than the list, so a gift bag missing from the list gets its icon
// opened, and list entries without a row have no effect.
void Player::setActivityArr(Value list) {
    activityArr_ = std::move(list);
    IHudService* hud = &services().hud();
    for (const ActivityGiftbag* row : lookups::activityGiftbags()) {
        bool taken = false;
        for (const Value& element : activityArr_.asArray())
            if (element["activityid"].toInt32() == row->id) taken = true;
        if (taken) {
            hud->closeActive(row->id);
        } else {
            hud->openActive(row->id);
        }
    }
    hud->onGambleShow();
}

// The step text holds pairs such as "1:1,2:0", where a second part of "0" marks a reward still to
// be taken. That example keeps the box; "1:1,2:1" removes it, and so does an empty text.
void Player::setLoginActivity(Value activity) {
    loginActivity_ = std::move(activity);
    bool rewardLeft = false;
    for (const std::string& pair : splitText(loginActivity_["step"].toString(), ',')) {
        auto parts = splitText(pair, ':');
        if (parts.size() > 1 && parts[1] == "0") rewardLeft = true;
    }
    if (!rewardLeft) services().hud().removieloginactivity();
}

// --- Energy -------------------------------------------------------------

double Player::energyTickMillis() const {
    double tick = AppConfig::game.getNumberValue(GameConfigEnum::POWER_TICK_TIME);
    if (!std::isfinite(tick) || tick <= 0) {
        // A zero or missing period would stop (or NaN) the energy clock.
        GameLog::print("Player: unusable POWER_TICK_TIME, using ",
                       AppConfig::kDefaultPowerTickTime);
        return AppConfig::kDefaultPowerTickTime;
    }
    return tick;
}

namespace {

// Zero is accepted here, unlike for the tick period, since the amount is multiplied and never
// divided by.
std::int32_t regenerationAmount() {
    double amount = AppConfig::game.getNumberValue(GameConfigEnum::ENERGY_REGENERATION_AMOUNT);
    if (!std::isfinite(amount)) {
        GameLog::print("Player: unusable ENERGY_REGENERATION_AMOUNT, using ",
                       AppConfig::kDefaultEnergyRegenerationAmount);
        return AppConfig::kDefaultEnergyRegenerationAmount;
    }
    return toInt32(amount);
}

}  // namespace

// A start time ahead of server now counts as no time elapsed, so the result stays from 0 up to,
// but not including, one period.
double Player::millisSinceLastEnergyTick() const {
    double elapsed = std::max(0.0, serverNowMs() - pwupdatetimeMs_);
    return std::fmod(elapsed, energyTickMillis());
}

// Exactly on a tick this gives a whole period, not 0.
double Player::millisUntilNextEnergyTick() const {
    return energyTickMillis() - millisSinceLastEnergyTick();
}

std::int32_t Player::maxEnergy() const {
    std::int32_t cap = baseEnergyCap_;
    if (auto value = currentTechValue(PlayerTech::ENERGY_CAP)) cap += toInt32(*value);
    return cap;
}

void Player::setMaxEnergy(std::int32_t experience) {
    const Level* row = getLevelsInfo(experience);
    if (!row) {
        GameLog::printError("Player: no level row for experience ", experience);
        return;
    }
    baseEnergyCap_ = row->power;
}

// With power 10, a period of 60000 ms, an amount of 1 and 150000 ms elapsed, two whole ticks give
// 12. The clamp runs on doubles before the cast, so a long absence cannot overflow the integer,
// and the inner max keeps its upper bound from falling below 0.
std::int32_t Player::energy() const {
    double elapsed = std::max(0.0, serverNowMs() - pwupdatetimeMs_);
    double ticks = std::floor(elapsed / energyTickMillis());
    double value = static_cast<double>(power) + std::floor(ticks * regenerationAmount());
    value = std::clamp(value, 0.0, static_cast<double>(std::max(0, maxEnergy())));
    return static_cast<std::int32_t>(value);
}

// The current energy must be read before power or the start time changes, as it is derived from
// both.
void Player::setEnergy(double value) {
    if (!std::isfinite(value)) {
        GameLog::printError("Player: refused energy = ", value);
        return;
    }
    const double now = serverNowMs();
    const std::int32_t current = energy();
    const std::int32_t cap = maxEnergy();
    if (value <= current) {
        power = toInt32(value);
        // At the cap no progress towards a next point counts, so the period starts anew with the
        // spending.
        if (current == cap) {
            pwupdatetimeMs_ = std::floor(now);
        } else {
            // Keep the time already gathered towards the next point.
            double elapsed = std::max(0.0, now - pwupdatetimeMs_);
            // Ticks already contained in the current value are dropped and the remainder is kept:
            // 150000 ms into 60000 ms periods moves the start to 30000 ms before now.
            pwupdatetimeMs_ = std::floor(now - std::fmod(elapsed, energyTickMillis()));
        }
    } else if (value >= cap) {
        power = cap;
        pwupdatetimeMs_ = std::floor(now);
    } else {
        // The start time stays, so past ticks still count on top and just the difference is added:
        // power 10 reading as 12, set to 15, becomes 13.
        power += toInt32(value - current);
    }
}

// --- Level ----------------------------------------------------------------

const Level* Player::getLevelsInfo(std::int32_t experience) {
    auto rows = lookups::levels();
    if (rows.empty()) return nullptr;
    std::int32_t levelId = static_cast<std::int32_t>(rows.size());
    std::int32_t count = 0;
    for (const Level* row : rows) {
        ++count;
        if (row->levelupexp > experience) {
            levelId = count;
            break;
        }
    }
    return lookups::level(levelId);
}

// The experience is stored even when no row is found. Energy cap and level bounds follow the row
// for any player; the level itself is raised here for the active player alone and is never
// lowered.
void Player::setUserLevelAndMaxEnergy(std::int32_t experience) {
    const Level* row = getLevelsInfo(experience);
    exp = experience;
    if (!row) {
        GameLog::printError("Player: no level row for experience ", experience,
                            "; level bounds kept");
        return;
    }
    baseEnergyCap_ = row->power;
    levelUpExp_ = nextLevelExp_ = row->levelupexp;
    const Level* previous = lookups::level(row->id - 1);
    currentlyLevelExp_ = previous ? previous->levelupexp : row->levelupexp;

    if (!isActiveUser() || level_ >= row->id) return;
    const std::int32_t before = level_;
    level_ = row->id;
    if (level_ == 1) return;
    GameServices& s = services();
    // A jump from 3 to 6 grants the skipped levels, a step from 3 to 4 does not. A previous level
    // below 1 means none was set yet, so nothing was skipped.
    if (before >= 1 && level_ - before > 1) s.quests().grantSkippedLevels(before, level_);
    // During a battle the level-up is handed over for later, and the quest calls below are left
    // out.
    if (s.hud().state() == IHudService::BATTLE) {
        s.petEquipment().addLevelUpAfterBattle(level_);
        return;
    }
    s.quests().loadUserQuest();
    s.quests().showLevelUpEffect(level_);
    s.quests().addLevelNeedQuest();
}

// The expiry is in seconds, hence the factor 1000. Empty parts are not counted: "7,9," names two
// friends and gives 0.04.
double Player::pillageBuff() const {
    if (!(static_cast<double>(buff_expire_time) * 1000 > serverNowMs())) return 0;
    std::int32_t friends = 0;
    for (const std::string& part : splitText(deployed_gameuid, ','))
        if (!part.empty()) ++friends;
    return kPillageBonusPerFriend * friends;
}

// Compares ids rather than addresses, so another object for the same player also counts as active.
// With no active player the answer is false.
bool Player::isActiveUser() const {
    const Player* active = GameObjectManager::getInstance().activePlayer();
    return active && active->gameuid == gameuid;
}

// An empty result tells a tech that is not owned from one whose value is 0.
std::optional<double> Player::currentTechValue(std::int32_t techId) const {
    const PlayerTech* owned = getTechById(techId);
    if (!owned) return std::nullopt;
    return owned->getTechValue();
}

}  // namespace dvk
