// The rebuild of the shown map by the game controller: the tear-down and
// start order of the per-map managers, the map-ready listeners, the area
// controller's part, the entities and land decorations, and the help file
// loaded once the quests are ready.

#include <algorithm>

#include "../business/CommandTestSupport.h"
#include "game/control/GameController.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "iso/IsoExtendCover.h"
#include "iso/MapEvents.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/NoTavroManager.h"
#include "runtime/Log.h"
#include "runtime/net/FakeHttpTransport.h"

namespace dvk::test {
namespace {

// The area controller as the controller sees it: every call is logged.
class LoggingArea : public IAreaControl {
public:
    explicit LoggingArea(std::vector<std::string>& log) : log_(log) {}
    void updateState(const std::string& s) override { log_.push_back("area:state " + s); }
    void start(Player& owner) override { log_.push_back("area:start " + owner.gameuid); }
    void stop() override { log_.push_back("area:stop"); }

private:
    std::vector<std::string>& log_;
};

class GameControllerMapTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        TavroLoadService::getInstance().initialize(std::make_shared<NoTavroManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        auto& c = GameController::getInstance();
        c.setAreaControlFactory([this] { return std::make_unique<LoggingArea>(log); });
        ports.showAreaLoading = [this](const std::string&) { log.push_back("loading"); };
        ports.hideAreaLoading = [this] { log.push_back("hide"); };
    }
    void TearDown() override {
        GameController::getInstance().dispose();
        TavroLoadService::destroyInstance();
        CommandTest::TearDown();
    }
    // Logs in an existing player and answers his LoadGame with `state`.
    void logInWith(Value state) {
        auto& c = GameController::getInstance();
        c.startGame();
        proxy->reply(
            0, Value::object({{"authcode", 99}, {"is_access", 0}, {"gameuid", "7"}, {"isnew", 0}}));
        state.set("gameuid", "7");
        state.set("uid", "device-1");
        proxy->reply(1, state);
    }
    static Value building(int dataid, const char* itemid, int x, int y) {
        return Value::object({{"dataid", dataid},
                              {"itemid", itemid},
                              {"iso_x", x},
                              {"iso_y", y},
                              {"construct_step", 3}});
    }
    std::size_t countOf(const std::string& line) const {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), line));
    }

    net::FakeHttpTransport fake;
    net::HttpTransport::Scoped transport{fake};
};

// Each manager registers at its place; the places run in a fixed order
// whatever the order of registration, tear-down and start in their own.
TEST_F(GameControllerMapTest, ManagersStopAndStartInTheirPlacesOrder) {
    using P = MapManagers::Place;
    using Ph = MapManagers::Phase;
    auto& c = GameController::getInstance();
    const std::vector<std::pair<P, const char*>> places = {
        {P::MapQueues, "queues"},     {P::Camera, "camera"},      {P::AreaController, "area-hook"},
        {P::MousePicking, "picking"}, {P::SkinRenderer, "skins"}, {P::BuildingStates, "buildings"},
    };
    for (const auto& [place, name] : places) {
        c.managers().add(place, Ph::TearDown,
                         [this, n = std::string(name)] { log.push_back("stop " + n); });
        c.managers().add(place, Ph::Start,
                         [this, n = std::string(name)] { log.push_back("start " + n); });
    }
    logInWith(Value::object());
    log.clear();
    c.loadPlayerMap(*GameObjectManager::getInstance().activePlayer());
    EXPECT_EQ(log, (std::vector<std::string>{
                       "stop buildings", "stop skins", "stop picking", "stop camera", "area:stop",
                       "stop area-hook", "stop queues", "hide", "area:state HOME", "hide",
                       "start buildings", "start skins", "start picking", "area:start 7",
                       "start area-hook", "start camera", "start queues"}));
    EXPECT_TRUE(c.isoStage().areaRendererRunning());
}

// The stage's floor first (priority 10), then the controller's start of the
// map (5), then the HUD's zoom (0); the map-ready event goes out before any
// entity exists, the server-load event before the layout.
TEST_F(GameControllerMapTest, ReadyListenersRunByPriorityAndTheMapIsAnnouncedBeforeItsEntities) {
    auto& c = GameController::getInstance();
    GameMap& map = c.map();
    std::size_t entitiesAtAnnounce = 99, entitiesAtHud = 0;
    bool coversAtStage = true;
    auto stage = map.listen(
        iso::kMapReadyEvent,
        [&](Event&) {
            coversAtStage = !map.covers().extendCovers().empty();
            log.push_back("stage");
        },
        GameController::STAGE_READY_PRIORITY);
    auto hud = map.listen(
        iso::kMapReadyEvent,
        [&](Event&) {
            entitiesAtHud = map.buildings().size();
            log.push_back("hud");
        },
        GameController::HUD_READY_PRIORITY);
    auto server = c.events().listen(GameController::AREA_SERVER_LOAD_COMPLETE,
                                    [&](Event&) { log.push_back("server-load"); });
    auto announce = c.events().listen(IGameControl::AREA_MAP_LOAD_COMPLETE, [&](Event&) {
        entitiesAtAnnounce = map.buildings().size() + map.props().size() + map.garbages().size();
        log.push_back("map-load");
    });
    Value state =
        Value::object({{"buildings", Value::array({building(31, "200001", 12, 0)})},
                       {"user_map", Value::array({Value::object({{"iso_x", 8}, {"iso_y", 8}})})}});
    logInWith(state);
    const std::vector<std::string> want = {"server-load",     "stage", "hide",         "map-load",
                                           "area:state HOME", "hide",  "area:start 7", "hud"};
    std::vector<std::string> seen;
    for (const auto& l : log)
        if (std::find(want.begin(), want.end(), l) != want.end()) seen.push_back(l);
    EXPECT_EQ(seen, want);
    EXPECT_FALSE(coversAtStage) << "the covers come with the controller's handler";
    EXPECT_EQ(entitiesAtAnnounce, 0u);
    EXPECT_EQ(entitiesAtHud, 1u) << "the entities stand when the HUD's handler runs";
    EXPECT_EQ(map.covers().extendCovers().size(), 8u) << "every block but the bought one";
    EXPECT_EQ(c.isoStage().mainContainer()->x(), 0);
    EXPECT_EQ(c.isoStage().mainContainer()->y(), -256);
}

