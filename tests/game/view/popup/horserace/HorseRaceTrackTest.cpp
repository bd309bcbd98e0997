/*
 * Checks the race without a screen: the track that moves four horses frame by frame, and the
 * functions that turn a server reply into what the track needs. A reply gives the player's rank,
 * the other horses' ranks and a speed table; ranks become the letters 'a' to 'd', and letters with
 * a table go into start. From then on step alone moves the horses until the last one is on the
 * line. Positions and speeds are whole twentieths of a pixel, which is why frames and positions
 * are compared exactly.
 */
#include <gtest/gtest.h>

#include "game/view/popup/horserace/HorseRaceTrack.h"

namespace dvk::horserace {
namespace {

// Runs a race with letters a to d on horses 1 to 4 and records, for each
// horse, the frame in which it is set onto the finish line.
std::array<int, kHorses> finishFrames(int table, int* endFrame) {
    HorseRaceTrack track;
    track.start({'a', 'b', 'c', 'd'}, table);
    std::array<int, kHorses> at{0, 0, 0, 0};
    // The slowest table needs 551 frames, so the limit leaves room and still ends the loop if a
    // race never finishes. The end frame is then -1, which matches no case.
    for (int frame = 1; frame <= 1000; ++frame) {
        bool done = track.step();
        for (int i = 0; i < kHorses; ++i) {
            // A horse stays on the line once it is there, so the test for 0 keeps the first frame
            // and not the last.
            if (at[static_cast<std::size_t>(i)] == 0 && track.horse(i).x == kFinishX)
                at[static_cast<std::size_t>(i)] = frame;
        }
        if (done) {
            *endFrame = frame;
            return at;
        }
    }
    *endFrame = -1;
    return at;
}

TEST(HorseRaceTrack, EachTableFinishesItsLettersAtTheKnownFrames) {
    struct Case {
        int table;
        std::array<int, kHorses> frames;
    };
    const Case cases[] = {
        {0, {222, 234, 260, 284}}, {1, {222, 234, 260, 284}}, {2, {177, 192, 237, 263}},
        {3, {219, 234, 244, 298}}, {4, {184, 203, 225, 302}}, {5, {333, 364, 458, 551}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        int end = 0;
        EXPECT_EQ(finishFrames(c.table, &end), c.frames);
        EXPECT_EQ(end, c.frames[3]);  // the race ends as the last horse is set there
    }
}

TEST(HorseRaceTrack, PositionsStayExactAndHorsesStopOnTheLine) {
    HorseRaceTrack track;
    // Horse 1 gets the letter 'd', so index 0 is the one to finish last.
    track.start({'d', 'a', 'b', 'c'}, 4);
    // Table 4's "d" leads at first and finishes last.
    for (int f = 0; f < 20; ++f) track.step();
    EXPECT_GT(track.horse(0).x, track.horse(1).x);
    bool passedLine = false;
    while (!track.finished()) {
        track.step();
        for (int i = 0; i < kHorses; ++i) {
            const Horse& h = track.horse(i);
            passedLine = passedLine || h.x > kFinishX;
            // Running ends only when the horse is set onto the line. In the frame where it has
            // gone past, it still counts as running.
            EXPECT_EQ(h.running, h.x != kFinishX);
        }
    }
    EXPECT_TRUE(passedLine);  // a step passes 627 and the next frame sets it onto 627
    EXPECT_EQ(track.frames(), 302);
    track.reset();
    for (int i = 0; i < kHorses; ++i) EXPECT_EQ(track.horse(i).x, kInitX);
}

TEST(HorseRaceTrack, SectionsAndSpeedsInTwentieths) {
    // Divide by 20 for pixels. A section includes its upper limit, so 3150 is still in section 1
    // and one unit more is in section 2.
    EXPECT_EQ(sectionOf(kInitX), 1);
    EXPECT_EQ(sectionOf(3150), 1);  // 157.5 px
    EXPECT_EQ(sectionOf(3151), 2);  // 157.55 px
    EXPECT_EQ(sectionOf(10670), 5);
    EXPECT_EQ(sectionOf(10671), 6);  // 533.55 px
    EXPECT_EQ(sectionOf(kFinishX + 100), 6);
    EXPECT_EQ(speedOf(3, 'd', 6), 16);  // 0.8 px
    EXPECT_EQ(speedOf(5, 'c', 5), 10);  // 0.5 px
}

// The rank is the eighth digit less 4: 1234567500 has a 5 there and gives 1, a 9 gives 5, and a 0
// gives -4. Too few digits or a character that is no digit gives 0. Ranks other than 1, 2 and 3
// take the letter 'd'.
TEST(HorseRaceResult, PlayerRankFromTheEighthDigitOfTime) {
    struct Case {
        Value time;
        int rank;
        char letter;
    };
    const Case cases[] = {
        {Value(1234567500.0), 1, 'a'},
        {Value(1234567600.0), 2, 'b'},
        {Value("12345677"), 3, 'c'},
        {Value(1234567800.0), 4, 'd'},
        {Value(1234567900.0), 5, 'd'},
        {Value(1234567000.0), -4, 'd'},
        {Value(1234567), 0, 'd'},
        {Value("1234567x"), 0, 'd'},
        {Value(), 0, 'd'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.toString());
        EXPECT_EQ(playerRankOf(c.time), c.rank);
        EXPECT_EQ(letterOfRank(playerRankOf(c.time)), c.letter);
    }
}

TEST(HorseRaceResult, OtherRanksSkipThePlayersAndKeepArrayOrder) {
    // Here the rank is the eighth digit less 1, so these are ranks 1 to 4, and the player's own
    // rank 2 is passed over.
    Value need = Value::array({Value(10000002), Value(10000003), Value(10000004), Value(10000005)});
    OtherRanks o = otherRanksOf(need, 2);
    ASSERT_EQ(o.count, 3);
    EXPECT_EQ(o.rank, (std::array<int, 3>{1, 3, 4}));

    Value reversed = Value::array({Value(10000005), Value(10000004), Value(10000002)});
    o = otherRanksOf(reversed, 1);
    ASSERT_EQ(o.count, 2);
    EXPECT_EQ(o.rank[0], 4);
    EXPECT_EQ(o.rank[1], 3);
}

TEST(HorseRaceResult, LettersGoToTheHorsesInTheSelectedHorsesOrder) {
    OtherRanks three;
    three.rank = {2, 3, 4};
    three.count = 3;
    struct Case {
        int selected;
        std::array<char, kHorses> letters;
    };
    // The other ranks' letters b, c and d are dealt out in an order that depends on the picked
    // horse. With horse 1 picked it is 3, 2, 4; with horse 2 it is 1, 4, 3; with 3 or 4 the
    // remaining horses follow in ascending order.
    const Case cases[] = {
        {1, {'a', 'c', 'b', 'd'}},
        {2, {'b', 'a', 'd', 'c'}},
        {3, {'b', 'c', 'a', 'd'}},
        {4, {'b', 'c', 'd', 'a'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        EXPECT_EQ(lettersFor(c.selected, 1, three), c.letters);
    }
}

TEST(HorseRaceResult, HorsesWithoutAnOtherRankRunAsD) {
    OtherRanks one;
    one.rank = {1, 0, 0};
    one.count = 1;
    // Horse 3 is the player's and gets 'b' for rank 2. The single other rank goes to horse 1 as
    // 'a', and the two horses left over run as 'd'.
    EXPECT_EQ(lettersFor(3, 2, one), (std::array<char, kHorses>{'a', 'd', 'b', 'd'}));
    EXPECT_EQ(lettersFor(1, 7, OtherRanks{}), (std::array<char, kHorses>{'d', 'd', 'd', 'd'}));
}

TEST(HorseRaceResult, TableIndexOutsideTheSixIsZero) {
    EXPECT_EQ(tableIndexOf(Value(4)), 4);
    EXPECT_EQ(tableIndexOf(Value("5")), 5);
    EXPECT_EQ(tableIndexOf(Value(6)), 0);
    EXPECT_EQ(tableIndexOf(Value(-1)), 0);
    EXPECT_EQ(tableIndexOf(Value()), 0);
    EXPECT_EQ(tableIndexOf(Value(2.5)), 0);
}

}  // namespace
}  // namespace dvk::horserace
