// The main road of a new player, through the running program against its
// gateway on a virtual clock, by pointer presses on the stage: the island
// shows; a house bought through the build button and the shop is dragged
// onto open land, confirmed and built in three steps; a farm bought the same
// way is started through its action bar and production screen, and the farm
// quest is offered and done on both sides; the clock
// moves on, the plates say "harvest", both are harvested (the house starts
// again, the farm's drops fly to their bars); a block is bought and its
// garbage cleared in turn; orders queued when the map switches are dropped;
// the neighbour is visited and home comes back. After each step the client
// agrees with the gateway's state file, and at the marked ones the screen
// is compared with its stored picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../support/GatewayProcess.h"
#include "../../support/PetSkins.h"
#include "../../support/ProgramRoot.h"
#include "GatewayStateFile.h"
#include "RepliesWithinTheTurn.h"
#include "RoadSteps.h"
#include "Screenshot.h"
#include "game/Game.h"
#include "game/control/GameController.h"
#include "game/control/area/AreaController.h"
#include "game/control/area/AvatarController.h"
#include "game/control/area/PlacingMapObjectController.h"
#include "game/control/proxy/CommandController.h"
#include "game/model/ExtendMap.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/util/AppConfig.h"
#include "game/view/context/IsoBuildingProgressBar.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/producePanel/GuiProduceIndustryPanel.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/GameIsoPlayerGarbage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "game/view/loot/LootManager.h"
#include "game/view/popup/ExpansionPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/tooltip/BitmapTextFactory.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "iso/IsoExtendCover.h"
#include "iso/IsoStaticEntity.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk {
namespace {

namespace fs = std::filesystem;
using testing::RoadSteps;

// Records the name of every command the game hands to the batcher.
class NamingSender : public ICommandSender {
public:
    void sendCommand(std::shared_ptr<IAmfCommand> command) override {
        names.push_back(command->command());
        CommandController::getInstance().sendCommand(std::move(command));
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    std::vector<std::string> names;
};

class MainRoadTest : public ::testing::Test {
protected:
    static constexpr const char* kUid = "road-player";
    static constexpr double kHours = 3600.0 * 1000.0;

    MainRoadTest()
        : root_(test::freshProgramRoot("dvk-road")),
          // The player has the new-player tutorial behind him: his saved
          // step is past its last step.
          gateway_({"--assets", (root_ / "assets").string() + ":" + DVK_ART_DIR, "--clock",
                    "requests", "--state", (root_ / "state.sqlite").string(),
                    "--new-player-step", "90107"}),
          state_((root_ / "state.sqlite").string()) {}
    ~MainRoadTest() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The shared test settings, with the gateway's assets as the asset host.
    std::string settingsFile() const {
        std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings");
        std::stringstream text;
        text << in.rdbuf() << "\nasset_host = " << gateway_.url("") << "\n";
        const fs::path path = root_ / "road.settings";
        std::ofstream(path) << text.str();
        return path.string();
    }

    // --- the running program
    ProgramParts& parts() { return *parts_; }
    GameController& controller() { return parts_->controller; }
    GameIsoStage& iso() { return *parts_->homeMap.stage(); }
    GameMap& map() { return iso().gameMap(); }
    Player& player() { return *GameObjectManager::getInstance().activePlayer(); }
    AreaController& area() { return *parts_->area; }
    bool idle() const {
        auto& commands = CommandController::getInstance();
        auto* proxy = dynamic_cast<SpecialGameServerProxy*>(commands.proxy());
        return commands.waitingCount() == 0 && commands.requestQueueSize() == 0 &&
               (!proxy || !proxy->hasActiveRequest()) && curl_.running() == 0;
    }
    bool shownAndSettled(const std::string& gameuid) {
        GameController& c = controller();
        return c.targetPlayer() && c.targetPlayer()->gameuid == gameuid &&
               !parts_->game->areaLoadingScreen().visible() && !c.objects().loading() && idle();
    }

