#pragma once
// The single registry of the game model: the database tables, the active and
// the visited player, the bag, the unlock list, the counters of new things
// (kept in the local store), and the costs and checks every screen uses.
// Every change of the active player that others must see goes through it and
// is announced with an ActivePlayerUpdateEvent on it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/GameDatabase.h"
#include "game/model/player/OfficeSlot.h"
#include "game/model/player/PetLevelInfo.h"
#include "game/model/player/ResourceChange.h"
#include "game/util/Singleton.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class Player;
class PlayerPet;
class PlayerEquipment;
struct Gem;
struct Pet;
struct Product;

class GameObjectManager : public GameDatabase,
                          public EventDispatcher,
                          public Singleton<GameObjectManager, SingletonFailure::Plain> {
public:
    static constexpr const char* kClassName = "dvk::GameObjectManager";
    // Local store keys; the store belongs to the device, so one player's
    // counters are read by whoever plays next on it.
    static constexpr const char* PACKAGE_OBJ_KEY = "playerPackageObj";
    static constexpr const char* UNRELEASE_PET_COUNT_KEY = "playerUnreleasePetCount";
    static constexpr const char* QQ_PENGYOU = "qq_pengyou";
    static constexpr const char* MAIN_CITY_ITEM_ID = "200001";

    explicit GameObjectManager(Guard g);
    ~GameObjectManager() override;

    using Singleton::getInstance;

    // --- Players --------------------------------------------------------
    Player* activePlayer() const { return activePlayer_.get(); }
    const std::shared_ptr<Player>& activePlayerShared() const { return activePlayer_; }
    void setActivePlayer(std::shared_ptr<Player> player);
    void initializeActivePlayer(std::shared_ptr<Player> player) {
        setActivePlayer(std::move(player));
    }
    // Writes every scalar key onto the active player, then one UPDATE.
    void refreshActivePlayer(const Value& object);
    // Writes one field of the active player, then UPDATE. A name the player
    // lacks (or a value it refuses) throws std::invalid_argument before any
    // event.
    void updatePlayer(std::string_view field, const Value& value);
    // Writes each key's value in order (new totals, not changes), then one
    // UPDATE. Throws as updatePlayer; keys written before stay written.
    void updatePlayerMulit(const Value& totals);
    // Files a player under its gameuid unless one is filed there.
    void addPlayer(std::shared_ptr<Player> player);
    // Files the player in place of any filed under its gameuid: used when the
    // active player is rebuilt from the server after a failed command.
    void replacePlayer(std::shared_ptr<Player> player);
    Player* getPlayerByGameUid(std::string_view gameuid) const;
    bool isUserInHometown() const { return true; }

    std::shared_ptr<Player> neighborPlayer;

    // --- Bag, unlock list, counters ---------------------------------------
    // The bag {item: [...], skill: [...]} of entries {id, count}. Made once
    // on first use, replaced by the server's.
    Value activePlayerPackage();
    void setActivePlayerPackage(Value bag);
    double getPlayerPackageById(const Value& id, std::string_view type);
    Value getPackageItemById(const Value& id);
    Value getPlayerskilById(const Value& id);
    void updatePlayerPackageById(const Value& id, std::string_view type, std::int32_t change);
    void removePlayerPackageItem(const Value& id, std::int32_t count = -1);
    void removePlayerPackageSkill(const Value& id);

    Value unlockItemList = Value::array();
    void updateUnlockItemList(const Value& itemId);
    bool isInUnlockList(const Value& itemId) const;

    // The counters of new bag entries in force.
    Value getPlayerPackageObj();
    void updatePlayerPackageObj(std::string_view type, std::int32_t change);
    std::int32_t getPlayerUnreleasePetCount();
    void updatePlayerUnreleasePetCount(std::int32_t change);

    // --- Owned pets and gear ----------------------------------------------
    void addUserPet(std::shared_ptr<PlayerPet> pet);
    // Takes the first active-player pet with that data id out, then
    // PACKAGE_UPDATE (PACKAGE_SOLDIER).
    void removePetByDataId(std::int32_t dataid);
    // Takes exactly this pet out of the active player's list, then
    // PACKAGE_UPDATE; nothing when it is not listed there.
    void removePet(const PlayerPet* pet);
    void addUserEquipment(std::shared_ptr<PlayerEquipment> piece);

    // --- Slots filled by commands -------------------------------------------
    Value mailHasSentList = Value::array();
    Value gameVersion;  // null until the login sets it
    Value dailyReward = Value::object();
    Value horseRaceInfo = Value::object();
    Value activityRecord = Value::object();

    void invalidateSession() { sessionValid_ = false; }
    bool isSessionValid() const { return sessionValid_; }

    // --- Costs and checks ---------------------------------------------------
    ResourceChange getProductCost(std::string_view productId);
    // For each name: the active player's current value plus the amount.
    Value getModifyValue(const ResourceChange& change) const;
    bool reducePlayerResource(const ResourceChange& change);
    // True when no resource would fall below 0; else false, with the offer
    // to buy what is missing when showOffer is set.
    bool checkUserStatus(const ResourceChange& change, bool showOffer = true,
                         std::function<void(int)> completion = {});
    // The empty text when unlocked, else what is required.
    std::string isLock(const Product& product) const;
    std::vector<const Pet*> getPlayerUnLockPet(const Player& player) const;
    const Gem* getPlayerGemOrder() const;
    std::vector<std::string> getUnselfOre() const;
    // {gem_field: the ore name of the slot, cost_count: the count text}.
    Value getGemCostField(std::string_view orePrice) const;
    static Value parseStr(std::string_view text);
    static std::vector<OfficeSlot> parseOfficeStr(std::string_view text);
    void checkZhenfaPosition(std::function<void()> start, std::function<void()> cancel = {});
    std::vector<std::shared_ptr<PlayerPet>> getSpecPetInCurrentlyZhenfa() const;
    std::int32_t getMainCityLevel() const;
    std::optional<PetLevelInfo> getPlayerPetInfo(std::string_view petKindId) const;
    void removeFreindTroops(Player& player, const Value& troops, std::string_view invader);
    Value getInvadingUser(std::string_view invader) const;
    void updateBeInvadeRequestId(std::int32_t invader, std::int32_t requester = 2);
    Value getUpgradeInfoById(std::string_view petKindId) const;
    Value getRaidInfoById(std::int32_t raidId) const;

private:
    void sendUpdate();
    void sendPackageUpdate(const char* property);
    void writeField(Player& player, std::string_view field, const Value& value);

    std::shared_ptr<Player> activePlayer_;
    std::map<std::string, std::shared_ptr<Player>, std::less<>> players_;
    Value bag_;  // undefined until made or set
    bool sessionValid_ = true;
};

}  // namespace dvk
