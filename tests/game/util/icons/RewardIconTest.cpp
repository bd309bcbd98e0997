/*
 * Checks how a reward text such as "Pet:910101:1,Item:100002:3" becomes a list of icons in the
 * order of its entries. The factory asks for game data only through the callbacks in the records,
 * which the fixture fills from small maps and fixed answers. An entry's kind decides what is
 * asked; the key that comes back then leads to a picture address or to one of the factory's own
 * bitmaps. The helper at the end of the fixture turns the icons into strings, so a whole result is
 * compared at once.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/util/MapConfig.h"
#include "game/util/icons/IconFactory.h"
#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

// Stands in for the picture component: remembers where it would load from.
struct Picture : DisplayContainer {
    std::string url;
    double w = 0, h = 0;
};

struct RewardIcons : ::testing::Test {
    std::map<std::string, std::string> pets{{"910101", "pet_fox"}};
    // The first word picks the route: an Account item shows one of the factory's bitmaps, a
    // Package item a picture named by its third word, and a Fictional item gives no entry at all.
    std::map<std::string, RewardRecords::ItemArt> items{
        {"100001", {"Account", "coin", "coin"}},    {"100002", {"Package", "bag", "potion"}},
        {"100003", {"Account", "gem1", "gem_key"}}, {"100004", {"Account", "wood", "wood"}},
        {"100005", {"Fictional", "x", "x"}},
    };
    RewardRecords records;

    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
        // The key replaces the $ in the pet address, so pet_fox becomes /a/pets/pet_fox.png. The
        // other pictures are built from the general address.
        MapConfig::getInstance().populate(
            {{"assets_url", "/a/"}, {"petIcon_assets_url", "/a/pets/$.png"}});
        // An empty optional is how a lookup says that there is no record; the factory answers it
        // with a placeholder and a log line.
        records.petKey = [this](const std::string& id) -> std::optional<std::string> {
            auto it = pets.find(id);
            return it == pets.end() ? std::nullopt : std::optional(it->second);
        };
        records.item = [this](const std::string& id) -> std::optional<RewardRecords::ItemArt> {
            auto it = items.find(id);
            return it == items.end() ? std::nullopt : std::optional(it->second);
        };
        records.skillKey = [](const std::string& id) -> std::optional<std::string> {
            return id == "7001" ? std::optional<std::string>("fireball") : std::nullopt;
        };
        records.equipmentKey = [](const std::string& id, int q) -> std::optional<std::string> {
            if (id != "813001") return std::nullopt;
            // A quality outside 1 to 5 falls back to 1, so 813001 with quality 7 gives 813001_1.
            return id + "_" + std::to_string(q < 1 || q > 5 ? 1 : q);
        };
        // Only the slot gem1 has an ore. Its answer is a type word, which the factory then looks
        // up as it would "coin".
        records.playerOre = [](const std::string& slot) {
            return slot == "gem1" ? std::string("energy") : std::string();
        };
        records.picture = [](const std::string& url, double w, double h) {
            auto p = std::make_shared<Picture>();
            p->url = url;
            p->w = w;
            p->h = h;
            return p;
        };
    }
    void TearDown() override {
        IconFactory::reset();
        SymbolRegistry::global().clear();
        // The addresses live in a singleton, so they would otherwise carry over into later tests.
        MapConfig::destroyInstance();
    }

    // What each entry shows: a picture's address, "icon WxH", or "empty".
    std::vector<std::string> shown(const std::string& text, double w = 50, double h = 40) {
        std::vector<std::string> out;
        for (const auto& icon : IconFactory::getGeneralRewardIcon(text, w, h, records)) {
            if (!icon) {
                // Kept apart from "empty", so that a null in the list cannot pass for a
                // placeholder object.
                out.push_back("null");
            } else if (auto p = std::dynamic_pointer_cast<Picture>(icon)) {
                // A picture is given the requested box unchanged, whereas a bitmap is sized by its
                // width and may end up taller than the box.
                EXPECT_EQ(p->w, w);
                EXPECT_EQ(p->h, h);
                out.push_back(p->url);
            } else if (std::dynamic_pointer_cast<Bitmap>(icon)) {
                out.push_back("icon " + std::to_string(int(icon->width())) + "x" +
                              std::to_string(int(icon->height())));
            } else {
                out.push_back("empty");
            }
        }
        return out;
    }
};

TEST_F(RewardIcons, EntriesShowInTheOrderOfTheText) {
    using V = std::vector<std::string>;
    // The ore case runs through several steps: item 100003 names gem1, the player's row answers
    // "energy", and that icon is 20 by 30. Scaled to width 50 it is 75 high, and the requested
    // height of 40 plays no part.
    struct Case {
        const char* text;
        V expected;
    } cases[] = {
        {"", V{}},
        {"Pet:910101:1,Item:100002:3", V{"/a/pets/pet_fox.png", "/a/item/potion.png"}},
        {"Item:100001:500", V{"icon 50x50"}},  // coinIcon, sized by width only
        {"Item:100003:2", V{"icon 50x75"}},    // the ore word (energy) from the player's row
        {"Skill:7001:1", V{"/a/skill/fireball.png"}},
        {"HorseTicket:whatever:1", V{"/a/item/HorseTicket.png"}},
        {"Equipment:813001:1_3", V{"/a/equipment/813001_3.png"}},
        {"Equipment:813001:1", V{"/a/equipment/813001_1.png"}},
        {"Equipment:813001:1_7", V{"/a/equipment/813001_1.png"}},
        {"Equipment:813001:1_x", V{"/a/equipment/813001_1.png"}},
        {"Item:100005:1,Gold:1:1,Pet:910101:1", V{"/a/pets/pet_fox.png"}},  // no entries
        {"Pet", V{"empty"}},                                                // no id: no record
    };
    for (const auto& c : cases) EXPECT_EQ(shown(c.text), c.expected) << c.text;
}

TEST_F(RewardIcons, MissingRecordsAndIconlessValuesGiveEmptyPlaceholders) {
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {"Pet:1:1", "no pet 1"},
        {"Item:9:1", "no item 9"},
        {"Skill:9:1", "no skill 9"},
        {"Equipment:9:1_2", "no equipment 9"},
        {"Item:100004:5", "no icon for \"wood\""},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that a line logged by an earlier one cannot satisfy the
        // check.
        log::Capture logs;
        // The skill after the bad entry shows that a failure keeps its own place in the list and
        // does not stop the entries behind it.
        EXPECT_EQ(shown(std::string(c.text) + ",Skill:7001:1"),
                  (std::vector<std::string>{"empty", "/a/skill/fireball.png"}))
            << c.text;
        EXPECT_TRUE(logs.contains(c.logged)) << c.text << ": " << logs.text();
    }
}

}  // namespace
}  // namespace dvk
