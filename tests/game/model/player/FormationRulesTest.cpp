// The formation rules without display: cell lists and records, needed levels
// and locks, the drop's hit rule, placement and removal, the corps effect,
// the upgrade price and the check of bad "ZhenFa" rows.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/model/GameDatabase.h"
#include "game/model/UserHelpTable.h"
#include "game/model/ZhenXing.h"
#include "game/model/player/FormationPositions.h"
#include "game/model/player/FormationRules.h"
#include "game/model/player/PlayerZhenFa.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

using namespace formationrules;

// `position` lists the used cells and `level` their opening levels in the same order, so "0,4"
// with "1,3" opens cell 4 at level 3.
ZhenXing formation(const char* position, const char* level, const char* require = "") {
    ZhenXing z;
    z.id = 2;
    z.position = position;
    z.level = level;
    z.require = require;
    return z;
}

// Parsing gives nine entries whatever the text: "910101,0" is padded with zeros, a tenth entry is
// cut, and "x" or "-3" becomes an empty cell. isWellFormed judges the text itself, so it is false
// for each of these although the parsed grid can be used.
TEST(FormationPositions, ReadsAndWritesNineEntries) {
    struct Case {
        const char* text;
        const char* written;
        bool wellFormed;
    } cases[] = {
        {"", "0,0,0,0,0,0,0,0,0", false},
        {"0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", true},
        {"910101,0,920101,0,0,0,0,0,0", "910101,0,920101,0,0,0,0,0,0", true},
        {"910101,0", "910101,0,0,0,0,0,0,0,0", false},
        {"1,2,3,4,5,6,7,8,9,10", "1,2,3,4,5,6,7,8,9", false},
        {"x,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", false},
        {"-3,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormationPositions::parse(c.text).toString(), c.written);
        EXPECT_EQ(FormationPositions::isWellFormed(c.text), c.wellFormed);
    }
    EXPECT_TRUE(FormationPositions::parse("").isEmpty());
    EXPECT_FALSE(FormationPositions::parse("0,0,0,0,0,0,0,0,7").isEmpty());
    // The troop list holds numbers and keeps empty cells as 0, so an entry's index is still its
    // cell: 920101 stays at index 8.
    EXPECT_TRUE(FormationPositions::parse("910101,0,0,0,0,0,0,0,920101")
                    .toTroops()
                    .deepEquals(Value::array({910101, 0, 0, 0, 0, 0, 0, 0, 920101})));
}

// "9101011" contains both "910101" and "101011" as text, so a search in the joined text would
// find, or cut up, the wrong pet.
TEST(FormationPositions, RemovalComparesWholeEntries) {
    FormationPositions cells = FormationPositions::parse("910101,9101011,0,910101,0,0,0,0,0");
    EXPECT_EQ(cells.indexOf("910101"), 0);
    EXPECT_EQ(cells.indexOf("101011"), -1);  // a tail of another entry is not that pet
    // Removal empties each cell holding the id, here 0 and 3, and leaves a zero behind so that the
    // other entries keep their cells.
    cells.remove("910101");
    EXPECT_EQ(cells.toString(), "0,9101011,0,0,0,0,0,0,0");
    cells.remove("101011");
    EXPECT_EQ(cells.toString(), "0,9101011,0,0,0,0,0,0,0");
    EXPECT_FALSE(cells.contains("910101"));
    EXPECT_FALSE(cells.contains("0"));  // an empty cell is nobody
}

TEST(PlayerZhenFa, RecordsAndTheDefault) {
    // Ids, status and level come as text in one record and as numbers in the other; both forms
    // have to read the same.
    Value list = Value::array({Value::object({{"zhenfaid", "3"}, {"status", "0"}}),
                               Value::object({{"zhenfaid", 4},
                                              {"status", 0},
                                              {"level", "3"},
                                              {"positioninfo", "910101,0,0,0,0,0,0,0,0"}})});
    EXPECT_EQ(PlayerZhenFa::defaultOf(list).zhenfaid, 3);  // none enabled: the first
    PlayerZhenFa four = PlayerZhenFa::of(list, 4);
    EXPECT_EQ(four.level, 3);
    EXPECT_EQ(four.positioninfo.at(0), "910101");
    PlayerZhenFa three = PlayerZhenFa::of(list, 3);
    EXPECT_EQ(three.level, 1);  // missing level
    EXPECT_TRUE(three.positioninfo.isEmpty());

    // An enabled record wins over the first one wherever it stands: 9 is last in the list and
    // replaces 3 as the default.
    list.push(Value::object({{"zhenfaid", 9}, {"status", "1"}}));
    EXPECT_EQ(PlayerZhenFa::defaultOf(list).zhenfaid, 9);
    // find and defaultIn report a missing record as null, while of and defaultOf fill in a usable
    // one with status 0, level 1 and an empty grid.
    EXPECT_TRUE(PlayerZhenFa::find(list, 5).isNull());
    PlayerZhenFa five = PlayerZhenFa::of(list, 5);
    EXPECT_EQ(five.zhenfaid, 5);
    EXPECT_EQ(five.status, 0);
    EXPECT_EQ(five.level, 1);

    // No record at all: formation 1 at level 1 with nine empty cells.
    PlayerZhenFa none = PlayerZhenFa::defaultOf(Value());
    EXPECT_EQ(none.zhenfaid, 1);
    EXPECT_EQ(none.level, 1);
    EXPECT_TRUE(none.positioninfo.isEmpty());
    EXPECT_TRUE(PlayerZhenFa::defaultIn(Value::array()).isNull());

    // Storing writes over the record (other keys kept) or appends one.
    list.asArray()[1].set("extra", "kept");
    // `four` was read before "extra" was put into the list, so the key survives only if store
    // writes field by field into the record instead of replacing it.
    four.status = 1;
    PlayerZhenFa::store(list, four);
    EXPECT_EQ(list[1]["status"].toInt32(), 1);
    EXPECT_EQ(list[1]["extra"].toString(), "kept");
    PlayerZhenFa::store(list, five);
    // Three records plus the appended 5 make four; storing formation 4 found its own record and
    // added none.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3]["positioninfo"].toString(), FormationPositions::kEmptyText);
    Value fresh;
    // Storing into a null value turns it into a list with one record.
    PlayerZhenFa::store(fresh, none);
    EXPECT_EQ(fresh.size(), 1u);
}

TEST(FormationRules, NeededLevelsAndLocks) {
    // Cells 1, 3, 4, 5, 7 open at levels 1, 1, 1, 2, 3.
    const ZhenXing z = formation("1,3,4,5,7", "1,1,1,2,3");
    // The result is indexed by cell, with -1 for a cell the formation does not use. Cell 5 is the
    // fourth entry of the position list, so it takes the fourth level, 2.
    EXPECT_EQ(neededLevels(z), (std::array<std::int32_t, 9>{-1, 1, -1, 1, 1, 2, -1, 3, -1}));
    // Locked and open are not opposites: for a cell outside the formation both are false, so
    // neither can be had by negating the other.
    struct Case {
        std::int32_t level;
        std::int32_t cell;
        bool locked, open;
    } cases[] = {
        {1, 5, true, false}, {2, 5, false, true},  {2, 7, true, false}, {3, 7, false, true},
        {1, 1, false, true}, {9, 0, false, false},  // outside: never locked, never open
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.cell));
        EXPECT_EQ(isLocked(z, c.cell, c.level), c.locked);
        EXPECT_EQ(isOpen(z, c.cell, c.level), c.open);
    }
    // A `level` list shorter than the used cells: the missing ones count as 1.
    EXPECT_EQ(neededLevels(formation("0,4,8", "3")),
              (std::array<std::int32_t, 9>{3, -1, -1, -1, 1, -1, -1, -1, 1}));
}

