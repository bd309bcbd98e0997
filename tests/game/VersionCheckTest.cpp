/*
 * Checks the version comparison, which reads up to three dotted numbers and compares them from the
 * left.
 */
#include <gtest/gtest.h>

#include "game/VersionCheck.h"

namespace dvk {
namespace {

TEST(VersionCheck, ComparesMajorMinorPatch) {
    struct Case {
        const char* server;
        const char* client;
        bool newer;
    };
    // Parts compare as numbers, so 1.10.0 is newer than 1.9.9. A fourth part is ignored, and an
    // empty client version is never outdated, although it would parse as 0.0.0.
    for (Case c :
         {Case{"1.2.3", "1.2.2", true}, Case{"1.2.3", "1.2.3", false}, Case{"1.3", "1.2.9", true},
          Case{"1.10.0", "2.0.0", false}, Case{"1.10.0", "1.9.9", true},
          Case{"2.0.0", "1.10.0", true}, Case{"1.2.3", "", false}, Case{"", "1.0.0", false},
          Case{"1.2.3.9", "1.2.3", false}, Case{"1.x.1", "1.0.0", true},
          Case{"abc", "0.0.0", false}, Case{"1.2.10", "1.2.9", true}}) {
        EXPECT_EQ(VersionCheck::serverIsNewer(c.server, c.client), c.newer)
            << c.server << " vs " << c.client;
    }
}

TEST(VersionCheck, MissingAndNonNumericPartsCountZero) {
    EXPECT_EQ(VersionCheck::parse("3"), (VersionCheck::Tuple{3, 0, 0}));
    EXPECT_EQ(VersionCheck::parse("3..7"), (VersionCheck::Tuple{3, 0, 7}));
    // Leading digits count, so "4b" gives 4, and the absent third part gives 0.
    EXPECT_EQ(VersionCheck::parse("4b.5"), (VersionCheck::Tuple{4, 5, 0}));
    EXPECT_EQ(VersionCheck::parse(""), (VersionCheck::Tuple{0, 0, 0}));
}

}  // namespace
}  // namespace dvk