    // --- the pointer
    Point stagePoint(double gx, double gy) {
        const double x = gx * 32, y = gy * 32;
        return iso().scene()->container()->localToGlobal({x - y, (x + y) / 2});
    }
    // The middle of an object's footprint.
    Point middleOf(const iso::IsoMapEntity& e) {
        return stagePoint(e.gridX() + e.gridWidth() / 2.0, e.gridY() + e.gridLength() / 2.0);
    }
    void press(Point p) {
        parts_->stage.injectMouseMove(p.x, p.y);
        parts_->stage.injectMouseDown(p.x, p.y);
        parts_->stage.injectMouseUp(p.x, p.y);
    }
    void pressObject(const DisplayObjectPtr& object) {
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->stage()) << object->name() << " is not shown";
        const Rect r = object->getBounds(nullptr);
        press({r.x + r.width / 2, r.y + r.height / 2});
    }
    // A press on the tile, a move over the path's tiles and the release.
    void drag(GridPoint from, std::initializer_list<GridPoint> path) {
        Point p = stagePoint(from.x + 0.5, from.y + 0.5);
        parts_->stage.injectMouseMove(p.x, p.y);
        parts_->stage.injectMouseDown(p.x, p.y);
        for (const auto& g : path) {
            p = stagePoint(g.x + 0.5, g.y + 0.5);
            parts_->stage.injectMouseMove(p.x, p.y);
        }
        parts_->stage.injectMouseUp(p.x, p.y);
    }
    // A free w x l spot on opened land, away from everything, seen on the
    // screen clear of the HUD.
    std::optional<GridPoint> freeSpot(int w, int l) {
        for (int y = 1; y + l + 1 <= 24; ++y)
            for (int x = 1; x + w + 1 <= 24; ++x) {
                bool free = true;
                for (int dx = -1; dx <= w && free; ++dx)
                    for (int dy = -1; dy <= l && free; ++dy) {
                        iso::Tile* t = map().getTileAt(x + dx, y + dy);
                        free = t && t->expaned() && !t->owner();
                    }
                const Point p = stagePoint(x + w / 2.0, y + l / 2.0);
                if (free && p.x > 100 && p.x < 900 && p.y > 150 && p.y < 640)
                    return GridPoint{x, y};
            }
        return std::nullopt;
    }