// A cell owns its left and top edges but not its right and bottom ones, so a point on a shared
// border hits exactly one cell: x 99.9 is cell 0 and x 100 is cell 1.
TEST(FormationRules, HitIsHalfOpenAndOnlyOnUsedCells) {
    const ZhenXing z = formation("0,1,4", "1,1,1");
    std::array<CellRect, 9> rects{};
    // Cell i sits in column i % 3 and row i / 3, so cell 4 covers 100 up to 200 both ways. Cells 2
    // and 3 get rectangles too, yet points in them must give -1 because the formation leaves them
    // out.
    for (int i = 0; i < 9; ++i) rects[i] = {100.0 * (i % 3), 100.0 * (i / 3), 100, 100};
    struct Case {
        double x, y;
        std::int32_t cell;
    } cases[] = {
        {0, 0, 0},     {99.9, 99.9, 0}, {100, 0, 1},    {100, 100, 4},  {199.9, 50, 1},
        {200, 50, -1}, {50, 150, -1},   {-0.1, 10, -1}, {150, 300, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(hitCell(z, rects, c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(FormationRules, Placement) {
    // Used cells 0..4 and 6, cell 6 opening at level 2.
    const ZhenXing z = formation("0,1,2,3,4,6", "1,1,1,1,1,2");
    // A standing pet moves and the target's occupant takes the cell it left; a pet from the list
    // has no such cell, so the occupant drops out. With a kind stored twice, in cells 1 and 3, a
    // drop on cell 4 sends the occupant to cell 1 and empties cell 3. Dropping it on cell 3
    // empties cell 1, which counts as Placed because the grid changed.
    struct Case {
        const char* label;
        const char* before;
        const char* pet;
        std::int32_t target;
        Placement result;
        const char* after;
    } cases[] = {
        {"to an empty cell", "910101,0,0,0,0,0,0,0,0", "910101", 2, Placement::Placed,
         "0,0,910101,0,0,0,0,0,0"},
        {"a swap", "910101,920101,0,0,0,0,0,0,0", "910101", 1, Placement::Placed,
         "920101,910101,0,0,0,0,0,0,0"},
        {"from the list onto an occupied cell", "910101,0,0,0,0,0,0,0,0", "930102", 0,
         Placement::Placed, "930102,0,0,0,0,0,0,0,0"},
        {"onto its own cell", "910101,920101,0,0,0,0,0,0,0", "920101", 1, Placement::Unchanged,
         "910101,920101,0,0,0,0,0,0,0"},
        {"a second pet of a standing kind", "0,0,0,910101,0,0,0,0,0", "910101", 0,
         Placement::Placed, "910101,0,0,0,0,0,0,0,0"},
        {"a stored list holding one kind twice", "0,910101,0,910101,920101,0,0,0,0", "910101", 4,
         Placement::Placed, "0,920101,0,0,910101,0,0,0,0"},
        {"a kind twice dropped on one of its cells", "0,910101,0,910101,0,0,0,0,0", "910101", 3,
         Placement::Placed, "0,0,0,910101,0,0,0,0,0"},
        {"a tail of another entry is another kind", "9101011,0,0,0,0,0,0,0,0", "101011", 1,
         Placement::Placed, "9101011,101011,0,0,0,0,0,0,0"},
        {"on a cell outside", "910101,0,0,0,0,0,0,0,0", "910101", 5, Placement::Refused,
         "910101,0,0,0,0,0,0,0,0"},
        {"on a locked cell", "910101,0,0,0,0,0,0,0,0", "910101", 6, Placement::Refused,
         "910101,0,0,0,0,0,0,0,0"},
        {"beside the grid", "910101,0,0,0,0,0,0,0,0", "910101", -1, Placement::Refused,
         "910101,0,0,0,0,0,0,0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FormationPositions cells = FormationPositions::parse(c.before);
        // The player's level is 1 for the whole table, which is what keeps cell 6 locked. A
        // refused drop must also leave the grid as it was, so the text is compared in those cases
        // too.
        EXPECT_EQ(place(cells, c.pet, c.target, z, 1), c.result);
        EXPECT_EQ(cells.toString(), c.after);
    }
    FormationPositions cells = FormationPositions::parse("910101,0,0,0,0,0,0,0,0");
    EXPECT_EQ(place(cells, "910101", 6, z, 2), Placement::Placed);  // opened by the level
    EXPECT_EQ(cells.toString(), "0,0,0,0,0,0,910101,0,0");
}

// The results fit corps digits sorted upwards and searched for `require` as one unbroken run. Cell
// order does not matter: corps 3, 1, 2 meet "123". A repeat at the end of the run does no harm, as
// in "112", but one in the middle does.
TEST(FormationRules, CorpsEffectIsOneRunOfCharacters) {
    // Pet kinds 10<corps><n>: kind 1011 is of corps 1, kind 1021 of corps 2, ...
    const CorpsOf corps = [](std::int32_t kind) -> std::optional<std::int32_t> {
        // Without this line the formula would give 999 the corps 9, and the case of a kind with no
        // corps would not be tested.
        if (kind == 999) return std::nullopt;
        // For 1021 this is 1021 / 10 = 102, then 102 % 10 = 2.
        return (kind / 10) % 10;
    };
    struct Case {
        const char* require;
        const char* cells;
        bool met;
    } cases[] = {
        {"12", "1021,0,0,0,1011,0,0,0,0", true},     // corps 2 and 1
        {"12", "1011,1012,1021,0,0,0,0,0,0", true},  // 1, 1, 2: "112" holds "12"
        {"12", "1011,0,1041,0,1021,0,0,0,0", true},  // a corps it does not name is ignored
        {"12", "1011,1012,0,0,0,0,0,0,0", false},
        {"123", "1011,1021,1022,1031,0,0,0,0,0", false},  // "1223" breaks the run
        {"123", "1031,1011,1021,0,0,0,0,0,0", true},
        {"", "0,0,0,0,0,0,0,0,0", true},  // an empty require is met by an empty grid
        {"", "1011,0,0,0,0,0,0,0,0", true},
        {"1", "999,0,0,0,0,0,0,0,0", false},  // a kind of no known pet is skipped
        {"1", "0,0,0,0,0,0,0,0,0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.require) + " / " + c.cells);
        EXPECT_EQ(checkZFEffect(c.require, FormationPositions::parse(c.cells), corps), c.met);
    }
}

// `db` is given a pointer to `helps`; members are destroyed in reverse order, so declaring `helps`
// first lets it outlive `db`.
class FormationDatabaseTest : public ::testing::Test {
protected:
    // Takes bare row elements and wraps them in the root and Group; the result is only the
    // loader's ok flag, so callers assert it before using `db`.
    bool load(const std::string& rows) {
        db.setUserHelps(&helps);
        return db.loadFromText("<db><Group>" + rows + "</Group></db>", "formations.xml").ok;
    }
    UserHelpTable helps;
    GameDatabase db;
};

// The price for leaving level n is read from row n + 1: level 1 uses row 2. The amounts are
// negative because they are taken from the player, and the points follow `unlock_level` (5 gives
// -5), not `cost`, which is 0 in both rows.
TEST_F(FormationDatabaseTest, UpgradePriceOfTheNextRow) {
    ASSERT_TRUE(load(R"(<ZhenFaShengJi id="2" unlock_level="5" coin_cost="500" cost="0"/>
                        <ZhenFaShengJi id="3" unlock_level="10" coin_cost="1500" cost="0"/>)"));
    auto price = upgradePrice(db, 1);
    // The assertion ends the test here if there is no price, before the pointer-style access
    // below.
    ASSERT_TRUE(price);
    EXPECT_EQ(price->amount("coin"), -500);
    EXPECT_EQ(price->amount("points"), -5);
    EXPECT_EQ(upgradePrice(db, 2)->amount("points"), -10);
    EXPECT_FALSE(upgradePrice(db, 3));  // the highest level
}

// Each bad row breaks one rule: row 2 names cell 9 where 8 is the last, row 3 has one level for
// three cells, and row 4 names effect 7 while only effect 1 is loaded. Loading still succeeds; the
// rows are found by the separate check, which returns how many are bad.
TEST_F(FormationDatabaseTest, BadRowsAreLoggedWithIdAndField) {
    log::Capture cap;
    ASSERT_TRUE(load(R"(<ZhenFaEffect id="1" damage="0" defense="5" regHp="0" skill="1"/>
        <ZhenFa id="1" position="0,4,8" level="1,1,2" require="1" effect="1"/>
        <ZhenFa id="2" position="0,4,9" level="1,1,2" require="1" effect="1"/>
        <ZhenFa id="3" position="0,4,8" level="1" require="1" effect="1"/>
        <ZhenFa id="4" position="0,4,8" level="1,1,1" require="1" effect="7"/>)"));
    EXPECT_EQ(db.checkFormationRows(), 3);
    EXPECT_TRUE(cap.contains("ZhenFa row 2: field position"));
    EXPECT_TRUE(cap.contains("ZhenFa row 3: field level"));
    EXPECT_TRUE(cap.contains("ZhenFa row 4: field effect"));
    EXPECT_FALSE(cap.contains("ZhenFa row 1"));
}

}  // namespace
}  // namespace dvk::test