// The blocks the player has not bought carry their decorations: garbage
// and props of the block's list, no building kind, no server id, not
// counted for readiness.
TEST_F(GameControllerMapTest, UnboughtBlocksCarryTheirDecorations) {
    Value state =
        Value::object({{"user_map", Value::array({Value::object({{"iso_x", 8}, {"iso_y", 8}})})}});
    logInWith(state);
    PlayerMapObjects& objects = GameController::getInstance().objects();
    // Eight unbought blocks with two garbage entries each, the middle one
    // (bought) left out; 600001 is a garbage kind too.
    EXPECT_EQ(objects.decorations().size(), 16u);
    EXPECT_EQ(objects.entityTotal(), 0) << "decorations are not counted";
    for (const auto& d : objects.decorations()) {
        EXPECT_EQ(d->record().dataid(), -1);
        EXPECT_FALSE(d->gridX() >= 8 && d->gridX() < 16 && d->gridY() >= 8 && d->gridY() < 16)
            << "nothing on the bought block";
    }
}

// Without a first map the area controller is not given a state; the line
// names the flag.
TEST_F(GameControllerMapTest, TheAreaStateWaitsForTheFirstMap) {
    log::Capture lines;
    auto& c = GameController::getInstance();
    c.startGame();
    GameObjectManager::getInstance().setActivePlayer(std::make_shared<Player>());
    c.initGameIsoObject();
    EXPECT_TRUE(lines.contains("Not starting area controller yet:  first map ready = false"));
    EXPECT_EQ(countOf("area:state HOME"), 0u);
}

// The quests start once the secondary data is in; each INIT_FINISHED loads
// the help file, whose text goes to the tutorial. A missing or malformed
// file is logged with its address and place, and the game goes on.
TEST_F(GameControllerMapTest, TheHelpFileGoesToTheTutorialOnceTheQuestsAreReady) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        bool read;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a help file", "<help><step id=\"1\"/></help>", 200, true, nullptr},
        {"a malformed file", "<help><step id=\"1\">\n</help>", 200, false,
         "the help file /assets/help.xml did not load (Failed to read in XML from url = "
         "/assets/help.xml"},
        {"a missing file", "not found", 404, false, "the help file /assets/help.xml did not load"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The quests ready at once, and a tutorial that keeps what it is given.
        struct Quests : IQuestService {
            int inits_ = 0;
            int inits() const { return inits_; }
            void init() override {
                ++inits_;
                events().dispatch(INIT_FINISHED);
            }
        } quests;
        struct Tutorial : IUserHelpService {
            int inits_ = 0;
            std::string helpXml_;
            int inits() const { return inits_; }
            const std::string& helpXml() const { return helpXml_; }
            void init(const std::string& xml) override {
                ++inits_;
                helpXml_ = xml;
            }
        } tutorial;
        context.setQuests(&quests);
        context.setHelp(&tutorial);
        log::Capture lines;
        GameController::getInstance().initQuest();
        EXPECT_EQ(quests.inits(), 1);
        // The loader tries a failed address again a few times.
        for (int attempt = 0; attempt < 5; ++attempt) {
            const long request = fake.find("/assets/help.xml");
            ASSERT_GE(request, 0);
            if (!fake.running(static_cast<std::size_t>(request))) break;
            fake.reply(static_cast<std::size_t>(request), net::toBytes(k.body), k.status);
        }
        EXPECT_EQ(tutorial.inits(), k.read ? 1 : 0);
        if (k.read) {
            EXPECT_NE(tutorial.helpXml().find("<step id=\"1\""), std::string::npos);
        }
        if (k.logged) {
            EXPECT_TRUE(lines.contains(k.logged)) << lines.text();
        }
        if (k.logged && std::string(k.name) == "a malformed file") {
            EXPECT_TRUE(lines.contains("at line 2"));
        }
        // A further INIT_FINISHED loads the file again.
        const std::size_t before = fake.count();
        quests.events().dispatch(IQuestService::INIT_FINISHED);
        EXPECT_EQ(fake.count(), before + 1);
        context.setQuests(nullptr);
        context.setHelp(nullptr);
        GameController::destroyInstance();
    }
}

}  // namespace
}  // namespace dvk::test
