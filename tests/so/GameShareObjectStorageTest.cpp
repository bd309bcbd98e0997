/*
 * Checks that values written through the storage come back after its instance is destroyed and
 * made anew, that a second direct construction throws, and that calls reach a manager installed in
 * its place. SetUp points the data folder at a fresh temporary folder, so the store must not be
 * asked for before that. The forwarding test needs no file: its recorder notes each call and gives
 * fixed answers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "game/services/GameServices.h"
#include "so/GameShareObjectStorage.h"
#include "so/LocalStoreLocation.h"

namespace dvk {
namespace {

class GameShareObjectStorageTest : public ::testing::Test {
protected:
    void SetUp() override { LocalStoreLocation::setDataFolder(dir.path()); }
    void TearDown() override { LocalStoreLocation::setDataFolder(""); }
    // Members are destroyed in reverse order, so swapping these two would remove the folder while
    // the store still used its file.
    test::TempFolder dir;
    // The store of the test ends with it, before its folder goes.
    GameServices context;
};

TEST_F(GameShareObjectStorageTest, TheOneStoreIsNamedAndKeepsValuesAcrossRestarts) {
    GameShareObjectStorage& s = GameShareObjectStorage::getInstance();
    EXPECT_TRUE(s.get("playerUnreleasePetCount").isUndefined());
    EXPECT_TRUE(s.add("playerUnreleasePetCount", 3));
    // Too large for a 32-bit integer, so this value is kept as a double, while the 3 above is read
    // back as an integer.
    EXPECT_TRUE(s.add("ActivityRankPopup", 1767225600000.0));
    // Without this the values below could come from memory; the next getInstance() has to read
    // them from the file.
    GameShareObjectStorage::destroyInstance();  // a restart

    GameShareObjectStorage& again = GameShareObjectStorage::getInstance();
    EXPECT_EQ(again.get("playerUnreleasePetCount").asInt(), 3);
    EXPECT_EQ(again.get("ActivityRankPopup").asDouble(), 1767225600000.0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/" + GameShareObjectStorage::DVK_LSO_STRING +
                                        ".sqlite"));
}

TEST_F(GameShareObjectStorageTest, SecondConstructionThrows) {
    GameShareObjectStorage::getInstance();
    // The instance made above still exists, so even a caller that can name the Guard gets no
    // second one.
    EXPECT_THROW(GameShareObjectStorage{GameShareObjectStorage::Guard{}}, TavroSingletonError);
}

TEST_F(GameShareObjectStorageTest, ForwardsToAnInstalledManager) {
    class Recording : public IShareObjectManager {
    public:
        // Not owned: the recorder is moved into the storage, so the list stays with the test,
        // where it can be read afterwards.
        std::vector<std::string>* calls;
        explicit Recording(std::vector<std::string>* c) : calls(c) {}
        bool add(std::string_view k, const Value&) override {
            return note("add " + std::string(k));
        }
        bool clearKey(std::string_view k) override { return note("clearKey " + std::string(k)); }
        bool clear() override { return note("clear"); }
        Value get(std::string_view k) override {
            note("get " + std::string(k));
            // No add() stored a 7, so seeing it in the test proves that the answer came from the
            // manager.
            return 7;
        }
        bool saveBitmapData(const StoredBitmap&, std::string_view k) override {
            return note("saveBitmapData " + std::string(k));
        }
        std::optional<StoredBitmap> getBtimapData(std::string_view k) override {
            note("getBtimapData " + std::string(k));
            return std::nullopt;
        }

    private:
        bool note(std::string c) {
            calls->push_back(std::move(c));
            // A refusal that the storage must hand back as it is: the test expects false from
            // add().
            return false;
        }
    };
    std::vector<std::string> calls;
    GameShareObjectStorage& s =
        GameShareObjectStorage::installInstance(std::make_unique<Recording>(&calls));
    EXPECT_FALSE(s.add("x", 1));
    EXPECT_EQ(s.get("x").asInt(), 7);
    s.clearKey("x");
    s.clear();
    // No key is passed, yet the recorder sees "bit": the storage fills in the default before it
    // forwards the call.
    s.saveBitmapData(StoredBitmap{});
    s.getBtimapData("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"add x", "get x", "clearKey x", "clear",
                                               "saveBitmapData bit", "getBtimapData y"}));
}

}  // namespace
}  // namespace dvk
