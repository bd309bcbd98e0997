// The gateway's "pet/UpdateEquipment" act "switchover": the wearers stored,
// pieces or pets not owned refused with 202, a piece the pet's corps may not
// wear with 203, damaged lists with 103, and every refusal changing nothing;
// and the two pieces a new player starts with.

#include <gtest/gtest.h>

#include "GameContext.h"
#include "GameService.h"

namespace dvk::gateway {
namespace {

// Each test starts from a new player with the two starting pieces, plus two pets inserted by
// SetUp. The tests send switchover batches and compare the whole equipment list before and after
// through gear(), so a change to a piece that the batch never named shows too.
class GameEquipmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rules.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"));
        // Default settings are enough, since no test here sets or advances a clock.
        service = std::make_unique<GameService>(store, rules, GameSettings{});
        auto r = service->handle({uid, "", "Login", Value::array()});
        ASSERT_TRUE(r.ok) << r.errorMsg;
        gameuid = r.data["gameuid"].toString();
        // Inserted straight into the store, so that both kinds are surely owned and a refusal for
        // a missing pet can only concern another kind.
        for (const char* kind : {"940101", "910101"}) {
            ObjectRecord pet;
            pet.gameuid = std::stoll(gameuid);
            pet.kind = "pet";
            pet.itemid = kind;
            store.insertObject(pet);
        }
    }
    // oldArr lists the dataids of pieces to take off, newArr pairs a piece with the pet to wear
    // it. Both are plain Values, so a test can also send a damaged shape, such as a string for the
    // list.
    GameResult switchover(Value oldArr, Value newArr) {
        return service->handle({uid, gameuid, "pet/UpdateEquipment",
                                Value::array({Value::object({{"act", "switchover"},
                                                             {"oldArr", oldArr},
                                                             {"newArr", newArr},
                                                             {"id", Null{}}})})});
    }
    // "dataid:itemid:wearer" of each piece, in order.
    std::string gear() {
        // Reads the stored record, not the command's reply, so it shows what was really kept.
        // Every piece ends with a space, the last one included, and the expected strings must
        // match that.
        Value list = store.record(std::stoll(gameuid), "equipment", Value::array());
        std::string out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out += list[i]["dataid"].toString() + ":" + list[i]["itemid"].toString() + ":" +
                   list[i]["petitemid"].toString() + " ";
        return out;
    }
    // The request spells the key "dataId", while the stored pieces use "dataid".
    static Value put(int dataid, const char* pet) {
        return Value::object({{"dataId", dataid}, {"petitemid", pet}});
    }

    RuleData rules;
    GameStore store{""};
    std::unique_ptr<GameService> service;
    std::string uid = "u-gear", gameuid;
};

TEST_F(GameEquipmentTest, ANewPlayerStartsWithAWeaponAndAnArmourWornByNone) {
    // A wearer of 0 means that nobody wears the piece.
    EXPECT_EQ(gear(), "1:811001:0 2:812001:0 ");
}

TEST_F(GameEquipmentTest, SwitchoverStoresTheWearers) {
    ASSERT_TRUE(switchover(Value::array(), Value::array({put(1, "940101"), put(2, "910101")})).ok);
    EXPECT_EQ(gear(), "1:811001:940101 2:812001:910101 ");
    // Off one pet and onto another in one batch.
    ASSERT_TRUE(switchover(Value::array({2}), Value::array({put(2, "940101")})).ok);
    // Piece 1 was not named in the batch and keeps its wearer; one pet may wear both pieces.
    EXPECT_EQ(gear(), "1:811001:940101 2:812001:940101 ");
    // An empty newArr only takes pieces off, and both go back to 0.
    ASSERT_TRUE(switchover(Value::array({1, 2}), Value::array()).ok);
    EXPECT_EQ(gear(), "1:811001:0 2:812001:0 ");
}

TEST_F(GameEquipmentTest, RefusalsChangeNothing) {
    // Piece 2 is worn from the start, so that a take-off wrongly carried out by a refused batch
    // would change gear().
    ASSERT_TRUE(switchover(Value::array(), Value::array({put(2, "910101")})).ok);
    const std::string before = gear();
    // The last row is the telling one: taking off piece 2 and putting on piece 1 would both be
    // allowed, but piece 9 is not owned, so the whole batch must fail. Applying entries one by one
    // before checking them all would break it.
    const struct {
        const char* label;
        Value oldArr, newArr;
        int code;
    } cases[] = {
        {"a piece not owned put on", Value::array(), Value::array({put(9, "940101")}), 202},
        {"a piece not owned taken off", Value::array({9}), Value::array(), 202},
        {"a pet not owned", Value::array(), Value::array({put(1, "920101")}), 202},
        {"a second pet not owned", Value::array(), Value::array({put(1, "930102")}), 202},
        {"oldArr not a list", Value("2"), Value::array(), 103},
        {"an entry without its pet", Value::array(), Value::array({Value::object({{"dataId", 1}})}),
         103},
        {"one good and one bad entry", Value::array({2}),
         Value::array({put(1, "940101"), put(9, "940101")}), 202},
    };
    // The cases share one player, which works only because every refusal leaves the gear as it
    // was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto r = switchover(c.oldArr, c.newArr);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, c.code);
        EXPECT_FALSE(r.errorMsg.empty());
        EXPECT_EQ(gear(), before);
    }
}

TEST_F(GameEquipmentTest, APieceThePetsCorpsMayNotWearIsRefusedWith203) {
    // 811002 fits corps 3 to 5 only; 910101 is corps 1.
    Value list = store.record(std::stoll(gameuid), "equipment", Value::array());
    // The starting pieces hold 1 and 2, so 3 is free for the added piece.
    list.push(Value::object({{"dataid", 3}, {"itemid", "811002"}, {"petitemid", "0"}}));
    store.saveRecord(std::stoll(gameuid), "equipment", list);
    auto r = switchover(Value::array(), Value::array({put(3, "910101")}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorCode, 203);
    EXPECT_EQ(gear(), "1:811001:0 2:812001:0 3:811002:0 ");
    // The same piece goes onto the other pet, which shows that the 203 was about the pet's corps
    // and not about the piece.
    EXPECT_TRUE(switchover(Value::array(), Value::array({put(3, "940101")})).ok);
}

}  // namespace
}  // namespace dvk::gateway
