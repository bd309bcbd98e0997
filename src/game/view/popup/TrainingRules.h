#pragma once
// The training ground's plain rules: a pet's ready time, shown level and
// racing price, the act its stop-or-finish button sends, the start gate and
// the slot row's entries.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dvk {

class Player;
class PlayerPet;
class PlayerTimeQueue;
struct TrainingTime;

namespace trainingrules {

inline constexpr const char* UNLOCKED = "unlocked";
inline constexpr const char* LOCKED_FIRST = "locked-first";
inline constexpr const char* LOCKED = "locked";
inline constexpr int kDurations = 4;

// One entry of the slot row: a training pet, or one of the three words.
struct SlotEntry {
    std::shared_ptr<PlayerPet> pet;
    std::string word;
};

// The slot row: the training pets (at most S), "unlocked" up to S entries,
// one "locked-first" when fewer than M entries were made, then "locked"
// up to M entries; S is the player's `reserve1`, M the largest slot row id.
std::vector<SlotEntry> slotRow(const Player& player);
// The largest TrainingSlot row id (0 without rows).
std::int32_t slotCount();
// The number of the player's pets training now.
int trainingPets(const Player& player);

// (training_time + time_limit of the pet's duration row) x 1000.
double readyTimeMs(const PlayerPet& pet);
// "break" while the ready time lies after now, else "finish".
std::string stopAct(const PlayerPet& pet, double nowMs);
// The pet's shown level (getPlayerPetInfo), 0 when it has none.
std::int32_t shownLevel(const PlayerPet& pet);
// The highest PetLevel id whose battleNum is not above exp; 2 for none.
std::int32_t racingLevel(const PlayerPet& pet);
// racing_cash of the racing level x times of queue 3 (0 without the queue).
std::int32_t racingPrice(const PlayerPet& pet, const PlayerTimeQueue* queue);
// The start gate: the pet's level below the player's.
bool mayStart(const PlayerPet& pet, const Player& player);
// A duration's shown price: cash_cost when above 0, else essence_cost.
std::int32_t shownPrice(const TrainingTime& row);

}  // namespace trainingrules
}  // namespace dvk
