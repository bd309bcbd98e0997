/*
 * Gives the battle tests a small, self-contained world: an XML database held as text, a loader
 * that feeds it to the model registry, and a helper that adds pets to a player. Call
 * loadBattleDatabase() first, then pass the player it returns to ownPet(). The registry is shared
 * by the whole process, so each load replaces the active player and drops the neighbour left by an
 * earlier test.
 */
#pragma once
// A small game database for the battle records: the pets, levels, maps and
// formations the battle cases name, loaded into the model registry.

#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"

namespace dvk::test {

// The rows refer to each other by id, so change them together. Map 1010102 puts three pets on
// cells 0, 4 and 8, and its pet_level 2 leads to the PvePetLevel row with health 0.5. Some rows
// are edge cases: pet 9000 has health 0, and map 1010103 has pet_level 0, for which there is no
// row.
inline constexpr const char* kBattleDatabase = R"(<dvk:database xmlns:dvk="urn:dvk:database">
 <Group id="Pet">
  <Pet id="9811011" name="pet_9811011" type="1" base_cache_key="p9811011" health="300" corps_id="1" is_special="0"/>
  <Pet id="9811012" name="pet_9811012" type="1" base_cache_key="p9811012" health="300" corps_id="2" is_special="1"/>
  <Pet id="9333" name="pet_9333_x" type="1" base_cache_key="p9333" health="333" corps_id="5" is_special="0"/>
  <Pet id="9500" name="pet_9500" type="1" base_cache_key="p9500" health="500" corps_id="1" is_special="0"/>
  <Pet id="9000" name="pet_9000" type="1" base_cache_key="p9000" health="0" corps_id="3" is_special="0"/>
 </Group>
 <Group id="PetLevel">
  <PetLevel id="1" battleNum="10" health="0.1"/>
  <PetLevel id="2" battleNum="30" health="0.1"/>
  <PetLevel id="3" battleNum="60" health="0.15"/>
  <PetLevel id="4" battleNum="100" health="0.18"/>
  <PetLevel id="5" battleNum="150" health="0.2"/>
 </Group>
 <Group id="PvePetLevel">
  <PvePetLevel id="1" health="0"/>
  <PvePetLevel id="2" health="0.5"/>
 </Group>
 <Group id="BattleMap">
  <BattleMap id="1010101" name="map1" base_cache_key="senlin" pet_ids="9811011" position="4" boss_id="0" boss_strenth="0" pet_level="2" allie="4" pet_type="1" pet_qty="3" energy="1"/>
  <BattleMap id="1010102" name="map2" base_cache_key="" pet_ids="9811011,9811012,9333" position="0,4,8" boss_id="9811011" boss_strenth="1.5" pet_level="2" allie="2" pet_type="2" pet_qty="4" energy="2"/>
  <BattleMap id="1010103" name="map3" base_cache_key="shamo" pet_ids="9811011" position="4" boss_id="0" boss_strenth="0" pet_level="0" allie="1" pet_type="1" pet_qty="5" energy="1"/>
 </Group>
 <Group id="Island">
  <Island id="7" name="Island_name_7" mapids="1010101,1010102,1010103"/>
 </Group>
 <Group id="Level">
  <Level id="1" levelupexp="10" petnum="2"/>
  <Level id="2" levelupexp="20" petnum="3"/>
  <Level id="3" levelupexp="30" petnum="4"/>
 </Group>
 <Group id="CritSkill">
  <CritSkill id="1" name="c1" round="1" energy="10"/>
  <CritSkill id="10" name="c10" round="2" energy="14"/>
 </Group>
 <Group id="ZhenFa">
  <ZhenFa id="1" name="zhenfa_1" position="0,4,8" level="1,1,2" unlock_level="1"/>
  <ZhenFa id="2" name="zhenfa_2" position="1,3,4,5,7" level="1,1,1,2,3" unlock_level="3"/>
  <ZhenFa id="3" name="zhenfa_3" position="0,1,2,4" level="1,1,2,2" unlock_level="5"/>
 </Group>
</dvk:database>)";

// Loads the database and an active player of level 3 whose formations are
// given as {zhenfaid, status, positioninfo} objects.
inline std::shared_ptr<Player> loadBattleDatabase(const Value& formations = Value()) {
    pugi::xml_document doc;
    // EXPECT is used because ASSERT returns without a value, which a function returning a pointer
    // does not allow.
    EXPECT_TRUE(doc.load_string(kBattleDatabase));
    GameObjectManager& registry = GameObjectManager::getInstance();
    registry.init(doc);
    auto player = std::make_shared<Player>();
    player->gameuid = "500";
    player->setLevel(3);
    // Without an argument the player keeps the zhenfa it was constructed with.
    if (!formations.isNullish()) player->zhenfa = formations;
    registry.setActivePlayer(player);
    registry.neighborPlayer.reset();
    return player;
}

// Here kind is the id text of a Pet row, such as "9500". The id and experience are set before the
// pet is added to the player, and the pet is returned so that a test can go on using it.
inline std::shared_ptr<PlayerPet> ownPet(Player& player, const std::string& kind, int exp = 0) {
    auto pet = std::make_shared<PlayerPet>();
    pet->setItemid(kind);
    pet->exp = exp;
    player.addPets(pet);
    return pet;
}

}  // namespace dvk::test