    // --- the HUD's shop and the action bar
    std::shared_ptr<InterimListPopup> screen() {
        auto s = parts_->interimShop.lastScreen();
        return s && s->stage() ? s : nullptr;
    }
    static std::shared_ptr<DisplayContainer> descendant(const DisplayContainer& in,
                                                        const std::string& name) {
        for (const auto& child : in.children()) {
            auto c = std::dynamic_pointer_cast<DisplayContainer>(child);
            if (!c) continue;
            if (c->name() == name) return c;
            if (auto found = descendant(*c, name)) return found;
        }
        return nullptr;
    }
    // The pick button of the screen's row of that name.
    DisplayObjectPtr rowButton(InterimListPopup& popup, const std::string& name) {
        auto list = descendant(popup, "list");
        for (std::size_t i = 0; list && i < popup.rows().size(); ++i) {
            if (popup.rows()[i].name != name) continue;
            if (list->numChildren() <= static_cast<int>(i)) return nullptr;
            auto row =
                std::dynamic_pointer_cast<DisplayContainer>(list->getChildAt(static_cast<int>(i)));
            return row ? row->getChildByName("pickButton") : nullptr;
        }
        return nullptr;
    }
    // The land offer on show, or null.
    std::shared_ptr<ExpansionPopup> landOffer() {
        auto s = std::dynamic_pointer_cast<ExpansionPopup>(PopupManager::instance().currentPopup());
        return s && s->stage() ? s : nullptr;
    }
    // The production screen on show, or null.
    std::shared_ptr<ProducePopup> productionScreen() {
        auto s = std::dynamic_pointer_cast<ProducePopup>(PopupManager::instance().currentPopup());
        return s && s->stage() ? s : nullptr;
    }
    // The shop from the build button, and its row for the kind picked.
    void buyThroughTheShop(const std::string& offerName) {
        pressObject(parts_->hud->buildButton());
        auto shop = screen();
        ASSERT_TRUE(shop) << "the build button opens the shop";
        EXPECT_FALSE(parts_->homeMap.picking().started()) << "the shop is modal";
        pressObject(rowButton(*shop, AppConfig::text.getValue(offerName)));
        EXPECT_FALSE(screen()) << "picking closes the shop";
        ASSERT_TRUE(area().isPlacingMapObject());
        EXPECT_EQ(area().areaState(), "PLACING_BUILDING");
        EXPECT_TRUE(ShopBuildingConfirmTip::getInstance().showing());
    }
    // The shop's pick shows once its art is in.
    bool carriedHasArt() {
        auto* placing = dynamic_cast<PlacingMapObjectController*>(area().currentController());
        auto* view =
            placing ? dynamic_cast<iso::IsoStaticEntity*>(placing->mapObject().get()) : nullptr;
        return view && view->hasSkin();
    }
    // The placed object follows the pointer onto a free spot; yes buys it.
    std::shared_ptr<GameIsoPlayerBuilding> dragOntoOpenLandAndConfirm() {
        auto* placing = dynamic_cast<PlacingMapObjectController*>(area().currentController());
        EXPECT_TRUE(placing);
        if (!placing) return nullptr;
        auto view = std::dynamic_pointer_cast<GameIsoPlayerBuilding>(placing->mapObject());
        EXPECT_TRUE(view);
        if (!view) return nullptr;
        const auto spot = freeSpot(view->gridWidth(), view->gridLength());
        EXPECT_TRUE(spot) << "no free spot on the opened land";
        if (!spot) return nullptr;
        const GridPoint from = view->gridPoint();
        drag(from, {{from.x, spot->y}, *spot});
        EXPECT_EQ(view->gridPoint(), *spot);
        EXPECT_TRUE(placing->okToPlace());
        EXPECT_EQ(naming_.count("building/Buy"), bought_) << "a new object waits for yes";
        if (!bought_) shot("02_house_on_open_land_with_yes_and_no");
        pressObject(ShopBuildingConfirmTip::getInstance().yesButton());
        ++bought_;
        EXPECT_EQ(naming_.count("building/Buy"), bought_);
        EXPECT_EQ(area().areaState(), "HOME");
        return view;
    }
    double barProgress() {
        auto* b = dynamic_cast<IsoBuildingProgressBar*>(iso().constructionBar().get());
        return b && b->running() ? b->progress() : 0;
    }
    static bool barRunning(const MapProgressBarPtr& bar) {
        auto* b = dynamic_cast<IsoBuildingProgressBar*>(bar.get());
        return b && b->running();
    }
    // A press on the building as a user clicks it.
    void clickBuilding(const GameIsoPlayerBuilding& view) { press(middleOf(view)); }
    PlayerBuilding& record(const std::shared_ptr<GameIsoPlayerBuilding>& view) {
        return *view->playerBuilding();
    }
    // Each construction step of a bought building: its click, the bar's
    // end, Build and the step's reward.
    void buildSteps(const std::string& what, std::shared_ptr<GameIsoPlayerBuilding>& view,
                    const std::vector<int>& rewards, int energyEach) {
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const int step = static_cast<int>(i) + 1;
            auto before = std::make_shared<std::pair<int, int>>();
            road_.step(
                what + " construction step " + std::to_string(step) + " starts on a click",
                [this, &view] {
                    return idle() && view && record(view).state() == PlayerBuilding::CONSTRUCTING;
                },
                [this, &view, before, step] {
                    *before = {player().exp, player().energy()};
                    const int builds = naming_.count("Build");
                    clickBuilding(*view);
                    ASSERT_TRUE(view->inWorkOrder()) << "the click queues the BUILD order";
                    EXPECT_TRUE(barRunning(iso().constructionBar())) << "the construction bar runs";
                    EXPECT_EQ(naming_.count("Build"), builds) << "Build goes at the bar's end";
                });
            if (step == 1 && !constructionShot_) {
                constructionShot_ = true;
                road_.step(
                    what + " construction bar runs", [this] { return barProgress() > 0.4; },
                    [this] { shot("03_house_under_construction"); });
            }
            road_.step(
                what + " construction step " + std::to_string(step) + " is built and paid",
                [this, &view, step] { return record(view).construct_step() == step && idle(); },
                [this, &view, before, rewards, i, energyEach] {
                    EXPECT_FALSE(view->inWorkOrder());
                    EXPECT_EQ(player().exp, before->first + rewards[i]) << "the step's reward";
                    const auto rising = BitmapTextFactory::instance().createTextBitmap(
                        "+5", BitmapTextFactory::TYPE2);
                    EXPECT_TRUE(rising && rising->width() > 0)
                        << "the rising reward has its digits";
                    EXPECT_EQ(player().energy(), before->second - energyEach);
                    agreesWithGateway();
                });
        }
    }

