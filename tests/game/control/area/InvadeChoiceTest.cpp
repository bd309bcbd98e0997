// Choosing the area of an invasion: the corner under the pointer, who
// fights, and what a click does.
#include <gtest/gtest.h>

#include "game/control/area/InvadeChoice.h"
#include "game/model/Pet.h"
#include "game/model/player/PlayerPet.h"
#include "game/util/AppConfig.h"

namespace dvk {
namespace {

using invade::Corner;

// The tile under the pointer, the size of the map, and the corner the area should get.
struct CornerCase {
    int tileX, tileY, width, length;
    Corner corner;
};

TEST(InvadeChoice, TheCornerIsPulledOntoTheMap) {
    // Each axis is worked out alone: the tile less two, held between 0 and the map size less five.
    // On 24 tiles, 23 gives 21 and is held at 19; 10 gives 8 and is left alone. On a length of 30,
    // 26 gives 24, still under the limit of 25. On a map of 4 the upper limit would be -1, and 0
    // wins.
    const CornerCase cases[] = {
        {1, 1, 24, 24, {0, 0}},      // near the top-left
        {23, 23, 24, 24, {19, 19}},  // the last tile
        {10, 12, 24, 24, {8, 10}},   // inside: two tiles back
        {21, 2, 24, 30, {19, 0}},    // a column reaching the edge
        {0, 26, 24, 30, {0, 24}},    // a row past the length
        {2, 2, 4, 4, {0, 0}},        // a map smaller than the area
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tileX << "," << c.tileY);
        EXPECT_EQ(invade::cornerUnder(c.tileX, c.tileY, c.width, c.length), c.corner);
    }
}

// The number n marks each defender, so a test can tell apart entries that share one item id and
// check their order.
Value defender(const std::string& itemid, int n) {
    return Value::object({{"itemid", Value(itemid)}, {"n", Value(n)}});
}

// Ids run pet0, pet1 and so on, which lets a test name the expected pet by its position.
std::vector<Pet> pets(int count) {
    std::vector<Pet> out(count);
    for (int i = 0; i < count; ++i) out[i].id = "pet" + std::to_string(i);
    return out;
}

// The pointers look into the given vector, so the caller must keep it alive and unresized while
// they are in use; the tests hold it in a named local for that reason.
std::vector<const Pet*> pointers(const std::vector<Pet>& pets) {
    std::vector<const Pet*> out;
    for (const auto& p : pets) out.push_back(&p);
    return out;
}

// Five is the most that fight. The sixth defender is left out, and with the places filled by
// defenders none of the three pets is added.
TEST(InvadeChoice, SixDefendersLeaveTheFriendsOtherPetsHome) {
    std::vector<Value> defenders;
    for (int i = 0; i < 6; ++i) defenders.push_back(defender("d", i));
    auto others = pets(3);
    int draws = 0;
    auto enemies = invade::chooseEnemies(defenders, pointers(others), [&](int) {
        ++draws;
        return 0;
    });
    ASSERT_EQ(enemies.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(enemies[i]["itemid"].toString(), "d");
        EXPECT_EQ(enemies[i]["n"].toInt32(), i);  // collection order
    }
}

// With more than two pets a neighbouring pair is picked by one draw. Three pets give the starts 0
// and 1, so the draw is asked for a number below 2: a 0 sends pet0 and pet1, a 1 sends pet1 and
// pet2.
TEST(InvadeChoice, NoDefendersAndThreeUnlockablePetsSendTwoNeighbours) {
    auto others = pets(3);
    for (int draw : {0, 1}) {
        SCOPED_TRACE(draw);
        // Starts at a value no draw would ask for, so a draw that never happens shows up in the
        // check below.
        int bound = -1;
        auto enemies = invade::chooseEnemies({}, pointers(others), [&](int n) {
            bound = n;
            return draw;
        });
        EXPECT_EQ(bound, 2);  // two places where a pair starts
        ASSERT_EQ(enemies.size(), 2u);
        EXPECT_EQ(enemies[0]["itemid"].toString(), "pet" + std::to_string(draw));
        EXPECT_EQ(enemies[1]["itemid"].toString(), "pet" + std::to_string(draw + 1));
    }
    // Two or fewer all come, without a draw.
    auto two = pets(2);
    // One defender and both pets make three. The defender comes first, which puts pet1 at index 2.
    auto enemies = invade::chooseEnemies({defender("d", 0)}, pointers(two), [](int) -> int {
        ADD_FAILURE() << "no draw wanted";
        return 0;
    });
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(enemies[2]["itemid"].toString(), "pet1");
}

// The callback answers 3 for p9 and 1 for p2; the option takes the 3 because p9 stands first in
// the list.
TEST(InvadeChoice, TheBattleOptionNamesTheFriendThePointAndTheFirstPetType) {
    auto option = invade::battleOption(
        "123456", {4, 7}, {defender("p9", 0), defender("p2", 1)},
        [](const Value& enemy) { return enemy["itemid"].toString() == "p9" ? 3 : 1; });
    ASSERT_TRUE(option);
    EXPECT_EQ(option->fgameuid, "123456");
    EXPECT_EQ(option->battletype, BattleWorldOption::INVADEFRIEND);
    EXPECT_EQ(option->invade_iso_x, 4);
    EXPECT_EQ(option->invade_iso_y, 7);
    EXPECT_EQ(option->enemy_battle_pet_Type, 3);
    ASSERT_EQ(option->enemyBattles.size(), 2u);
    EXPECT_EQ(option->enemyBattles[0]->itemid(), "p9");
    EXPECT_EQ(option->enemyBattles[1]->itemid(), "p2");
    EXPECT_TRUE(option->playerBattles.empty());
    // An empty enemy list yields no option, and that is how a click learns that there is nobody to
    // fight.
    EXPECT_FALSE(invade::battleOption("123456", {0, 0}, {}, nullptr));
}

// Keeps the text of each box and shows nothing. No callback of the request is run, so what a test
// sees comes from the click itself.
class RecordingPopups : public IPopupService {
public:
    void showConfirm(ConfirmRequest request, bool, const std::string&) override {
        messages.push_back(request.message);
    }
    std::vector<std::string> messages;
};

// A click has three ends. With permission and an option it starts the battle; with permission
// alone it shows the box and resumes; without permission it resumes silently, even when there
// would be enemies.
TEST(InvadeChoice, AClickEntersTheBattleOrRefusesAnAreaWithNoEnemy) {
    AppConfig::text.setValue(invade::NO_ENEMY_TEXT_KEY, "Nobody to fight here.");
    struct Case {
        const char* name;
        bool allowed;
        bool hasEnemy;
        int battles, resumes;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"allowed with enemies", true, true, 1, 0, 0},
        {"allowed without enemies", true, false, 0, 1, 1},
        {"not allowed", false, true, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPopups popups;
        int battles = 0, resumes = 0;
        std::optional<BattleWorldOption> option;
        // Left empty for the case without enemies, just as battleOption answers for an empty list.
        if (c.hasEnemy) option = invade::battleOption("f", {0, 0}, {defender("d", 0)}, nullptr);
        invade::click(
            c.allowed, option, popups, [&](const BattleWorldOption&) { ++battles; },
            [&] { ++resumes; });
        EXPECT_EQ(battles, c.battles);
        EXPECT_EQ(resumes, c.resumes);
        ASSERT_EQ(popups.messages.size(), c.boxes);
        // The first message is read only where a box is expected, since the list is empty
        // otherwise.
        if (c.boxes) {
            EXPECT_EQ(popups.messages[0], "Nobody to fight here.");
        }
    }
}

}  // namespace
}  // namespace dvk
