/*
 * Exercises the SQLite store on real files: values and their types across a reopen, removal,
 * bitmaps, and the choice of file and folder. The other tests cover trouble: a corrupt file, a
 * damaged entry, a lock held by another connection, a name that would leave the folder. There the
 * store is expected to return false or undefined and log a line, so each of these tests starts a
 * log capture before the call that fails. Most stores take their folder from options(); the last
 * test passes none and so depends on the data folder setting.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "runtime/Log.h"
#include "so/LocalStoreLocation.h"
#include "so/SharedObjectManager.h"

namespace dvk {
namespace {

class SharedObjectManagerTest : public ::testing::Test {
  protected:
    LocalStoreOptions options() const {
        LocalStoreOptions o;
        o.folder = dir.path();
        // No waiting for a lock: a change that meets one fails at once, which keeps the locked
        // file test quick.
        o.busyTimeoutMs = 0;
        return o;
    }
    test::TempFolder dir;
};

TEST_F(SharedObjectManagerTest, ValuesSurviveAReopen) {
    const Value package = Value::object({{"item", 2}, {"equipment", 0}, {"pet", 1}, {"total", 3}});
    {
        // The block closes this store before the second one opens the same file, so the later
        // reads come from disk.
        SharedObjectManager store("qov_pro", "/", options());
        ASSERT_TRUE(store.isOpen());
        EXPECT_EQ(store.file(), dir.path() + "/qov_pro.sqlite");
        EXPECT_TRUE(store.get("playerPackageObj").isUndefined());  // first run
        EXPECT_TRUE(store.add("playerPackageObj", package));
        // A whole number given as a double. The check after the reopen fails if it comes back as
        // the integer 1.
        EXPECT_TRUE(store.add("TavroSoundManager.LAST_SAVED_VOLUME:GLOBAL", 1.0));
        EXPECT_TRUE(store.add("PREFERRED_ISO_ZOOM", 2));
        EXPECT_TRUE(store.add("PREFERRED_ISO_ZOOM", 1));  // replaces
        // Digits given as text must come back as a string, not as the number 1901.
        EXPECT_TRUE(store.add("tutorial_stepid", "1901"));
        EXPECT_TRUE(store.get("playerPackageObj").deepEquals(package));  // without a restart
    }
    SharedObjectManager store("qov_pro", "/", options());
    const Value back = store.get("playerPackageObj");
    EXPECT_TRUE(back.deepEquals(package));
    EXPECT_TRUE(back["total"].isInt());
    const Value volume = store.get("TavroSoundManager.LAST_SAVED_VOLUME:GLOBAL");
    EXPECT_TRUE(volume.isDouble());
    EXPECT_EQ(volume.asDouble(), 1.0);
    EXPECT_EQ(store.get("PREFERRED_ISO_ZOOM").asInt(), 1);
    EXPECT_EQ(store.get("tutorial_stepid").asString(), "1901");
}

TEST_F(SharedObjectManagerTest, ClearKeyAndClear) {
    SharedObjectManager store("qov_pro", "/", options());
    store.add("a", 1);
    store.add("b", 2);
    store.add("", "empty key");
    EXPECT_EQ(store.get("").asString(), "empty key");
    EXPECT_TRUE(store.clearKey("a"));
    EXPECT_TRUE(store.get("a").isUndefined());
    EXPECT_EQ(store.get("b").asInt(), 2);
    // Removing a key that was not stored is a success too: the result tells whether the change
    // went through, not whether an entry was there.
    EXPECT_TRUE(store.clearKey("never there"));
    EXPECT_TRUE(store.clear());
    EXPECT_TRUE(store.get("b").isUndefined());
}

TEST_F(SharedObjectManagerTest, Bitmaps) {
    SharedObjectManager store("qov_pro", "/", options());
    // Two pixels by one at four bytes each make the 8 bytes given here.
    StoredBitmap bmp{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    EXPECT_TRUE(store.saveBitmapData(bmp));
    // The save above named no key, so the image lies under the default one, "bit".
    const auto back = store.getBtimapData("bit");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 2u);
    EXPECT_EQ(back->height, 1u);
    EXPECT_EQ(back->pixels, bmp.pixels);
    EXPECT_FALSE(store.getBtimapData("absent"));
    // An entry that can be stored but makes no bitmap: 5 by 5 at four bytes a pixel would be 100
    // bytes, and only one is given.
    store.add("notABitmap", Value::object({{"w", 5}, {"h", 5}, {"data", Value::bytes({1})}}));
    log::Capture cap;
    EXPECT_FALSE(store.getBtimapData("notABitmap"));
    EXPECT_TRUE(cap.contains("bitmap under \"notABitmap\" is unreadable"));
}

TEST_F(SharedObjectManagerTest, CorruptFileIsLoggedAndTheStoreRunsEmpty) {
    {
        // The stream closes at the end of the block, so the bytes are on disk before the store
        // opens the file. They are 4096 times 'x' without the SQLite header, and SQLite rejects
        // them as not a database.
        std::ofstream f(dir.path() + "/qov_pro.sqlite", std::ios::binary);
        f << std::string(4096, 'x');
    }
    log::Capture cap;
    SharedObjectManager store("qov_pro", "/", options());
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(cap.contains("running without it"));
    EXPECT_TRUE(cap.contains("qov_pro.sqlite"));
    // A store that failed to open can still be called: reads give undefined and changes give
    // false, so callers need not ask isOpen() first.
    EXPECT_TRUE(store.get("a").isUndefined());
    EXPECT_FALSE(store.add("a", 1));
    EXPECT_FALSE(store.clear());
    EXPECT_FALSE(store.saveBitmapData(StoredBitmap{}));
}

TEST_F(SharedObjectManagerTest, DamagedEntryReadsAsAbsent) {
    SharedObjectManager store("qov_pro", "/", options());
    store.add("ok", 1);
    // A second connection plants the broken row, because add() would encode whatever it was given
    // into readable text.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(store.file().c_str(), &raw), SQLITE_OK);
    // The insert names no columns, so it relies on the table having just the key and the value, in
    // that order.
    ASSERT_EQ(sqlite3_exec(raw, "INSERT INTO entries VALUES('bad', '{not json')", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    log::Capture cap;
    EXPECT_TRUE(store.get("bad").isUndefined());
    EXPECT_TRUE(cap.contains("stored value of \"bad\" is unreadable"));
    // One damaged row costs only its own value; the rest of the file stays readable.
    EXPECT_EQ(store.get("ok").asInt(), 1);
}

TEST_F(SharedObjectManagerTest, LockedFileFailsTheChangeAndKeepsReading) {
    SharedObjectManager store("qov_pro", "/", options());
    ASSERT_TRUE(store.add("a", 1));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.file().c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the write lock right away, where a plain BEGIN would wait for the first
    // write. From here until the rollback the store can't change the file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        log::Capture cap;
        EXPECT_FALSE(store.add("a", 2));
        EXPECT_TRUE(cap.contains("change of \"a\""));
        EXPECT_EQ(store.get("a").asInt(), 1);  // readers go on in WAL mode
    }
    // The rollback gives up the lock, and the store that was refused before must now write again
    // without being reopened.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.add("a", 3));
    EXPECT_EQ(store.get("a").asInt(), 3);
}

TEST_F(SharedObjectManagerTest, NamesAndPathsStayInsideTheFolder) {
    const std::string f = dir.path();
    EXPECT_EQ(LocalStoreLocation::fileFor(f, "qov_pro", "/"), f + "/qov_pro.sqlite");
    // The path turns into subfolders: "/a/b/" with the name "s" ends up as a/b/s.sqlite below the
    // folder.
    EXPECT_EQ(LocalStoreLocation::fileFor(f, "s", "/a/b/"), f + "/a/b/s.sqlite");
    EXPECT_EQ(LocalStoreLocation::fileFor(f, "s", ""), f + "/s.sqlite");
    // Refused are names that hold a slash or are "..", and paths with a "." or ".." segment.
    // "/a/./b" would stay inside the folder but is turned down as well, so a path has only one
    // spelling for this segment.
    for (auto [name, path] : {std::pair{"../x", "/"},
                              {"a/b", "/"},
                              {"", "/"},
                              {"..", "/"},
                              {"s", "/../.."},
                              {"s", "/a/./b"}}) {
        EXPECT_EQ(LocalStoreLocation::fileFor(f, name, path), "") << name << " " << path;
    }
    log::Capture cap;
    // The constructor doesn't throw on such a name; it logs the reason and leaves the store
    // closed.
    SharedObjectManager bad("../escape", "/", options());
    EXPECT_FALSE(bad.isOpen());
    EXPECT_TRUE(cap.contains("is not usable"));
}

TEST_F(SharedObjectManagerTest, DataFolderChoice) {
    LocalStoreLocation::setDataFolder("");
    ::setenv(LocalStoreLocation::kEnvVariable, (dir.path() + "/env").c_str(), 1);
    EXPECT_EQ(LocalStoreLocation::dataFolder(), dir.path() + "/env");
    {
        // Without options the folder comes from dataFolder(). Nothing has made "env" yet, so it
        // has to be created on the way to opening the file.
        SharedObjectManager store("qov_pro");
        EXPECT_TRUE(store.add("k", 1));
        EXPECT_TRUE(std::filesystem::exists(dir.path() + "/env/qov_pro.sqlite"));
    }
    LocalStoreLocation::setDataFolder(dir.path() + "/chosen");
    // The environment variable is still set here, which shows that a folder set in code wins over
    // it.
    EXPECT_EQ(LocalStoreLocation::dataFolder(), dir.path() + "/chosen");
    LocalStoreLocation::setDataFolder("");
    ::unsetenv(LocalStoreLocation::kEnvVariable);
    ::setenv("XDG_DATA_HOME", (dir.path() + "/xdg").c_str(), 1);
    // XDG_DATA_HOME is a base folder shared by many programs, so the store uses a dvk folder
    // inside it, not the folder itself.
    EXPECT_EQ(LocalStoreLocation::dataFolder(), dir.path() + "/xdg/dvk");
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace dvk