    // True once `ms` of the clock have passed since the step began to wait
    // (a user looks before the next press).
    bool waited(double ms) {
        const double now = Runtime::scheduler().now();
        if (waitFrom_ < 0) waitFrom_ = now;
        if (now - waitFrom_ < ms) return false;
        waitFrom_ = -1;
        return true;
    }

    // --- the gateway's side
    // The client's player and map as the gateway keeps them.
    void agreesWithGateway() {
        auto row = state_.player(kUid);
        ASSERT_TRUE(row) << "the gateway keeps the player";
        Player& p = player();
        EXPECT_EQ(row->coin, p.coin);
        EXPECT_EQ(row->wood, p.wood);
        EXPECT_EQ(row->essence, p.essence);
        EXPECT_EQ(row->points, p.points);
        EXPECT_EQ(row->exp, p.exp);
        EXPECT_EQ(row->level, p.level());
        EXPECT_EQ(row->population, p.population);
        EXPECT_EQ(row->populationmax, p.populationmax);
        std::set<testing::GatewayBuilding> client;
        for (const auto& b : p.buildings()) {
            const std::string product = b->product_id() == "0" ? "" : b->product_id();
            client.emplace(b->dataid(), b->itemid(), b->iso_x(), b->iso_y(), b->construct_step(),
                           product);
        }
        std::set<testing::GatewayBuilding> server;
        for (auto b : state_.buildings(row->gameuid)) {
            if (std::get<5>(b) == "0") std::get<5>(b) = "";
            server.insert(b);
        }
        EXPECT_EQ(client, server) << "the buildings";
        std::set<std::int64_t> garbage;
        for (const auto& g : p.garbages()) garbage.insert(g->dataid());
        EXPECT_EQ(garbage, state_.garbage(row->gameuid)) << "the garbage";
        EXPECT_EQ(state_.blocks(row->gameuid), p.expanedMapPoints().size()) << "the blocks";
    }

    // --- pictures
    void shot(const std::string& name) {
        testing::showPetsOnTheirFirstFrame();
        iso().update(true);
        parts_->stage.render();
        testing::ScreenshotOptions screen;
        screen.width = 1024;
        screen.height = 768;
        EXPECT_TRUE(testing::matchesScreenshot(parts_->stage, "main_road/" + name, screen));
    }

    fs::path root_;
    ScopedVirtualRuntime runtime_;
    net::CurlHttpTransport curl_{Runtime::loop()};
    net::HttpTransport::Scoped transport_{curl_};
    testing::RepliesWithinTheTurn answers_{curl_};
    GatewayProcess gateway_;
    testing::GatewayStateFile state_;
    NamingSender naming_;
    RoadSteps road_;
    ProgramParts* parts_ = nullptr;
    int bought_ = 0;
    double waitFrom_ = -1;
    bool constructionShot_ = false;
};

TEST_F(MainRoadTest, FromTheIslandThroughBuildingHarvestAndLandToTheNeighbourAndHome) {
    ASSERT_GT(gateway_.port(), 0) << "dvk-gateway did not start";
    // Every file the road asks for is there.
    log::Capture lines;
    std::shared_ptr<GameIsoPlayerBuilding> house, farm;
    std::string ownUid;
    auto population = std::make_shared<int>(0);

    // A. The island of a new player.
    road_.step(
        "the island shows",
        [this] {
            return parts_->area && controller().targetPlayer() &&
                   shownAndSettled(controller().targetPlayer()->gameuid);
        },
        [&] {
            ownUid = player().gameuid;
            EXPECT_TRUE(parts().game->isStartupComplete());
            EXPECT_EQ(controller().state(), GameController::HOME);
            EXPECT_EQ(area().areaState(), "HOME");
            EXPECT_EQ(parts().hud->state(), "DEFAULT");
            ASSERT_TRUE(parts().homeMap.camera());
            EXPECT_TRUE(parts().homeMap.camera()->started());
            EXPECT_TRUE(parts().homeMap.picking().started());
            for (const auto& b : player().buildings())
                EXPECT_EQ(map().buildingMap().count(b->dataid()), 1u) << "keyed by server id";
            agreesWithGateway();
            shot("01_island");
        });

    // B. A house from the shop, dragged onto open land and bought.
    road_.step(
        "the build button's shop hands the house to the map", [] { return true; },
        [this] { buyThroughTheShop("House"); });
    road_.step(
        "the house is dragged onto open land and bought", [this] { return carriedHasArt(); },
        [&] {
            const int coins = player().coin;
            *population = player().population;
            house = dragOntoOpenLandAndConfirm();
            ASSERT_TRUE(house);
            EXPECT_EQ(player().coin, coins - 80) << "paid at once";
        });
    road_.step(
        "the purchase reply registers the house, with its art",
        [&] { return idle() && house->hasSkin(); },
        [&] {
            ASSERT_GT(record(house).dataid(), 0);
            EXPECT_EQ(map().buildingMap().at(record(house).dataid()), house);
            EXPECT_EQ(house->cacheKey(), "Building_2_2_0_SW") << "the site shows at once";
            EXPECT_EQ(record(house).state(), PlayerBuilding::CONSTRUCTING)
                << "the state follows once the art is in";
            agreesWithGateway();
        });

    // C. Its three construction steps.
    buildSteps("the house's", house, {5, 10, 20}, 4);
    road_.step(
        "the built house produces",
        [&] { return record(house).state() == PlayerBuilding::PRODUCING; },
        [&] {
            EXPECT_EQ(record(house).product_id(), "320003") << "its first product";
            EXPECT_EQ(player().population, *population + 5);
            agreesWithGateway();
        });

    // D. A farm bought the same way, built, and started through its action
    // bar and the production screen.
    road_.step(
        "the farm is bought through the shop", [&] { return idle(); },
        [&] { buyThroughTheShop("Farm"); });
    road_.step(
        "the farm is dragged onto open land and bought", [this] { return carriedHasArt(); },
        [&] {
            farm = dragOntoOpenLandAndConfirm();
            ASSERT_TRUE(farm);
        });
    road_.step(
        "the purchase reply registers the farm",
        [&] { return idle() && record(farm).dataid() > 0; }, [&] { agreesWithGateway(); });
    road_.step(
        "the farm quest is offered and its task done on both sides", [] { return true; },
        [&] {
            QuestManager& quests = parts().quests;
            EXPECT_TRUE(quests.inShowingQuest("10002"));
            const Quest* farmQuest = quests.getQuestById("10002");
            ASSERT_TRUE(farmQuest);
            EXPECT_TRUE(farmQuest->isCompleted()) << "the purchase reported the farm";
            std::string kept = state_.quests(state_.player(kUid)->gameuid);
            kept.erase(std::remove(kept.begin(), kept.end(), ' '), kept.end());
            EXPECT_NE(kept.find("\"10002\":{"), std::string::npos) << kept;
            EXPECT_NE(kept.find("\"tasks\":{\"1\":1}"), std::string::npos) << kept;
        });
    buildSteps("the farm's", farm, {5, 5, 5}, 1);
    road_.step(
        "the built farm waits for a product with its plate",
        [&] { return record(farm).state() == PlayerBuilding::WAITTING_PRODUCING; },
        [&] {
            EXPECT_EQ(farm->statusPlateKind(), GameIsoPlayerBuilding::WAITING_PLATE);
            ASSERT_TRUE(farm->collectIcon()) << "the sleep plate";
        });
    road_.step(
        "a click on the farm opens its action bar and moves it", [] { return true; },
        [&] {
            clickBuilding(*farm);
            auto& bar = BuildingClickTips::getInstance();
            ASSERT_TRUE(bar.building()) << "the action bar";
            EXPECT_EQ(&bar.building()->record(), farm->modelPtr().get());
            EXPECT_EQ(area().areaState(), "PLACING_BUILDING") << "the building goes into move mode";
        });
    road_.step(
        "the bar's main button opens the production screen", [this] { return waited(500); },
        [&] {
            auto& bar = BuildingClickTips::getInstance();
            pressObject(bar.part("collect_b"));
            ASSERT_TRUE(productionScreen()) << "the production screen";
        });
    road_.step(
        "a press on the grid's first cell starts the farm's product",
        [this] { return productionScreen() && productionScreen()->grid()->layoutOver(); },
        [&] {
            auto production = productionScreen();
            auto* cell = production->grid()->panelItems.empty()
                             ? nullptr
                             : dynamic_cast<GuiProduceIndustryPanel*>(
                                   production->grid()->panelItems.front().get());
            ASSERT_TRUE(cell && cell->art()) << "the farm's first product";
            EXPECT_EQ(cell->productInfo()->id, "320001");
            const int produced = naming_.count("building/Produce");
            const int energy = player().energy();
            pressObject(cell->art());
            EXPECT_EQ(naming_.count("building/Produce"), produced + 1);
            EXPECT_EQ(record(farm).product_id(), "320001");
            EXPECT_EQ(player().energy(), energy - 1) << "the product's power cost";
            EXPECT_FALSE(productionScreen()) << "the production closes the screen";
        });
    road_.step(
        "a press elsewhere ends the move where the farm stood",
        [&] { return idle() && record(farm).state() == PlayerBuilding::PRODUCING; },
        [&] {
            const GridPoint at = farm->gridPoint();
            // The steps come 30 ms apart: the picture catches the bar a frame
            // into its 0.2 s slide-out, and the steps' drops on their way.
            shot("04_action_bar_over_producing_farm");
            press(stagePoint(at.x - 3, at.y + 0.5));
            EXPECT_EQ(area().areaState(), "HOME");
            EXPECT_EQ(farm->gridPoint(), at);
            EXPECT_FALSE(farm->isBeingMoved());
            EXPECT_EQ(farm->container()->alpha(), 1) << "the carried look ends";
            agreesWithGateway();
        });

    // E. The clock moves on: both are ready; the house is harvested and starts
    // again.
    road_.step(
        "the clock moves on three hours", [] { return true; },
        [&] { runtime_.clock().setWall(runtime_.clock().nowMs() + 3 * kHours); });
    road_.step(
        "the house and the farm show their harvest plates",
        [&] {
            return record(house).state() == PlayerBuilding::HARVESTABLE &&
                   record(farm).state() == PlayerBuilding::HARVESTABLE;
        },
        [&] {
            for (auto* v : {house.get(), farm.get()}) {
                EXPECT_EQ(v->statusPlateKind(), GameIsoPlayerBuilding::HARVEST_PLATE);
                EXPECT_TRUE(v->collectIcon()) << "the harvest plate";
            }
            shot("05_harvestable_house_and_farm");
        });
    auto payOut = std::make_shared<std::pair<int, int>>();
    road_.step(
        "a click harvests the house with its bar and building/Harvest", [] { return true; },
        [&] {
            *payOut = {player().coin, player().exp};
            const int harvests = naming_.count("building/Harvest");
            const int energy = player().energy();
            clickBuilding(*house);
            EXPECT_TRUE(house->inWorkOrder());
            EXPECT_EQ(naming_.count("building/Harvest"), harvests + 1) << "sent at once";
            EXPECT_TRUE(barRunning(iso().harvestBar())) << "the harvest bar";
            EXPECT_FALSE(house->collectIcon()) << "the plate goes";
            EXPECT_EQ(player().energy(), energy) << "a harvest takes no energy";
        });
    road_.step(
        "the house pays out and produces again", [&] { return !house->inWorkOrder() && idle(); },
        [&] {
            EXPECT_EQ(player().coin, payOut->first + 30);
            EXPECT_EQ(player().exp, payOut->second + 2);
            EXPECT_EQ(record(house).product_id(), "320003");
            agreesWithGateway();
        });
    road_.step(
        "next tick the house is producing",
        [&] { return record(house).state() == PlayerBuilding::PRODUCING; }, [] {});

    // The farm's harvest: the drops fly to their bars.
    road_.step(
        "a click harvests the farm", [] { return true; },
        [&] {
            *payOut = {player().coin, player().exp};
            clickBuilding(*farm);
            EXPECT_TRUE(farm->inWorkOrder());
        });
    auto flights = std::make_shared<int>(0);
    road_.step(
        "the farm's drops are shown",
        [&] { return !farm->inWorkOrder() && LootManager::getInstance().drops().size() >= 2; },
        [&] {
            EXPECT_EQ(player().coin, payOut->first + 50);
            EXPECT_EQ(player().exp, payOut->second + 2);
        });
    road_.step(
        "a drop flies to its bar",
        [&] {
            for (const auto& d : LootManager::getInstance().drops())
                if (d->phase() == LootItemIcon::Phase::Flying) return true;
            return false;
        },
        [&] { shot("06_loot_drop_in_flight"); });
    road_.step(
        "the drops end at their bars",
        [&] {
            auto& drops = LootManager::getInstance().drops();
            if (drops.empty()) return true;
            for (const auto& d : drops) {
                if (d->phase() == LootItemIcon::Phase::Fading && d->flownToTarget()) {
                    const DisplayObjectPtr bar = d->type() == "coin"
                                                     ? parts().hud->coinBar()
                                                     : DisplayObjectPtr(parts().hud->levelBar());
                    const Rect at = bar->getBounds(nullptr);
                    const Point p = d->icon()->localToGlobal({0, 0});
                    EXPECT_TRUE(p.x >= at.x - 40 && p.x <= at.right() + 40 && p.y >= at.y - 40 &&
                                p.y <= at.bottom() + 40)
                        << d->type() << " ended at " << p.x << "," << p.y;
                    ++*flights;
                }
            }
            return false;
        },
        [&] {
            EXPECT_GT(*flights, 0) << "a drop was seen at its bar";
            agreesWithGateway();
        });
    road_.step(
        "next tick the farm waits again",
        [&] { return record(farm).state() == PlayerBuilding::WAITTING_PRODUCING; },
        [&] { EXPECT_EQ(farm->statusPlateKind(), GameIsoPlayerBuilding::WAITING_PLATE); });

    // F. A block next to the opened land, bought through its cover's land
    // offer; its garbage is cleared in turn.
    const GridPoint block{16, 8};
    auto blockGarbage = std::make_shared<std::vector<std::shared_ptr<GameIsoPlayerGarbage>>>();
    auto blockPrice = std::make_shared<std::int32_t>(0);
    road_.step(
        "a press on the block's cover opens the land offer", [] { return true; },
        [&] {
            ASSERT_TRUE(map().checkExpasioned(block));
            std::shared_ptr<iso::IsoExtendCover> cover;
            for (const auto& c : map().covers().extendCovers())
                if (c && c->gridPoint == block) cover = c;
            ASSERT_TRUE(cover);
            for (const auto& d : controller().objects().decorations())
                if (auto g = std::dynamic_pointer_cast<GameIsoPlayerGarbage>(d);
                    g && g->gridX() >= block.x && g->gridX() < block.x + 8 &&
                    g->gridY() >= block.y && g->gridY() < block.y + 8)
                    blockGarbage->push_back(g);
            ASSERT_GE(blockGarbage->size(), 2u);
            press(stagePoint(block.x + 4, block.y + 4));
            auto offer = landOffer();
            ASSERT_TRUE(offer) << "the cover's land offer";
            // The blocks bought so far choose the row.
            const auto bought = static_cast<std::int32_t>(player().expanedMapPoints().size()) -
                                GameUtils::HOME_INITED_EXPANDED_NUM;
            const ExtendMap* price =
                GameObjectManager::getInstance().getExtendById(RecordKey(std::to_string(bought)));
            ASSERT_TRUE(price);
            EXPECT_EQ(offer->price(), price->coin_cost);
            EXPECT_TRUE(offer->buyEnabled());
            *blockPrice = offer->price();
        });
    road_.step(
        "the offer's buy takes the coins and counts the block",
        [this] { return landOffer() != nullptr; },
        [&] {
            const std::int32_t coins = player().coin;
            const std::size_t blocks = player().expanedMapPoints().size();
            pressObject(landOffer()->buyButton());
            EXPECT_EQ(naming_.count("user/ExtendMap"), 1);
            EXPECT_EQ(player().coin, coins - *blockPrice);
            EXPECT_EQ(player().expanedMapPoints().size(), blocks + 1);
            EXPECT_FALSE(landOffer()) << "buying closes the offer";
        });
    road_.step(
        "the block opens and its garbage takes the server's ids",
        [&] {
            if (!idle()) return false;
            for (const auto& c : map().covers().extendCovers())
                if (c && c->gridPoint == block) return false;
            return true;
        },
        [&] {
            EXPECT_TRUE(map().getTileAt(block.x + 2, block.y + 2)->expaned());
            for (const auto& g : *blockGarbage) EXPECT_GT(g->modelPtr()->dataid(), 0);
            // Two pieces pressed: the second waits for the first.
            press(middleOf(*(*blockGarbage)[0]));
            press(middleOf(*(*blockGarbage)[1]));
            EXPECT_TRUE((*blockGarbage)[0]->isWorking());
            EXPECT_FALSE((*blockGarbage)[1]->isWorking());
            EXPECT_TRUE(barRunning(iso().clearBar()));
        });
    road_.step(
        "both pieces are cleared in turn",
        [&] {
            return idle() && !map().find((*blockGarbage)[0].get()) &&
                   !map().find((*blockGarbage)[1].get());
        },
        [&] {
            EXPECT_EQ(naming_.count("building/Destroy"), 2);
            EXPECT_TRUE(AvatarController::getInstance().neededToFinishedWorkOderQueue().empty());
            agreesWithGateway();
            shot("07_opened_block");
        });

    // G. Orders queued when the map switches go with the island; the
    // neighbour is visited as a friend row does, and home comes back.
    road_.step(
        "a visit with orders queued leaves the queue empty", [] { return true; },
        [&] {
            std::vector<std::shared_ptr<GameIsoPlayerGarbage>> pieces;
            for (const auto& g : map().garbages())
                if (auto v = std::dynamic_pointer_cast<GameIsoPlayerGarbage>(g);
                    v && v->modelPtr()->dataid() > 0)
                    pieces.push_back(v);
            ASSERT_GE(pieces.size(), 2u);
            press(middleOf(*pieces[0]));
            press(middleOf(*pieces[1]));
            ASSERT_FALSE(AvatarController::getInstance().neededToFinishedWorkOderQueue().empty());
            controller().visitNeighbor(Value::object({{"gameuid", "1"}, {"uid", ""}}));
        });
    road_.step(
        "the neighbour's island shows", [&] { return shownAndSettled("1"); },
        [&] {
            EXPECT_EQ(controller().state(), GameController::NEIGHBOR);
            EXPECT_TRUE(AvatarController::getInstance().neededToFinishedWorkOderQueue().empty());
            EXPECT_FALSE(AvatarController::getInstance().isWorking());
            EXPECT_GT(map().buildings().size(), 1u);
            shot("08_neighbour");
            controller().goHome();
        });
    road_.step(
        "home again, the next click works", [&] { return shownAndSettled(ownUid); },
        [&] {
            EXPECT_EQ(controller().state(), GameController::HOME);
            agreesWithGateway();
            std::shared_ptr<GameIsoPlayerGarbage> piece;
            for (const auto& g : map().garbages())
                if (auto v = std::dynamic_pointer_cast<GameIsoPlayerGarbage>(g);
                    v && v->modelPtr()->dataid() > 0)
                    piece = v;
            ASSERT_TRUE(piece);
            press(middleOf(*piece));
            EXPECT_TRUE(piece->isWorking()) << "the clearing starts";
        });
    road_.step(
        "the island agrees with the gateway at the end",
        [&] { return idle() && !AvatarController::getInstance().isWorking(); },
        [&] {
            agreesWithGateway();
            shot("09_home_again");
        });

    DvkProgram program;
    program.onStartupComplete = [this](ProgramParts& running) {
        parts_ = &running;
        services().setCommands(&naming_);
        // The drops bounce the same way every run, so the pictures hold.
        LootManager::getInstance().setRandom([step = 0.0]() mutable {
            step = std::fmod(step + 0.618034, 1.0);
            return step;
        });
        road_.start();
    };
    const int status = program.run(
        DVK_EXE_PATH,
        {"--headless", "--size", "1024x768", "--root", root_.string(), "--settings", settingsFile(),
         "--gateway", gateway_.url("/dvk/ipad_server/www/amf/gateway.php"), "--uid", kUid,
         // virtual seconds: the road ends the run long before
         "--seconds", "3600"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    EXPECT_TRUE(road_.finished()) << road_.done().size() << " steps done";
    EXPECT_FALSE(lines.contains("HTTP 404")) << lines.text();
}

}  // namespace
}  // namespace dvk
