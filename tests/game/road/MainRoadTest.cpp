// The main road of a new player, through the running program against its
// gateway on a virtual clock, by pointer presses on the stage: the island
// shows with the tutorial's first speech; its pages are clicked through, the
// masked pointer's build button opens the shop, in which only the farm's
// cell buys; the farm is placed and its first step built, battle 1 plays
// from its script and home comes back with the last speech, the gateway
// keeping the step past the tutorial, and the farm's last two steps are
// built. A house bought through the build button and the shop is dragged
// onto open land, confirmed and built in three steps; a second farm bought
// the same way is started through its action bar and production screen, and the farm
// quest is offered and done on both sides; the clock
// moves on, the plates say "harvest", both are harvested (the house starts
// again, the farm's drops fly to their bars); a block is bought and its
// garbage cleared in turn; orders queued when the map switches are dropped;
// the neighbour is visited and home comes back. A campaign fight is won from
// the HUD's campaign button through the region map and the pre-battle box,
// the NPC neighbour is challenged in the arena, the farm quest is handed in
// from the quest icon's screen with its banner, a piece of gear is put on a
// pet on the equipment screen, the login gift of day 1 is claimed, and the
// pet wearing it is trained on the training ground past its ready time. After
// each step the client agrees with the gateway's state file, and at the
// marked ones the screen is compared with its stored picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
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
#include "game/control/help/UserHelpController.h"
#include "game/control/area/AreaController.h"
#include "game/control/area/AvatarController.h"
#include "game/control/area/PlacingMapObjectController.h"
#include "game/control/proxy/CommandController.h"
#include "game/model/ExtendMap.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/model/player/PlayerPet.h"
#include "game/shell/DvkProgram.h"
#include "game/shell/ProgramParts.h"
#include "game/util/AppConfig.h"
#include "game/view/battle/BattleWorld.h"
#include "game/view/context/IsoBuildingProgressBar.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/shop/EquipmentPanel.h"
#include "game/view/gui/shop/petIconPanel.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/EquipmentPopup.h"
#include "game/view/popup/NpcDialogPopup.h"
#include "game/view/popup/activity/DailyLoginReward.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "game/view/gui/shop/ShopTabPanel.h"
#include "game/view/gui/producePanel/GuiProduceIndustryPanel.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/iso/map/GameIsoPlayerGarbage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "game/view/loot/LootManager.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/battle/ArenaPopup.h"
#include "game/view/popup/battle/BattleLoseMessage.h"
#include "game/view/popup/battle/BattleRewardBox.h"
#include "game/view/popup/battle/StartBattle.h"
#include "game/view/popup/pvemap/IslandUI.h"
#include "game/view/popup/pvemap/PVEMapPopup.h"
#include "game/view/popup/pvemap/PveMapPopupManager.h"
#include "game/view/popup/ShopPopup.h"
#include "game/view/popup/TrainingPopup.h"
#include "game/view/gui/shop/TrainingPanel.h"
#include "game/view/gui/shop/TrainingSlotPanel.h"
#include "game/view/popup/ExpansionPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/popup/QuestPopup.h"
#include "game/view/popup/reword/QuestFinishedReword.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "game/view/tooltip/BitmapTextFactory.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "iso/IsoExtendCover.h"
#include "iso/IsoMapEntity.h"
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
    // The name is read before the pointer is handed on: std::move gives the command away, so
    // nothing can be asked of it on the following line. Forwarding to the real CommandController
    // keeps the game's traffic with the gateway running as usual while the test looks on.
    void sendCommand(std::shared_ptr<IAmfCommand> command) override {
        names.push_back(command->command());
        CommandController::getInstance().sendCommand(std::move(command));
    }
    // Counts exact matches over the whole run and gives 0 for a name not yet seen. The cast to int
    // lets the checks compare with plain int literals without mixing signed and unsigned values.
    int count(const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Names in the order they were sent, kept for the whole run and not cleared between steps.
    // Counts are therefore cumulative: a check either names the running total, such as 1 and then
    // 2 for "battle/PVE", or compares with a count taken just before the press.
    std::vector<std::string> names;
};

// Owns the virtual runtime, the gateway process, the reader of its state file and the list of road
// steps, and offers the helpers the steps are written with. Most helpers reach the program through
// parts_, which is null until the startup callback sets it, so they belong inside step conditions
// and bodies and not in code that merely registers steps.
class MainRoadTest : public ::testing::Test {
protected:
    // Ties the two sides together: the program is started with this value as --uid, and the state
    // reader looks up the players row under the same text. With different values every comparison
    // would end at a missing row.
    static constexpr const char* kUid = "road-player";
    // One hour in milliseconds, 3600000, the unit in which the virtual clock is read and set.
    // Three of them move the clock by 10800000.
    static constexpr double kHours = 3600.0 * 1000.0;

    // Members are initialised in the order they are declared, not in the order written here. root_
    // stands before gateway_ and state_ in the class, so the directory is ready when the gateway's
    // arguments are built from it. The same state path goes to both; the reader only stores it and
    // opens the file anew for each query.
    MainRoadTest()
        : root_(test::freshProgramRoot("dvk-road")),
          // A new player: the gateway saves him at the step that starts the
          // tutorial.
          gateway_({"--assets", (root_ / "assets").string() + ":" + DVK_ART_DIR, "--clock",
                    "requests", "--state", (root_ / "state.sqlite").string(), "--new-player-step",
                    "90100"}),
          state_((root_ / "state.sqlite").string()) {}
    // Removes the run's directory with the state and settings in it. The error_code overload
    // reports a failed removal through ec instead of throwing; an exception leaving a destructor
    // would end the whole test program.
    ~MainRoadTest() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The shared test settings, with the gateway's assets as the asset host.
    std::string settingsFile() const {
        // Builds a private settings file from the shared one. The newline put before asset_host
        // matters when the shared file does not end with one, as the new entry would otherwise be
        // glued to its last line.
        std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/deploy/test.settings");
        std::stringstream text;
        text << in.rdbuf() << "\nasset_host = " << gateway_.url("") << "\n";
        const fs::path path = root_ / "road.settings";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file. By the time the path is returned the contents are on disk for the program to
        // read.
        std::ofstream(path) << text.str();
        return path.string();
    }

    // --- the running program
    ProgramParts& parts() { return *parts_; }
    // This and the accessors below look their object up on each call and do not check for null.
    // They are usable once startup has set parts_, and map() or player() further need a home map
    // and an active player, which the first step's condition waits for.
    GameController& controller() { return parts_->controller; }
    GameIsoStage& iso() { return *parts_->homeMap.stage(); }
    GameMap& map() { return iso().gameMap(); }
    Player& player() { return *GameObjectManager::getInstance().activePlayer(); }
    AreaController& area() { return *parts_->area; }
    // Tells whether nothing is under way between client and gateway: no command waits for its
    // batch, no request is queued or active, and curl has no transfer running. Steps wait for it
    // before comparing both sides, since the client often changes its own figures at the press,
    // ahead of the reply.
    bool idle() const {
        auto& commands = CommandController::getInstance();
        // The cast gives null for a proxy of another class or for none. The return below then
        // takes it as having no active request and relies on the other three terms.
        auto* proxy = dynamic_cast<SpecialGameServerProxy*>(commands.proxy());
        return commands.waitingCount() == 0 && commands.requestQueueSize() == 0 &&
               (!proxy || !proxy->hasActiveRequest()) && curl_.running() == 0;
    }
    // True once the island of this very player is up. The id is needed because the old island can
    // still be complete just after a switch is asked for: after the visit to gameuid "1", home
    // would pass the remaining terms. The loading screen must also be gone, the map's objects
    // loaded and the traffic at rest.
    bool shownAndSettled(const std::string& gameuid) {
        GameController& c = controller();
        return c.targetPlayer() && c.targetPlayer()->gameuid == gameuid &&
               !parts_->game->areaLoadingScreen().visible() && !c.objects().loading() && idle();
    }

    // --- the pointer
    Point stagePoint(double gx, double gy) {
        // Turns grid coordinates into a stage point, with 32 units to a tile and the isometric
        // projection (x - y, (x + y) / 2). For grid (20, 12), x is 640 and y is 384, so the local
        // point is (256, 512). localToGlobal then adds where the map container stands at the
        // moment, so a point should be used at once and not kept across camera movement.
        const double x = gx * 32, y = gy * 32;
        return iso().scene()->container()->localToGlobal({x - y, (x + y) / 2});
    }
    // The middle of an object's footprint.
    Point middleOf(const iso::IsoMapEntity& e) {
        // Dividing by 2.0 keeps half tiles: a 2 x 2 object at (4, 6) gives (5, 7), a 1 x 1 object
        // there gives (4.5, 6.5). Integer division would put the latter on the tile's corner.
        return stagePoint(e.gridX() + e.gridWidth() / 2.0, e.gridY() + e.gridLength() / 2.0);
    }
    // A whole click at one point. The move comes first so that the stage already has the pointer
    // at the point when the button goes down, as with a real mouse.
    void press(Point p) {
        parts_->stage.injectMouseMove(p.x, p.y);
        parts_->stage.injectMouseDown(p.x, p.y);
        parts_->stage.injectMouseUp(p.x, p.y);
    }
    // Clicks the middle of the object's bounds in stage coordinates. The press goes through the
    // stage's own hit test, so whatever lies on top at that point receives it; an object under a
    // mask or a popup does not. The ASSERTs return from this helper alone: the failure is
    // recorded, but the calling step body carries on.
    void pressObject(const DisplayObjectPtr& object) {
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->stage()) << object->name() << " is not shown";
        const Rect r = object->getBounds(nullptr);
        press({r.x + r.width / 2, r.y + r.height / 2});
    }
    // A press on the tile, a move over the path's tiles and the release.
    void drag(GridPoint from, std::initializer_list<GridPoint> path) {
        // Half a tile is added so that the pointer aims at the middle of a tile and not at the
        // corner shared with its neighbours. For tile (16, 8) this is grid (16.5, 8.5), local
        // point (256, 400).
        Point p = stagePoint(from.x + 0.5, from.y + 0.5);
        parts_->stage.injectMouseMove(p.x, p.y);
        parts_->stage.injectMouseDown(p.x, p.y);
        for (const auto& g : path) {
            p = stagePoint(g.x + 0.5, g.y + 0.5);
            parts_->stage.injectMouseMove(p.x, p.y);
        }
        // p still holds the last point moved to, so the release happens where the drag ended. With
        // an empty path it would be the pressed tile, which makes the drag a plain click.
        parts_->stage.injectMouseUp(p.x, p.y);
    }
    // A free w x l spot on opened land, away from everything, seen on the
    // screen clear of the HUD.
    std::optional<GridPoint> freeSpot(int w, int l) {
        // Tries spots row by row, the smallest y first and then the smallest x, and takes the
        // first that fits, so equal maps give equal spots and equal pictures. Starting at 1 and
        // ending one tile short leaves room for the ring checked around the spot: for a 2 x 2
        // object x runs from 1 to 21, and the ring from x - 1 to x + 2 stays within 0 to 23.
        for (int y = 1; y + l + 1 <= 24; ++y)
            for (int x = 1; x + w + 1 <= 24; ++x) {
                bool free = true;
                // The offsets from -1 to w and from -1 to l cover the footprint and one tile
                // around it, 4 x 4 tiles for a 2 x 2 object. The "free" term in both loops ends
                // the search at the first tile that fails.
                for (int dx = -1; dx <= w && free; ++dx)
                    for (int dy = -1; dy <= l && free; ++dy) {
                        // A place without a tile, a tile on land not yet opened and a tile with an
                        // owner all rule the spot out. The null test must come first, as the other
                        // two read the tile.
                        iso::Tile* t = map().getTileAt(x + dx, y + dy);
                        free = t && t->expaned() && !t->owner();
                    }
                // The spot's middle must fall inside a window of the 1024 x 768 stage, x between
                // 100 and 900 and y between 150 and 640. A spot that is free but under the HUD or
                // off the screen would be no use, as the pointer could not reach the map there.
                const Point p = stagePoint(x + w / 2.0, y + l / 2.0);
                if (free && p.x > 100 && p.x < 900 && p.y > 150 && p.y < 640)
                    return GridPoint{x, y};
            }
        return std::nullopt;
    }

    // --- the HUD's shop and the action bar
    // The build shop while it is shown.
    std::shared_ptr<ShopPopup> shopScreen() {
        // An existing shop object is not enough, since it can be there without being on the stage.
        // Null therefore covers both a shop that was not built yet and one that has closed, which
        // is what the "buying closes the shop" checks rely on.
        if (!ShopPopup::hasInstance()) return nullptr;
        auto s = ShopPopup::instance();
        return s->stage() ? s : nullptr;
    }
    // Returns the catalogue's own row and not a copy, so its address identifies the offer; cellOf
    // compares by that address. Null means that no row has the name, and for rows sharing a name
    // the first in map order is taken.
    static const ShopItem* offerNamed(const std::string& offerName) {
        for (const auto& [key, row] : GameObjectManager::getInstance().shopItemSingerMap())
            if (row->name == offerName) return row;
        return nullptr;
    }
    // The shown tab cell holding the offer, and the offer's shown cell (on
    // the item grid's first page).
    ShopTabPanel* tabOf(const std::string& offerName) {
        // Finds the tab by comparing its index, written as text, with the offer's in_store. Null
        // stands for "not there yet" in every case, be it a closed shop, an unknown offer, a grid
        // not built or a tab not on the stage, so the method can serve directly as a step's
        // waiting condition.
        auto shop = shopScreen();
        const ShopItem* offer = offerNamed(offerName);
        if (!shop || !offer || !shop->tabGrid()) return nullptr;
        for (const auto& c : shop->tabGrid()->panelItems)
            if (auto* t = dynamic_cast<ShopTabPanel*>(c.get()))
                if (t->body() && t->body()->stage() &&
                    std::to_string(t->index()) == offer->in_store)
                    return t;
        return nullptr;
    }
    ShopItemPanel* cellOf(const std::string& offerName) {
        auto shop = shopScreen();
        const ShopItem* offer = offerNamed(offerName);
        if (!shop || !offer || !shop->itemGrid()) return nullptr;
        // Grid cells can be of other classes, and cells of the right class can be off the stage.
        // Only a shown cell holding this very catalogue row counts, so the press that follows has
        // something to land on.
        for (const auto& c : shop->itemGrid()->panelItems)
            if (auto* i = dynamic_cast<ShopItemPanel*>(c.get()))
                if (i->offer() == offer && i->body() && i->body()->stage()) return i;
        return nullptr;
    }
    // A purchase through the shop as road steps: the build button opens the
    // shop on its tab grid, the offer's tab opens its item grid, and the
    // offer's cell buys it; `bought` checks what follows the press.
    void shopSteps(const std::string& what, const std::string& offerName,
                   std::function<void()> bought) {
        // Registers three steps and returns; nothing is pressed yet. That is why offerName and
        // bought are captured by value: the parameters are gone by the time the steps run. Every
        // step waits for what the press before it brings up, since the tab and the cell cannot be
        // pressed before their grid shows them.
        road_.step(
            "the build button opens the shop for " + what, [this] { return idle(); },
            [this] {
                pressObject(parts_->hud->buildButton());
                ASSERT_TRUE(shopScreen()) << "the build button opens the shop";
                EXPECT_FALSE(parts_->homeMap.picking().started()) << "the shop is modal";
                EXPECT_EQ(ShopPopup::tabDeep(), 1) << "several tabs: the tab grid";
            });
        road_.step(
            "the shop's tab of " + what, [this, offerName] { return tabOf(offerName); },
            [this, offerName] {
                // The tab is looked up again in place of a pointer handed over from the condition,
                // so the press goes to the cell that is in the grid now.
                pressObject(tabOf(offerName)->body());
                EXPECT_EQ(ShopPopup::tabDeep(), 2);
            });
        road_.step(
            "the shop's cell of " + what, [this, offerName] { return cellOf(offerName); },
            [this, offerName, bought] {
                pressObject(cellOf(offerName)->body());
                // An empty function is allowed and means that the caller has nothing to check
                // right after the press. Calling it without this test would throw
                // std::bad_function_call.
                if (bought) bought();
            });
    }
    // A building bought through the shop goes to placement.
    void buildingToPlacement() {
        // The state between choosing a building and owning it. Nothing has been bought so far:
        // "building/Buy" goes out at the yes button, in dragOntoOpenLandAndConfirm.
        EXPECT_FALSE(shopScreen()) << "buying closes the shop";
        ASSERT_TRUE(area().isPlacingMapObject());
        EXPECT_EQ(area().areaState(), "PLACING_BUILDING");
        EXPECT_TRUE(ShopBuildingConfirmTip::getInstance().showing());
    }
    // The land offer on show, or null.
    std::shared_ptr<ExpansionPopup> landOffer() {
        // The cast gives null when another kind of popup is current, and the stage test rules out
        // an offer that is no longer shown. The result can thus be used both to wait for the offer
        // and to check that it has closed.
        auto s = std::dynamic_pointer_cast<ExpansionPopup>(PopupManager::instance().currentPopup());
        return s && s->stage() ? s : nullptr;
    }
    // The production screen on show, or null.
    std::shared_ptr<ProducePopup> productionScreen() {
        auto s = std::dynamic_pointer_cast<ProducePopup>(PopupManager::instance().currentPopup());
        return s && s->stage() ? s : nullptr;
    }
    // The shop's pick shows once its art is in.
    bool carriedHasArt() {
        // False as long as nothing is being placed, the carried object is no static entity or its
        // skin has not come in. dynamic_cast passes a null pointer through as null, so an empty
        // mapObject needs no test of its own.
        auto* placing = dynamic_cast<PlacingMapObjectController*>(area().currentController());
        auto* view =
            placing ? dynamic_cast<iso::IsoStaticEntity*>(placing->mapObject().get()) : nullptr;
        return view && view->hasSkin();
    }
    // The placed object follows the pointer onto a free spot; yes buys it.
    std::shared_ptr<GameIsoPlayerBuilding> dragOntoOpenLandAndConfirm(
        const std::string& shotBeforeYes = "") {
        // Returns null after recording a failure when the placement is not as expected. EXPECT
        // with an explicit return is used because gtest's ASSERT macros work only in functions
        // returning void; callers assert the result themselves.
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
        // The drag starts on the object's own origin tile, so the object is what the pointer picks
        // up, and goes in two legs: first along y, then along x. From (10, 10) to a spot at (5, 3)
        // the pointer passes (10, 3). The next check relies on the object's origin ending on the
        // very tile of the release.
        drag(from, {{from.x, spot->y}, *spot});
        EXPECT_EQ(view->gridPoint(), *spot);
        EXPECT_TRUE(placing->okToPlace());
        // bought_ is the number of "building/Buy" commands expected so far. Comparing before the
        // press shows that the drag alone bought nothing; raising it by one and comparing again
        // shows that yes sent exactly one. A building bought in some other way would have to raise
        // bought_ too.
        EXPECT_EQ(naming_.count("building/Buy"), bought_) << "a new object waits for yes";
        if (!shotBeforeYes.empty()) shot(shotBeforeYes);
        pressObject(ShopBuildingConfirmTip::getInstance().yesButton());
        ++bought_;
        EXPECT_EQ(naming_.count("building/Buy"), bought_);
        EXPECT_EQ(area().areaState(), "HOME");
        return view;
    }
    // Gives 0 when there is no bar, when it is of another class or when it is not running, so a
    // condition such as "above 0.4" simply keeps waiting.
    double barProgress() {
        auto* b = dynamic_cast<IsoBuildingProgressBar*>(iso().constructionBar().get());
        return b && b->running() ? b->progress() : 0;
    }
    // Serves the construction, harvest and clearing bars alike. A bar that exists but has stopped
    // counts as not running.
    static bool barRunning(const MapProgressBarPtr& bar) {
        auto* b = dynamic_cast<IsoBuildingProgressBar*>(bar.get());
        return b && b->running();
    }
    // A press on the building as a user clicks it.
    void clickBuilding(const GameIsoPlayerBuilding& view) { press(middleOf(view)); }
    // A reference into the view's own record, so it shows the current state at each call. It needs
    // a view that is set and has its record; conditions that may run earlier test the view first.
    PlayerBuilding& record(const std::shared_ptr<GameIsoPlayerBuilding>& view) {
        return *view->playerBuilding();
    }
    // Each construction step of a bought building: its click, the bar's
    // end, Build and the step's reward.
    void buildSteps(const std::string& what, std::shared_ptr<GameIsoPlayerBuilding>& view,
                    const std::vector<int>& rewards, int energyEach, int firstStep = 1) {
        // Registers the start and the end of each construction step. view is taken by reference
        // because it is still null now: an earlier step's body fills the caller's variable. That
        // variable must live until the program has run, which holds for locals of the test body.
        // rewards is copied into the steps, since callers pass a temporary list.
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            // The number the building's record will show when this step is done. For the
            // tutorial's farm, called with rewards {5, 5} and firstStep 2, the steps are 2 and 3.
            const int step = static_cast<int>(i) + firstStep;
            // Carries experience and energy from the starting step to the finishing one. A new
            // pair is made for each construction step, so both of its lambdas share one pair and
            // do not touch the next step's figures.
            auto before = std::make_shared<std::pair<int, int>>();
            road_.step(
                what + " construction step " + std::to_string(step) + " starts on a click",
                [this, &view] {
                    return idle() && view && record(view).state() == PlayerBuilding::CONSTRUCTING;
                },
                [this, &view, before, step] {
                    *before = {player().exp, player().energy()};
                    // Taken just before the click. The check after it shows that the click only
                    // queues work: "Build" must not have been sent while the bar has only started.
                    const int builds = naming_.count("Build");
                    clickBuilding(*view);
                    ASSERT_TRUE(view->inWorkOrder()) << "the click queues the BUILD order";
                    EXPECT_TRUE(barRunning(iso().constructionBar())) << "the construction bar runs";
                    EXPECT_EQ(naming_.count("Build"), builds) << "Build goes at the bar's end";
                });
            // Decided while steps are being registered, so one picture is taken in the whole road.
            // The tutorial's farm enters with step 2 and does not qualify; the house is the first
            // building to come here with step 1, and the farm after it finds the flag set.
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
                    // Exact differences since the click. The house's steps give 5, 10 and 20
                    // experience, 35 together, and take 4 energy each, 12 together.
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
        // The first call notes the time and says no; later calls say yes once ms have passed, and
        // clear the note for the next step. With waited(300) first asked at 1000, the answer is
        // yes from 1300 on. Placed last in a condition, the count starts only when the terms
        // before it hold. A failing term after it would make the wait begin again, because success
        // has already cleared the start.
        const double now = Runtime::scheduler().now();
        if (waitFrom_ < 0) waitFrom_ = now;
        if (now - waitFrom_ < ms) return false;
        waitFrom_ = -1;
        return true;
    }

    // --- the tutorial
    UserHelpController& tutorial() { return parts_->tutorial; }
    bool atStep(std::int32_t id) { return tutorial().currentStepId() == id; }
    // Asks both the dialog manager and the stage, so a speech that exists but has been taken away
    // counts as not shown.
    bool speechShown() {
        return parts_->npcDialog && DialogManager::getInstance().holds(parts_->npcDialog.get()) &&
               parts_->npcDialog->stage();
    }
    // True when a press at the point reaches the object or a child of it.
    bool reaches(Point at, const DisplayObject* what) {
        // Takes the topmost object under the point and climbs its parents. A hit on a label inside
        // a button thus counts as reaching the button, while a mask lying over it makes the answer
        // no. Nothing is pressed, so points can be probed without changing the game.
        for (DisplayObject* d = parts_->stage.objectUnder(at); d; d = d->parent())
            if (d == what) return true;
        return false;
    }
    static Point centre(const DisplayObject& o) {
        const Rect b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Read from the gateway's file, not from the client. Without a row the answer is -1, which
    // equals none of the tutorial's step ids, so a missing player shows up as a failed comparison.
    std::int64_t savedStep() { return state_.tutorialStep(kUid).value_or(-1); }

    // --- the gateway's side
    // The client's player and map as the gateway keeps them.
    void agreesWithGateway() {
        // Compares the client with what the gateway has stored. It is meant for moments when no
        // command is on its way, since a purchase, for one, takes the client's coins at the press.
        // An ASSERT here ends only the comparison; the step that called it goes on with its
        // presses.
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
        // Sets make the order of either side's list irrelevant, and a mismatch prints both
        // contents. The server id is part of each entry, so a building that the gateway has not
        // numbered yet would appear as a difference.
        std::set<testing::GatewayBuilding> client;
        for (const auto& b : p.buildings()) {
            // "0" and an empty text both stand for no product, and the two sides need not choose
            // the same one. Both are brought to the empty text, here for the client and below for
            // the gateway, so that "0" against "" is no difference.
            const std::string product = b->product_id() == "0" ? "" : b->product_id();
            client.emplace(b->dataid(), b->itemid(), b->iso_x(), b->iso_y(), b->construct_step(),
                           product);
        }
        std::set<testing::GatewayBuilding> server;
        // Each entry is copied by value on purpose: elements of a set are constant, and the
        // product of the copy may have to be changed before it goes into the other set.
        for (auto b : state_.buildings(row->gameuid)) {
            if (std::get<5>(b) == "0") std::get<5>(b) = "";
            server.insert(b);
        }
        EXPECT_EQ(client, server) << "the buildings";
        std::set<std::int64_t> garbage;
        for (const auto& g : p.garbages()) garbage.insert(g->dataid());
        EXPECT_EQ(garbage, state_.garbage(row->gameuid)) << "the garbage";
        // Compares the number of opened blocks only, not which ones they are.
        EXPECT_EQ(state_.blocks(row->gameuid), p.expanedMapPoints().size()) << "the blocks";
        // A multimap lets two pets of one kind both count. Its equality goes through the entries
        // in order, and entries with the same key stay in the order they were added.
        std::multimap<std::string, std::int64_t> pets;
        for (const auto& pet : p.pets())
            if (pet) pets.emplace(pet->itemid(), pet->exp);
        EXPECT_EQ(pets, state_.petExperience(row->gameuid)) << "the pets' experience";
        // The campaign record is kept from the first fight on.
        if (auto campaign = state_.campaign(row->gameuid)) {
            ASSERT_TRUE(p.pveBattleStatus) << "the client has the campaign progress";
            EXPECT_EQ(campaign->nowislandid, p.pveBattleStatus->nowislandid);
            EXPECT_EQ(campaign->nowmapindex, p.pveBattleStatus->nowmapindex);
            EXPECT_EQ(campaign->content, p.pveBattleStatus->content);
        }
    }

    // --- the campaign and the arena
    template <class T>
    std::shared_ptr<T> shownPopup() {
        // Looks only at the popup manager's current popup. Null means that it is of another type,
        // that there is none or that it has left the stage, so the same call serves to wait for a
        // popup and to check that it has closed.
        auto shown = std::dynamic_pointer_cast<T>(PopupManager::instance().currentPopup());
        return shown && shown->stage() ? shown : nullptr;
    }
    // The map counts as shown only when it is visible and already has islands. The visibility test
    // is needed because Attack hides the map, and the check after that press expects null here.
    PVEMapPopup* regionMap() {
        PVEMapPopup* m = PveMapPopupManager::getInstance().currentlyPopup();
        return m && m->visible() && m->stage() && !m->islandDic().empty() ? m : nullptr;
    }
    // Searches anew at each call, because a win moves the current status to another map. The clip
    // must be on the stage, as the steps press it straight away.
    IslandUI* currentIsland() {
        PVEMapPopup* m = regionMap();
        if (!m) return nullptr;
        for (const auto& [id, island] : m->islandDic())
            if (island->status() == IslandUI::CURRENT && island->mc() && island->mc()->stage())
                return island.get();
        return nullptr;
    }
    BattleWorld& battle() { return *parts_->battleWorld; }
    // Doubles as the sign that a fight is under way and may be cut short. A scripted tutorial
    // battle offers no such button, which is checked with the same method.
    bool skipShown() {
        const DisplayObjectPtr& skip = battle().skipButton();
        return skip && skip->stage() && skip->visible();
    }
    // The result box once its result is up and its chest has landed.
    std::shared_ptr<BattleRewardBox> resultBox() {
        // Adds two terms to the plain popup test: the result itself must be up, and the traffic
        // must have ended, so that the rewards can be compared with the gateway at once. While a
        // chest is still closed it gives null, so the chest step asks for the popup directly.
        auto box = shownPopup<BattleRewardBox>();
        return box && box->resultShown() && idle() ? box : nullptr;
    }
    // A missing panel or field gives an empty text, so the comparison fails with a readable
    // message instead of following a null pointer.
    std::string arenaText(const ClipPtr& panel, const std::string& name) {
        auto t = panel ? panel->getChild<TextField>(name) : nullptr;
        return t ? t->text() : std::string();
    }

    // --- pictures
    void shot(const std::string& name) {
        // The order counts: pets are put on their first frame, the map is brought up to date and
        // the stage is drawn before the comparison. The picture then shows the game as it stands
        // at this point of the step's body, with no pet caught at a chance frame of its animation.
        testing::showPetsOnTheirFirstFrame();
        iso().update(true);
        parts_->stage.render();
        testing::ScreenshotOptions screen;
        // The same size as the --size argument the program is started with; the two have to be
        // changed together, along with the stored pictures.
        screen.width = 1024;
        screen.height = 768;
        EXPECT_TRUE(testing::matchesScreenshot(parts_->stage, "main_road/" + name, screen));
    }

    // The arena counts its days and its settlement countdown in the local
    // zone of both sides: one zone, so the pictures hold on every machine.
    struct UtcZone {
        // Runs as part of the first member's construction, so the zone is set before gateway_
        // starts its process, which can then take it over from the environment. tzset makes the C
        // library read the changed variable in this process.
        UtcZone() {
            setenv("TZ", "UTC", 1);
            tzset();
        }
    } zone_;
    // The members from here on are in an order that matters. The directory comes before the
    // gateway and the state reader built from it, and the virtual runtime before curl_, which
    // takes its loop. transport_ and answers_ are built on curl_ and so follow it. Destruction
    // goes the other way round, so each is gone before what it was built on.
    fs::path root_;
    ScopedVirtualRuntime runtime_;
    net::CurlHttpTransport curl_{Runtime::loop()};
    net::HttpTransport::Scoped transport_{curl_};
    testing::RepliesWithinTheTurn answers_{curl_};
    GatewayProcess gateway_;
    // Opens and closes the file for every single query, so each answer shows what the gateway has
    // stored at that moment. An answer is a copy and does not follow later changes.
    testing::GatewayStateFile state_;
    NamingSender naming_;
    RoadSteps road_;
    // Borrowed from the running program and set in its startup callback. It is null while the
    // steps are being registered, and the parts belong to the program, not to this class.
    ProgramParts* parts_ = nullptr;
    int bought_ = 0;
    // Start of the wait now under way, or -1 when none is. One field is enough because the steps
    // wait one after another; waited() sets it back when a wait is over.
    double waitFrom_ = -1;
    bool constructionShot_ = false;
};

// The body first only registers steps, each with a name, a condition to wait for and a body to run
// when it holds. They are played later, inside program.run near the end. Values needed across
// steps therefore live in locals captured by reference or in shared pointers, and are filled when
// their step runs, not when it is registered.
TEST_F(MainRoadTest, FromTheIslandThroughBuildingHarvestAndLandToTheNeighbourAndHome) {
    ASSERT_GT(gateway_.port(), 0) << "dvk-gateway did not start";
    // Every file the road asks for is there.
    log::Capture lines;
    // Null during registration; each is set by the step that places the building. The steps
    // capture these variables by reference, so they have to outlive program.run, which returns
    // before this scope ends.
    std::shared_ptr<GameIsoPlayerBuilding> house, farm, tutorialFarm;
    std::string ownUid;
    auto population = std::make_shared<int>(0);

    // A. The island of a new player.
    road_.step(
        "the island shows",
        [this] {
            // The player's id is not known yet, so the condition accepts whichever island the
            // client aims at and only waits for it to settle. The first two terms keep the third
            // from following a null pointer while the program is still loading.
            return parts_->area && controller().targetPlayer() &&
                   shownAndSettled(controller().targetPlayer()->gameuid);
        },
        [&] {
            // Kept for the return from the neighbour: comparing with this id tells the own island
            // from the one just visited.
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
            // The gateway was started with 90100 for new players, so reading 90101 shows that the
            // client's first step has already made the way to the state file and back.
            EXPECT_EQ(savedStep(), 90101) << "the first step is saved on the gateway";
            ASSERT_TRUE(atStep(90101)) << "a new player starts the tutorial";
            ASSERT_TRUE(speechShown()) << "the speech of 90101";
            EXPECT_EQ(parts_->npcDialog->speechField()->htmlText(),
                      AppConfig::text.getText("tut901_01"));
            shot("01_island");
        });

    // A2. The tutorial as a new player plays it: the two pages of the first
    // speech; the masked pointer on the build button; the shop in which only
    // the farm's cell buys; the farm placed and its first step built;
    // battle 1 played from its script; home with the last speech, after which
    // the gateway keeps the step past the tutorial.
    road_.step(
        "a click turns the speech's page", [this] { return waited(300); },
        [&] {
            press({512, 300});
            ASSERT_TRUE(atStep(90101)) << "the second page is the same step";
            ASSERT_TRUE(speechShown());
            EXPECT_EQ(parts_->npcDialog->speechField()->htmlText(),
                      AppConfig::text.getText("tut901_02"));
            agreesWithGateway();
            // The second page is the last, so this press leaves the speech and moves the tutorial
            // on. The next step waits for 90102 and for its save to be answered.
            press({512, 300});
        });
    road_.step(
        "the masked pointer stands on the build button", [this] { return atStep(90102) && idle(); },
        [&] {
            EXPECT_FALSE(speechShown()) << "the speech went";
            const DisplayObjectPtr build = parts_->hud->buildButton();
            ASSERT_TRUE(build);
            ASSERT_EQ(tutorial().overlays().pointers.size(), 1u);
            const Rect b = build->getBounds(nullptr);
            // The pointer's own origin is its tip, so its global position can be compared with the
            // button: in the middle across and at the top edge, within half a unit.
            const Point tip = tutorial().overlays().pointers[0]->localToGlobal({0, 0});
            EXPECT_NEAR(tip.x, b.x + b.width / 2, 0.5);
            EXPECT_NEAR(tip.y, b.y, 0.5);
            const DisplayObjectPtr& mask = tutorial().overlays().mask;
            ASSERT_TRUE(mask && mask->stage()) << "the mask";
            // Three probes of the mask without a click: the button's centre still reaches the
            // button, while a point on the island and the bag button both end at the mask. Only
            // after this is the button pressed for real.
            EXPECT_TRUE(reaches(centre(*build), build.get()));
            EXPECT_TRUE(reaches({512, 300}, mask.get())) << "the island takes no click";
            EXPECT_TRUE(reaches(centre(*parts_->hud->bagButton()), mask.get()))
                << "nor the bag button";
            EXPECT_EQ(savedStep(), 90102);
            agreesWithGateway();
            shot("01b_masked_pointer_on_the_build_button");
            press(centre(*build));
            ASSERT_TRUE(shopScreen()) << "the build button opens the shop";
        });
    // Step 90103 draws no pointer (its cursor is drawn by no action): with
    // several tabs the shop opens on its tab grid, and the farm's tab shows
    // the cells, of which only the farm's buys while the step is current.
    road_.step(
        "the shop opens on its tabs during step 90103",
        [this] { return tabOf("Farm") && waited(300); },
        [&] {
            EXPECT_EQ(ShopPopup::tabDeep(), 1);
            EXPECT_TRUE(tutorial().overlays().pointers.empty()) << "the pointer left the button";
            EXPECT_EQ(savedStep(), 90103);
            agreesWithGateway();
            shot("01c_shop_tabs_during_the_tutorial");
            pressObject(tabOf("Farm")->body());
            EXPECT_EQ(ShopPopup::tabDeep(), 2);
        });
    road_.step(
        "in the farm's tab only the farm's cell buys",
        [this] { return atStep(90103) && cellOf("Farm") && cellOf("House") && waited(300); },
        [&] {
            agreesWithGateway();
            // The house is tried first and has to leave no trace: shop open, nothing being placed,
            // coins unchanged. The condition waited for its cell to be shown, so the refusal is
            // not just a press into empty space.
            const int coins = player().coin;
            pressObject(cellOf("House")->body());
            EXPECT_TRUE(shopScreen()) << "the house's cell does not buy";
            EXPECT_FALSE(area().isPlacingMapObject());
            EXPECT_EQ(player().coin, coins);
            pressObject(cellOf("Farm")->body());
            buildingToPlacement();
        });
    road_.step(
        "the tutorial's farm is dragged onto open land and bought",
        [this] { return carriedHasArt(); },
        [&] {
            tutorialFarm = dragOntoOpenLandAndConfirm();
            ASSERT_TRUE(tutorialFarm);
        });
    // Buying closed the shop, which stopped the help; placing the farm the
    // stopped step names shows the step after it, whose construction moves
    // the tutorial on.
    road_.step(
        "the placed farm shows step 90104, which waits for its construction",
        [&] { return idle() && record(tutorialFarm).dataid() > 0 && atStep(90104); },
        [&] {
            // The click below starts construction, but its end is not checked here, because battle
            // 1 takes over the screen. That the first step was built is checked once home is back.
            EXPECT_EQ(record(tutorialFarm).state(), PlayerBuilding::CONSTRUCTING);
            EXPECT_EQ(savedStep(), 90104);
            agreesWithGateway();
            shot("01d_tutorial_farm_placed");
            clickBuilding(*tutorialFarm);
            ASSERT_TRUE(tutorialFarm->inWorkOrder()) << "the click queues the BUILD order";
        });
    road_.step(
        "the farm's first step ends and battle 1 plays from its script",
        [&] {
            return atStep(90105) && battle().view() && battle().view()->stage() &&
                   battle().isReady() && waited(1500);
        },
        [&] {
            EXPECT_EQ(battle().battleType(), BattleWorldOption::TUTORIAL_BATTLE1);
            EXPECT_FALSE(skipShown()) << "no skip in a scripted battle";
            // This also fixes the starting point of later counts: the first campaign fight expects
            // a total of exactly 1.
            EXPECT_EQ(naming_.count("battle/PVE"), 0) << "no battle command";
            EXPECT_EQ(savedStep(), 90105);
            agreesWithGateway();
            shot("01e_tutorial_battle_one");
        });
    road_.step(
        "battle 1 ends with the enemy's fall", [&] { return !battle().resultInfo().empty(); },
        [&] {
            EXPECT_EQ(battle().resultInfo(), "win");
            agreesWithGateway();
        });
    road_.step(
        "home again with the last speech",
        [&] {
            return atStep(90106) && controller().state() == GameController::HOME &&
                   shownAndSettled(ownUid) && speechShown() && waited(600);
        },
        [&] {
            EXPECT_EQ(parts_->npcDialog->speechField()->htmlText(),
                      AppConfig::text.getText("tut901_03"));
            EXPECT_FALSE(PopupManager::instance().currentPopup()) << "no result box";
            EXPECT_EQ(record(tutorialFarm).construct_step(), 1) << "the first step is built";
            // The client still shows step 90106 while the gateway already keeps the number after
            // it. At the earlier steps the shown and the stored number were the same.
            EXPECT_EQ(savedStep(), 90107) << "the step past the tutorial";
            agreesWithGateway();
            shot("01f_last_speech_of_the_tutorial");
            press({512, 300});
        });
    road_.step(
        "the tutorial is over and the gateway keeps its end",
        [&] { return !speechShown() && idle(); },
        [&] {
            EXPECT_FALSE(tutorial().inHelpingForNewUser());
            EXPECT_FALSE(tutorial().currentStepId());
            EXPECT_TRUE(tutorial().overlays().pointers.empty());
            EXPECT_EQ(savedStep(), 90107);
            agreesWithGateway();
        });
    // Step 1 was built during the tutorial, so this call starts at step 2 with the two rewards
    // left, 5 experience each for 1 energy.
    buildSteps("the tutorial farm's", tutorialFarm, {5, 5}, 1, 2);

    // B. A house from the shop, dragged onto open land and bought.
    shopSteps("the house", "House", [this] { buildingToPlacement(); });
    road_.step(
        "the house is dragged onto open land and bought", [this] { return carriedHasArt(); },
        [&] {
            // Read before the drag, so the difference covers the whole purchase. The 80 coins go
            // at the yes button, before the gateway has answered.
            const int coins = player().coin;
            *population = player().population;
            house = dragOntoOpenLandAndConfirm("02_house_on_open_land_with_yes_and_no");
            ASSERT_TRUE(house);
            EXPECT_EQ(player().coin, coins - 80) << "paid at once";
        });
    road_.step(
        "the purchase reply registers the house, with its art",
        [&] { return idle() && house->hasSkin(); },
        [&] {
            // A positive id comes with the gateway's answer. The map must then hold the very view
            // that was dragged, under that id, and not a second object made from the reply.
            ASSERT_GT(record(house).dataid(), 0);
            EXPECT_EQ(map().buildingMap().at(record(house).dataid()), house);
            EXPECT_EQ(house->cacheKey(), "Building_2_2_0_SW") << "the site shows at once";
            EXPECT_EQ(record(house).state(), PlayerBuilding::CONSTRUCTING)
                << "the state follows once the art is in";
            agreesWithGateway();
        });

    // C. Its three construction steps.
    buildSteps("the house's", house, {5, 10, 20}, 4);
    // Unlike the farm, the house starts its first product by itself once built. The population is
    // compared with the figure taken before the purchase, so the 5 cover buying and building
    // together.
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
    shopSteps("the farm", "Farm", [this] { buildingToPlacement(); });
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
            // No wait is needed, since the step before ended with the purchase answered. The
            // client's quest is checked first, then the gateway's stored text of the same quest.
            QuestManager& quests = parts().quests;
            EXPECT_TRUE(quests.inShowingQuest("10002"));
            const Quest* farmQuest = quests.getQuestById("10002");
            ASSERT_TRUE(farmQuest);
            EXPECT_TRUE(farmQuest->isCompleted()) << "the purchase reported the farm";
            std::string kept = state_.quests(state_.player(kUid)->gameuid);
            // Spaces are taken out so that the search does not depend on how the JSON is laid out:
            // "tasks": {"1": 1} becomes "tasks":{"1":1}. The message prints the stripped text.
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
            // Compares addresses: the bar must belong to this farm's own record, not to an equal
            // one. The farm from the tutorial is on the map as well.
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
            // An empty grid gives null here, and the ASSERT below then stops the step before the
            // cell is used.
            auto* cell = production->grid()->panelItems.empty()
                             ? nullptr
                             : dynamic_cast<GuiProduceIndustryPanel*>(
                                   production->grid()->panelItems.front().get());
            ASSERT_TRUE(cell && cell->art()) << "the farm's first product";
            EXPECT_EQ(cell->productInfo()->id, "320001");
            const int produced = naming_.count("building/Produce");
            const int energy = player().energy();
            pressObject(cell->art());
            // The command, the new product and the energy are all checked straight after the
            // press, so this also shows that the client does not wait for the reply before it
            // changes its own record.
            EXPECT_EQ(naming_.count("building/Produce"), produced + 1);
            EXPECT_EQ(record(farm).product_id(), "320001");
            EXPECT_EQ(player().energy(), energy - 1) << "the product's power cost";
            EXPECT_FALSE(productionScreen()) << "the production closes the screen";
        });
    road_.step(
        "a press elsewhere ends the move where the farm stood",
        [&] { return idle() && record(farm).state() == PlayerBuilding::PRODUCING; },
        [&] {
            // Remembered to show that leaving move mode changes nothing. The press goes three
            // tiles aside: with the farm at (10, 6) it lands at (7, 6.5).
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

    // D2. A pet bought for points in the shop and dropped on open land; both
    // sides then hold the same points.
    auto points = std::make_shared<int>(0);
    auto petSpot = std::make_shared<GridPoint>();
    // A step of its own, because the shop steps that follow are registered as a block and the
    // figure has to be read before the first of them presses anything.
    road_.step(
        "the points before the pet", [&] { return idle(); }, [&] { *points = player().points; });
    // A pet is bought differently from a building: the shop stays open and the points are
    // untouched until the reply. The closing of the shop is then what the next step waits for,
    // beside idle().
    shopSteps("a pet", "pet_910101", [&] {
        EXPECT_TRUE(shopScreen()) << "the shop waits for the pet's reply";
        EXPECT_EQ(player().points, *points) << "nothing charged before the reply";
    });
    road_.step(
        "the reply charges the points and carries the pet", [&] { return idle() && !shopScreen(); },
        [&] {
            EXPECT_EQ(player().points, *points - 4) << "the offer's points price";
            ASSERT_TRUE(area().isPlacingMapObject());
            EXPECT_EQ(area().areaState(), "PLACING_PET");
            auto* placing = dynamic_cast<PlacingMapObjectController*>(area().currentController());
            ASSERT_TRUE(placing);
            auto pet = std::dynamic_pointer_cast<iso::IsoMapEntity>(placing->mapObject());
            ASSERT_TRUE(pet);
            const auto spot = freeSpot(pet->gridWidth(), pet->gridLength());
            ASSERT_TRUE(spot);
            *petSpot = *spot;
            // The pet waits on a free tile; it is dragged onto the spot and
            // put down by the release.
            const GridPoint from = pet->gridPoint();
            // There is no yes button for a pet: the release itself puts it down, and "pet/Move"
            // tells the gateway where.
            drag(from, {{from.x, spot->y}, *spot});
            EXPECT_EQ(naming_.count("pet/Move"), 1) << "its spot goes to the gateway";
        });
    road_.step(
        "the pet stands on the map and the points agree", [&] { return idle(); },
        [&] {
            EXPECT_FALSE(area().isPlacingMapObject());
            EXPECT_EQ(player().points, *points - 4);
            // Each comparison adds 1 or 0. Exactly one pet of this kind on this tile is expected,
            // so both a lost pet and a doubled one would fail.
            int atSpot = 0;
            for (const auto& pet : player().pets())
                atSpot += pet->itemid() == "910101" && pet->gridX() == petSpot->x &&
                          pet->gridY() == petSpot->y;
            EXPECT_EQ(atSpot, 1) << "the bought pet stands where it was put";
            agreesWithGateway();
        });

    // E. The clock moves on: both are ready; the house is harvested and starts
    // again.
    road_.step(
        "the clock moves on three hours", [] { return true; },
        [&] { runtime_.clock().setWall(runtime_.clock().nowMs() + 3 * kHours); });
    // Both buildings turn ready through the clock alone. The states are awaited, not checked at
    // once, since they change only when the game next looks at the time.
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
    // Coins and experience before a harvest. The pair serves the house first and is filled again
    // just before the farm's click, so its two uses must not overlap.
    auto payOut = std::make_shared<std::pair<int, int>>();
    road_.step(
        "a click harvests the house with its bar and building/Harvest", [] { return true; },
        [&] {
            *payOut = {player().coin, player().exp};
            // Here the command goes out at the click, unlike "Build", which waits for the bar to
            // end. The count is taken before the press so that the difference is exactly this
            // harvest.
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
    // A step with an empty body: reaching the state is the whole check. If the house did not start
    // again, the road would stop here and not count as finished.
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
            // One drop in flight is enough. The step exists to take the picture while the drop is
            // between the building and its bar.
            for (const auto& d : LootManager::getInstance().drops())
                if (d->phase() == LootItemIcon::Phase::Flying) return true;
            return false;
        },
        [&] { shot("06_loot_drop_in_flight"); });
    road_.step(
        "the drops end at their bars",
        [&] {
            // This condition also does the checking, as a drop can be seen at its bar only for a
            // short while. It is asked again and again until no drop is left, and meanwhile
            // examines each fading drop that has flown to its target. Its own answer is no until
            // the list is empty.
            auto& drops = LootManager::getInstance().drops();
            if (drops.empty()) return true;
            for (const auto& d : drops) {
                if (d->phase() == LootItemIcon::Phase::Fading && d->flownToTarget()) {
                    // Coins belong at the coin bar, and every other type is held against the level
                    // bar. The explicit DisplayObjectPtr gives both branches of the conditional
                    // one type.
                    const DisplayObjectPtr bar = d->type() == "coin"
                                                     ? parts().hud->coinBar()
                                                     : DisplayObjectPtr(parts().hud->levelBar());
                    const Rect at = bar->getBounds(nullptr);
                    const Point p = d->icon()->localToGlobal({0, 0});
                    // The drop's origin may lie up to 40 units outside the bar on each side, which
                    // allows for icons that end beside the bar and not exactly on it.
                    EXPECT_TRUE(p.x >= at.x - 40 && p.x <= at.right() + 40 && p.y >= at.y - 40 &&
                                p.y <= at.bottom() + 40)
                        << d->type() << " ended at " << p.x << "," << p.y;
                    // Counts sightings, not drops, since one drop can be seen in several rounds.
                    // The step therefore asks only for more than 0, which proves that the check
                    // above ran at least once.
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
    // Views of the garbage on the block, gathered while it is still closed. Holding the same
    // objects lets a later step show that they received the server's ids after the purchase.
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
            // The block is 8 x 8 tiles from its corner, so with the corner at (16, 8) it takes x
            // from 16 to 23 and y from 8 to 15. Two pieces or more are required, because two are
            // cleared one after the other.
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
            // The price row's id is the number of blocks bought so far, that is the opened blocks
            // less those a home starts with. For a player who has bought none it is the row "0".
            // The figure is read before the purchase, which raises the count.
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
            // Coins and block count change at the press. The cover goes later, and the next step
            // waits for that together with the reply.
            EXPECT_EQ(player().coin, coins - *blockPrice);
            EXPECT_EQ(player().expanedMapPoints().size(), blocks + 1);
            EXPECT_FALSE(landOffer()) << "buying closes the offer";
        });
    road_.step(
        "the block opens and its garbage takes the server's ids",
        [&] {
            if (!idle()) return false;
            // The purchase is complete for the player only when no cover with this corner is left;
            // pressing garbage before that would hit the cover.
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
            // Only one piece is worked on at a time: the first starts with the clearing bar, while
            // the second stays in the queue until its turn.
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
            // Pieces without a positive id are passed over, as the gateway does not know them. Two
            // are needed, so that one order is at work and one is waiting when the map goes.
            for (const auto& g : map().garbages())
                if (auto v = std::dynamic_pointer_cast<GameIsoPlayerGarbage>(g);
                    v && v->modelPtr()->dataid() > 0)
                    pieces.push_back(v);
            ASSERT_GE(pieces.size(), 2u);
            press(middleOf(*pieces[0]));
            press(middleOf(*pieces[1]));
            ASSERT_FALSE(AvatarController::getInstance().neededToFinishedWorkOderQueue().empty());
            // Called in the same body as the two presses, so the switch meets orders that have
            // only just been queued. The assertion before it makes sure that there is something to
            // drop.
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
            // Shows that the dropped orders left nothing behind: a new click has to start work at
            // once, which it would not do if the avatar were still held by the old queue.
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

    // H. The campaign fight: the HUD's campaign button, the region map of
    // the current island, the island, the pre-battle box, Attack; the battle
    // plays until its skip button shows, skip; the result box pays; closing
    // shows the region map with the next map current, whose fight drops gear
    // in a chest; home.
    auto before = std::make_shared<std::pair<int, int>>();
    road_.step(
        "the HUD's campaign button opens the current island's region map",
        [&] { return idle() && !AvatarController::getInstance().isWorking(); },
        [&] {
            ASSERT_TRUE(player().pveBattleStatus);
            EXPECT_EQ(player().pveBattleStatus->nowmapindex, 1010101) << "a new player's map";
            pressObject(parts().hud->pveButton());
            EXPECT_EQ(parts().hud->state(), GUI::SELECT_MAP);
        });
    road_.step(
        "the region map shows its current island",
        [&] { return currentIsland() && idle() && waited(500); },
        [&] {
            EXPECT_EQ(regionMap()->pveWorldMap().id, 1) << "the first island's region";
            EXPECT_EQ(currentIsland()->mc()->name().empty(), false);
            EXPECT_TRUE(parts().hud->returnHomeButton()->visible());
            shot("10_region_map");
            pressObject(currentIsland()->mc());
        });
    road_.step(
        "the island's press shows the pre-battle box",
        [&] { return shownPopup<StartBattle>() && waited(600); },
        [&] {
            auto box = shownPopup<StartBattle>();
            EXPECT_EQ(box->currentBattleOption().mapid, "1010101");
            EXPECT_TRUE(box->attackEnabled());
            EXPECT_EQ(box->fieldText("t2"), "1") << "the level the map asks";
            shot("11_pre_battle_box");
            *before = {player().exp, player().energy()};
            pressObject(box->attackButton());
            EXPECT_FALSE(shownPopup<StartBattle>()) << "Attack closes the box";
            EXPECT_FALSE(regionMap()) << "and hides the region map";
        });
    road_.step(
        "the battle plays until its skip button shows", [&] { return skipShown(); },
        [&] {
            // The first command of this name in the whole run, since the tutorial's battle sent
            // none. The energy is compared with the value read just before Attack.
            EXPECT_EQ(naming_.count("battle/PVE"), 1);
            EXPECT_EQ(battle().battleType(), BattleWorldOption::ATTACK_BOSS);
            EXPECT_EQ(player().energy(), before->second - 1) << "the map's energy";
            EXPECT_EQ(battle().playerBattleCharacters().size(), 2u) << "the player's two pets";
            EXPECT_TRUE(battle().resultInfo().empty()) << "the battle runs";
            shot("12_campaign_battle");
            pressObject(battle().skipButton());
        });
    road_.step(
        "the result box shows the win and pays", [&] { return resultBox() && waited(1200); },
        [&] {
            auto box = resultBox();
            EXPECT_EQ(battle().resultInfo(), "win");
            EXPECT_TRUE(box->won());
            EXPECT_EQ(box->shownPlayerExp(), 8);
            EXPECT_EQ(box->shownPetExp(), 6);
            EXPECT_TRUE(box->paid());
            EXPECT_EQ(player().exp, before->first + 8);
            // The two pets of the battle gain; the one bought in the shop
            // stayed home.
            int fought = 0;
            // Every pet must have either 6 or 0 experience, and exactly two must have 6. This
            // counts on the pets starting from 0, which holds as this is their first fight.
            for (const auto& pet : player().pets()) {
                if (pet->exp == 6)
                    ++fought;
                else
                    EXPECT_EQ(pet->exp, 0) << "a pet outside the battle: " << pet->itemid();
            }
            EXPECT_EQ(fought, 2) << "the battle's two pets";
            ASSERT_TRUE(player().pveBattleStatus);
            EXPECT_EQ(player().pveBattleStatus->nowmapindex, 1010102) << "the next map";
            const auto kept = state_.campaign(state_.player(kUid)->gameuid);
            ASSERT_TRUE(kept) << "the gateway keeps the campaign";
            // The gateway's own record has to move from 1010101 to 1010102 as well; the client's
            // value alone would not show that the win was stored.
            EXPECT_EQ(kept->nowmapindex, 1010102);
            agreesWithGateway();
            shot("13_campaign_result");
            pressObject(box->closeBoxButton());
        });
    road_.step(
        "closing shows the region map with the next map current",
        [&] { return !resultBox() && currentIsland() && idle() && waited(500); },
        [&] {
            EXPECT_EQ(currentIsland()->pvpIsland().id, "2000001") << "the island's next map";
            EXPECT_FALSE(battle().skipButton() && battle().skipButton()->stage())
                << "the battle's bars leave the HUD";
            shot("14_region_map_after_the_win");
            pressObject(currentIsland()->mc());
        });
    // The next map drops gear: its chest is opened before the result shows.
    auto gearBefore = std::make_shared<std::size_t>(0);
    road_.step(
        "the island's next map offers its gear",
        [&] { return shownPopup<StartBattle>() && waited(600); },
        [&] {
            auto box = shownPopup<StartBattle>();
            EXPECT_EQ(box->currentBattleOption().mapid, "1010102");
            EXPECT_FALSE(box->fieldText("reward").empty()) << "the gear line";
            shot("15_pre_battle_box_with_gear");
            *gearBefore = player().equipment().size();
            pressObject(box->attackButton());
        });
    road_.step(
        "the second fight is skipped once its skip button shows", [&] { return skipShown(); },
        [&] {
            EXPECT_EQ(naming_.count("battle/PVE"), 2);
            pressObject(battle().skipButton());
        });
    road_.step(
        "the won gear comes as a chest",
        [&] {
            // The popup is asked for directly, because resultBox() stays null until the result is
            // up, and here the result waits for the chest to be opened.
            auto box = shownPopup<BattleRewardBox>();
            return box && box->chestClickable() && idle() && waited(300);
        },
        [&] {
            auto box = shownPopup<BattleRewardBox>();
            EXPECT_FALSE(box->resultShown()) << "the result waits for the chest";
            shot("16_chest_of_the_gear");
            pressObject(box->chest());
            EXPECT_TRUE(box->chestOpened());
        });
    road_.step(
        "the opened chest shows the gear, paid on both sides",
        [&] { return resultBox() && waited(600); },
        [&] {
            auto box = resultBox();
            EXPECT_TRUE(box->won());
            EXPECT_TRUE(box->paid());
            ASSERT_EQ(player().equipment().size(), *gearBefore + 1) << "the gear is the player's";
            EXPECT_EQ(player().equipment().back()->itemid, "813001");
            const auto gameuid = state_.player(kUid)->gameuid;
            // Pairs of id and item, in a set so that order does not matter. The new piece must
            // therefore carry the id the gateway gave it, not merely the right item.
            std::set<std::pair<std::int64_t, std::string>> client;
            for (const auto& gear : player().equipment())
                client.emplace(gear->dataid, gear->itemid);
            EXPECT_EQ(client, state_.gear(gameuid)) << "the gear the gateway keeps";
            EXPECT_EQ(state_.campaign(gameuid)->nowmapindex, 1010103);
            agreesWithGateway();
            shot("17_gear_reward");
            pressObject(box->closeBoxButton());
        });
    road_.step(
        "closing shows the region map again",
        [&] { return !resultBox() && currentIsland() && idle() && waited(300); },
        [&] {
            EXPECT_EQ(player().pveBattleStatus->nowmapindex, 1010103);
            pressObject(parts().hud->returnHomeButton());
        });
    road_.step(
        "the return-home button leads home", [&] { return !regionMap() && idle() && waited(300); },
        [&] {
            EXPECT_EQ(parts().hud->state(), GUI::DEFAULT);
            EXPECT_EQ(controller().state(), GameController::HOME);
            agreesWithGateway();
            shot("18_home_after_the_campaign");
        });

    // I. The arena fight: the player is raised to level 6 in the gateway's
    // state (by experience, which the level follows) and the client loads
    // again; the HUD's arena button opens the
    // ladder, the NPC neighbour is challenged, the fight plays to its result;
    // closing reopens the arena with one fight fewer.
    road_.step(
        "the player is raised to level 6 and the island loads again", [&] { return idle(); },
        [&] {
            // The level follows the experience: 1600 is the first of level 6.
            state_.setExperience(kUid, 1600, 6);
            // The figures were written straight into the state file, which the client cannot
            // notice. Going home loads the player again and brings the new level in. The step
            // waited for idle(), so no command was under way during the write.
            controller().goHome();
        });
    road_.step(
        "the HUD's arena button opens the arena from the gateway's ladder",
        [&] { return shownAndSettled(ownUid) && player().level() == 6 && waited(300); },
        [&] {
            agreesWithGateway();
            pressObject(parts().hud->pvpButton());
            EXPECT_EQ(naming_.count("getPVPInfo"), 1);
        });
    road_.step(
        "the arena shows the ladder and the NPC neighbour to challenge",
        [&] {
            auto arena = shownPopup<ArenaPopup>();
            return arena && arena->pvpInfodata() && idle() && waited(600);
        },
        [&] {
            auto arena = shownPopup<ArenaPopup>();
            const Value& info = *arena->pvpInfodata();
            const auto gameuid = state_.player(kUid)->gameuid;
            // Both sides are compared as double, the form in which the reply's numbers are read. A
            // player who stands on no kept ladder gives -1, so a missing entry cannot pass for a
            // rank.
            EXPECT_EQ(info["userRank"]["rank"].toNumber(),
                      static_cast<double>(state_.arenaRank(gameuid).value_or(-1)));
            ASSERT_TRUE(arena->opponentPanels()[0]->visible());
            EXPECT_EQ(arenaText(arena->opponentPanels()[0], "t2"), "ID:1") << "the NPC";
            EXPECT_EQ(arenaText(arena->countPanel(), "t2"), "5") << "fights left today";
            shot("19_arena");
            pressObject(arena->opponentPanels()[0]);
            EXPECT_FALSE(shownPopup<ArenaPopup>()) << "a challenge closes the arena";
        });
    road_.step(
        "the arena fight plays until its skip button shows", [&] { return skipShown(); },
        [&] {
            EXPECT_EQ(naming_.count("battle/Arena"), 1);
            EXPECT_EQ(battle().battleType(), BattleWorldOption::PVP);
            shot("20_arena_battle");
            pressObject(battle().skipButton());
        });
    auto rankBefore = std::make_shared<std::int64_t>(0);
    road_.step(
        "the arena fight's result box shows its outcome",
        [&] { return resultBox() && waited(1200); },
        [&] {
            auto box = resultBox();
            EXPECT_TRUE(box->paid());
            const auto gameuid = state_.player(kUid)->gameuid;
            const auto entries = state_.arenaEntries(gameuid);
            ASSERT_TRUE(entries) << "the gateway counts the entry";
            // One entry used of five allowed. The arena shows the difference, 5 before this fight
            // and 4 when it opens again.
            EXPECT_EQ(entries->today_enter_count, 1);
            EXPECT_EQ(entries->allow_enter_count, 5);
            *rankBefore = state_.arenaRank(gameuid).value_or(-1);
            // The NPC's three pets beat a new player's two; a win over the
            // better rank would swap the two.
            EXPECT_EQ(battle().resultInfo(), box->won() ? "win" : "lose");
            // Ties the stored rank to whichever outcome the box shows: first place after a win,
            // second after a defeat. The step that follows waits for the advice given after a lost
            // fight, so the road goes on from there only after a defeat.
            EXPECT_EQ(*rankBefore, box->won() ? 1 : 2);
            agreesWithGateway();
            shot("21_arena_result");
            pressObject(box->closeBoxButton());
        });
    road_.step(
        "a lost fight's advice shows first; its close leads on",
        [&] { return shownPopup<BattleLoseMessage>() && waited(600); },
        [&] {
            auto advice = shownPopup<BattleLoseMessage>();
            EXPECT_TRUE(advice->formationButton()->visible());
            pressObject(advice->closeButton());
        });
    road_.step(
        "closing reopens the arena with one fight fewer",
        [&] {
            auto arena = shownPopup<ArenaPopup>();
            return arena && arena->pvpInfodata() && idle() && waited(600);
        },
        [&] {
            auto arena = shownPopup<ArenaPopup>();
            // The second request shows that the arena opened with fresh figures and not with those
            // of the first visit.
            EXPECT_EQ(naming_.count("getPVPInfo"), 2) << "the arena asks again";
            EXPECT_EQ(arenaText(arena->countPanel(), "t2"), "4");
            EXPECT_EQ((*arena->pvpInfodata())["userRank"]["rank"].toNumber(),
                      static_cast<double>(*rankBefore));
            EXPECT_EQ(controller().state(), GameController::HOME);
            shot("22_arena_again");
            pressObject(arena->closeSkin());
        });
    road_.step(
        "home after the arena", [&] { return !shownPopup<ArenaPopup>() && idle(); },
        [&] {
            EXPECT_EQ(parts().hud->state(), GUI::DEFAULT);
            agreesWithGateway();
            shot("23_home_after_the_arena");
        });

    // I2. The farm quest, done since step D, handed in from the quest icon's
    // screen: its banner grants the rewards once, the gateway grants the
    // same, and the next quest (level 2 and above) is offered.
    auto beforeQuest = std::make_shared<std::pair<int, int>>();
    road_.step(
        "the quest icon opens the quest screen on the farm quest", [&] { return idle(); },
        [&] {
            ASSERT_TRUE(parts_->hud->questIcon() && parts_->hud->questIcon()->stage());
            pressObject(parts_->hud->questIcon());
            ASSERT_TRUE(QuestPopup::built());
        });
    road_.step(
        "the quest screen shows the complete farm quest",
        [&] {
            return QuestPopup::built() && QuestPopup::instance().stage() &&
                   QuestPopup::instance().quest() && waited(600);
        },
        [&] {
            QuestPopup& screen = QuestPopup::instance();
            EXPECT_EQ(screen.quest()->id(), "10002");
            // The task line links its help in place of "{0}" and shows the count.
            auto line = screen.field("ConditionText_1");
            ASSERT_TRUE(line);
            EXPECT_EQ(line->htmlText(),
                      "<a href=\"event:showHelp?101\">Build a farm</a> <b>1/1</b>");
            EXPECT_EQ(line->text(), "Build a farm 1/1");
            // Probes the text 4 units from its left edge at half its height, which is inside the
            // linked words at the start of the line.
            EXPECT_EQ(line->linkAt({4, line->textHeight() / 2}), "showHelp?101");
            EXPECT_EQ(screen.rewardCount(1), "500");
            EXPECT_EQ(screen.rewardCount(2), "50");
            shot("23b_quest_screen_with_the_farm_quest");
            *beforeQuest = {player().coin, player().essence};
            // The press only sends the hand-in. Coins are compared at once to show that the client
            // grants nothing by itself; the 500 coins and 50 essence come with the reply.
            pressObject(screen.okButton());
            EXPECT_EQ(naming_.count("quest/Complete"), 1) << "the hand-in goes to the gateway";
            EXPECT_EQ(player().coin, beforeQuest->first) << "nothing granted before the reply";
        });
    // The success reply shows the banner and the screen again with the
    // quests left: the follow-up. The screen, on the dialog layer, covers
    // the banner until its close button takes it away.
    std::shared_ptr<QuestFinishedReword> banner;
    road_.step(
        "the reply grants the rewards once and the screen offers the next quest",
        [&] {
            // Assigned inside the condition, so the banner is looked up anew each round until all
            // terms hold. The test keeps its own reference, because later steps ask the banner
            // whether it has closed, when the popup manager no longer shows it.
            banner = shownPopup<QuestFinishedReword>();
            return banner && idle() && QuestPopup::instance().stage() &&
                   QuestPopup::instance().quest() &&
                   QuestPopup::instance().quest()->id() != "10002";
        },
        [&] {
            EXPECT_EQ(banner->questId(), "10002");
            EXPECT_EQ(banner->cells().size(), 2u) << "one cell per reward";
            EXPECT_EQ(player().coin, beforeQuest->first + 500);
            EXPECT_EQ(player().essence, beforeQuest->second + 50);
            QuestPopup& screen = QuestPopup::instance();
            EXPECT_EQ(screen.quest()->id(), "10020") << "the follow-up is offered";
            EXPECT_EQ(screen.questTabs().size(), 1u) << "the farm quest has gone";
            QuestManager& quests = parts().quests;
            EXPECT_TRUE(quests.isFinished("10002"));
            EXPECT_FALSE(quests.inShowingQuest("10002"));
            EXPECT_TRUE(quests.inShowingQuest("10020"));
            std::string kept = state_.quests(state_.player(kUid)->gameuid);
            kept.erase(std::remove(kept.begin(), kept.end(), ' '), kept.end());
            EXPECT_NE(kept.find("\"10002\":{\"questId\":\"10002\",\"finished\":1"),
                      std::string::npos)
                << kept;
            agreesWithGateway();
            shot("23c_quest_screen_offering_the_next_quest");
            pressObject(screen.okButton());
            EXPECT_FALSE(screen.stage()) << "an unfinished quest's button closes the screen";
        });
    road_.step(
        "the banner shows with the rewards' cells",
        [&] { return banner && banner->stage() && !banner->closed(); },
        [&] { shot("23d_farm_quest_banner"); });
    road_.step(
        "the banner closes by itself, the rewards granted once",
        [&] { return banner && banner->closed() && idle(); },
        [&] {
            EXPECT_FALSE(banner->stage());
            // The same sum as right after the reply. A second grant at the banner's end would show
            // here as 1000 coins.
            EXPECT_EQ(player().coin, beforeQuest->first + 500) << "granted once";
            EXPECT_EQ(player().essence, beforeQuest->second + 50);
            agreesWithGateway();
            banner.reset();
        });
    road_.step(
        "the quest's chapter text shows after the banner and its OK closes it",
        [&] { return shownPopup<ConfirmPopup>() && waited(300); },
        [&] {
            auto chapter = shownPopup<ConfirmPopup>();
            EXPECT_EQ(chapter->info(), AppConfig::text.getText("ch1_desc"));
            pressObject(chapter->okButton());
            EXPECT_FALSE(shownPopup<ConfirmPopup>());
        });

    // J. The equipment screen: the HUD's button opens it, the armour 812001
    // (it fits every corps) is dragged onto pet 940101, the screen closes,
    // and one "switchover" leaves the wearer in the gateway's state.
    int switchoversBefore = 0;
    road_.step(
        "the HUD's equipment button opens the equipment screen", [&] { return idle(); },
        [&] {
            switchoversBefore = naming_.count("pet/UpdateEquipment");
            pressObject(parts_->hud->equipmentButton());
            ASSERT_TRUE(EquipmentPopup::hasInstance());
            auto& screen = EquipmentPopup::instance();
            EXPECT_EQ(PopupManager::instance().currentPopup().get(), &screen);
            // Pressing is needed only when another pet is selected when the screen opens. Either
            // way the check after it makes sure of the pet that will be dressed.
            if (screen.selectedPet() != "940101")
                for (const auto& c : screen.petList()->panelItems)
                    if (auto* cell = dynamic_cast<petIconPanel*>(c.get());
                        cell && cell->petId() == "940101")
                        pressObject(c);
            EXPECT_EQ(screen.selectedPet(), "940101");
        });
    road_.step(
        "812001 dragged from the grid onto pet 940101 is worn", [&] { return waited(300); },
        [&] {
            auto& screen = EquipmentPopup::instance();
            EquipmentPanel* armour = nullptr;
            for (const auto& c : screen.gearList()->panelItems)
                if (auto* cell = dynamic_cast<EquipmentPanel*>(c.get());
                    cell && cell->data().isObject() &&
                    cell->data()["item_id"].toString() == "812001")
                    armour = cell;
            ASSERT_TRUE(armour) << "the armour is in the grid";

            const Rect from = armour->body()->getBounds(nullptr);
            // The armour is dropped on the clip of slot 0 but is expected in slot 1 afterwards:
            // where the piece shows depends on what it is, not on the slot it was released over.
            const Rect to = screen.slotClip(0)->getBounds(nullptr);
            Stage& stage = parts_->stage;
            const Point a{from.x + from.width / 2, from.y + from.height / 2};
            const Point b{to.x + to.width / 2, to.y + to.height / 2};
            stage.injectMouseMove(a.x, a.y);
            stage.injectMouseDown(a.x, a.y);
            // The way is covered in four equal moves, the last of which ends on the target. From x
            // 700 to 300 they are 600, 500, 400 and 300. Moves between press and release are what
            // turn the press into a drag.
            for (int s = 1; s <= 4; ++s)
                stage.injectMouseMove(a.x + (b.x - a.x) * s / 4, a.y + (b.y - a.y) * s / 4);
            stage.injectMouseUp(b.x, b.y);
            bool worn = false;
            for (const auto& piece : player().equipment())
                if (piece->itemid == "812001") worn = piece->petitemid == "940101";
            EXPECT_TRUE(worn) << "the client's piece is worn at once";
            EXPECT_EQ(screen.slotClip(1)->numChildren(), 3) << "the armour slot shows it";
        });
    road_.step(
        "the screen shows the worn armour and closes", [&] { return waited(300) && idle(); },
        [&] {
            auto& screen = EquipmentPopup::instance();
            // The campaign's chest added gear: the grid holds all but the armour.
            bool armourInGrid = false, weaponInGrid = false;
            for (const auto& c : screen.gearList()->panelItems)
                if (auto* cell = dynamic_cast<EquipmentPanel*>(c.get());
                    cell && cell->data().isObject()) {
                    const std::string id = cell->data()["item_id"].toString();
                    armourInGrid = armourInGrid || id == "812001";
                    weaponInGrid = weaponInGrid || id == "811001";
                }
            EXPECT_FALSE(armourInGrid) << "the worn armour leaves the grid";
            EXPECT_TRUE(weaponInGrid) << "the weapon is left in the grid";
            shot("24_equipment_worn");
            pressObject(screen.closeButton());
        });
    road_.step(
        "one switchover leaves the wearer in the gateway's state", [&] { return idle(); },
        [&] {
            // One dressing is one command, compared with the count taken when the screen was
            // opened; closing the screen must not send another.
            EXPECT_EQ(naming_.count("pet/UpdateEquipment"), switchoversBefore + 1);
            auto row = state_.player(kUid);
            ASSERT_TRUE(row);
            // The stored record of the armour: the object around its id.
            const std::string gear = state_.equipment(row->gameuid);
            const auto at = gear.find("\"812001\"");
            ASSERT_NE(at, std::string::npos) << gear;
            // Cuts the piece's own object out of the list: back from the id to the nearest opening
            // brace and on to the next closing one. For [{"itemid":"812001","petitemid":"940101"}]
            // this is the text between the square brackets. It works as long as a piece holds no
            // nested object, and it keeps another piece's wearer from being taken for this one's.
            const auto open = gear.rfind('{', at), close = gear.find('}', at);
            const std::string piece = gear.substr(open, close - open + 1);
            EXPECT_NE(piece.find("\"petitemid\":\"940101\""), std::string::npos) << piece;
            agreesWithGateway();
        });

    // K. The login gift: day 1 stands unclaimed since the log-in; the HUD's
    // points box opens the gift panel and its day-1 button claims it, the
    // reward held alike by both sides.
    auto coinsBeforeGift = std::make_shared<int>(0);
    road_.step(
        "the HUD's points box opens the login gift", [&] { return idle(); },
        [&] {
            *coinsBeforeGift = player().coin;
            pressObject(parts_->hud->pointsBox());
            auto gift = DailyLoginReward::instance();
            ASSERT_TRUE(gift && gift->stage()) << "the gift panel";
            EXPECT_TRUE(gift->claimButton(1)) << "day 1 can be claimed";
        });
    road_.step(
        "day 1's gift is claimed", [&] { return waited(300); },
        [&] {
            auto gift = DailyLoginReward::instance();
            ASSERT_TRUE(gift && gift->claimButton(1));
            shot("25_login_gift");
            pressObject(gift->claimButton(1));
            // The panel goes at the press, before the reply; the coins are compared in the next
            // step, which waits for idle().
            EXPECT_FALSE(gift->stage()) << "claiming closes the panel";
        });
    road_.step(
        "the gift's reward agrees with the gateway", [&] { return idle(); },
        [&] {
            EXPECT_GT(player().coin, *coinsBeforeGift) << "day 1 pays coins";
            const std::string kept = state_.loginActivity(state_.player(kUid)->gameuid);
            EXPECT_NE(kept.find("1:1"), std::string::npos) << kept;
            agreesWithGateway();
        });

    // L. The training ground: the HUD's training icon opens it, the pet that
    // wears the armour trains for the first duration, the clock moves past
    // its ready time and the training is finished, the pet's experience
    // agreeing on both sides.
    auto trainedExp = std::make_shared<int>(0);
    auto trainingCoins = std::make_shared<int>(0);
    // Gives the training screen while it is on the stage and null otherwise, so the steps can use
    // it as a condition. It captures nothing, which lets statusButton hold a copy of it.
    const auto trainingScreen = [] {
        return TrainingPopup::hasInstance() && TrainingPopup::instance().stage()
                   ? &TrainingPopup::instance()
                   : nullptr;
    };
    // Looks the pet up at each call, so experience and status are read as they are now and not as
    // they were when the training began.
    const auto trainedPet = [this] { return player().getPlayerPetById("940101"); };
    // Follows trainingScreen() without testing it, so it may be used only in steps whose condition
    // has already found the screen shown.
    const auto statusButton = [trainingScreen] {
        return trainingScreen()->panel("TrainingStatus")->getChild<Clip>("b1");
    };
    road_.step(
        "the HUD's training icon opens the training ground", [&] { return idle(); },
        [&] {
            ASSERT_TRUE(parts_->hud->trainIcon() && parts_->hud->trainIcon()->stage());
            pressObject(parts_->hud->trainIcon());
        });
    // A new player has no open slot: the slot row's first cell sells one.
    auto slotPoints = std::make_shared<int>(0);
    road_.step(
        "the slot row's unlock button buys the first slot",
        [&] { return trainingScreen() && idle() && waited(600); },
        [&] {
            TrainingPopup& screen = *trainingScreen();
            EXPECT_EQ(player().reserve1, 0) << "no open slot";
            // Keeps the first cell that shows its button and ignores those after it. The cells are
            // examined by class first, since the list can hold others.
            TrainingSlotPanel* first = nullptr;
            for (const auto& c : screen.slotList()->panelItems)
                if (auto* t = dynamic_cast<TrainingSlotPanel*>(c.get()); t && t->buttonShown())
                    first = first ? first : t;
            ASSERT_TRUE(first) << "the slot for sale";
            *slotPoints = player().points;
            pressObject(first->clip()->getChild<Clip>("b"));
            EXPECT_EQ(player().reserve1, 1);
            // Buying a slot, starting a training and finishing it all go out under this one
            // command name. The expected totals through this section are therefore 1, 2 and 3.
            EXPECT_EQ(naming_.count("pet/Training"), 1) << "moreslot";
        });
    road_.step(
        "the equipped pet is picked and trained for the first duration",
        [&] { return trainingScreen() && idle() && waited(300); },
        [&] {
            TrainingPopup& screen = *trainingScreen();
            TrainingPanel* cell = nullptr;
            for (const auto& c : screen.petList()->panelItems)
                if (auto* t = dynamic_cast<TrainingPanel*>(c.get());
                    t && t->pet() && t->pet()->itemid() == "940101" && t->body()->stage())
                    cell = t;
            ASSERT_TRUE(cell) << "the equipped pet's cell";
            pressObject(cell->body());
            ASSERT_TRUE(screen.selectedPet);
            EXPECT_EQ(screen.selectedPet->itemid(), "940101");
            ASSERT_TRUE(screen.durationsShown());
            pressObject(screen.panel("trainingTime")->getChild<Clip>("b1"));
            EXPECT_EQ(screen.selectedId(), 1);
            EXPECT_TRUE(screen.startEnabled()) << "the pet's level is below the player's";
            *trainedExp = trainedPet()->exp;
            *trainingCoins = player().coin;
            // slotPoints was read just before the slot was bought, and the purchase has been
            // answered by now, so an equal figure means that neither side charged for it.
            EXPECT_EQ(player().points, *slotPoints) << "the first slot costs no points";
            EXPECT_EQ(state_.trainingSlots(kUid), 1) << "the gateway opened the slot";
            agreesWithGateway();
            shot("26_training_ground_with_the_equipped_pet");
            pressObject(screen.startButton());
            EXPECT_EQ(naming_.count("pet/Training"), 2);
        });
    road_.step(
        "the training runs with its countdown",
        [&] { return trainingScreen() && trainingScreen()->statusShown() && idle(); },
        [&] {
            TrainingPopup& screen = *trainingScreen();
            EXPECT_EQ(trainedPet()->pet_status, 1) << "the pet trains";
            EXPECT_TRUE(screen.racingShown());
            // trainingCoins was read just before the start button was pressed, so the 100 coins
            // are the price of this training alone.
            EXPECT_EQ(player().coin, *trainingCoins - 100) << "row 1's coins";
            const std::string running = state_.trainings(state_.player(kUid)->gameuid);
            EXPECT_NE(running.find("\"training_id\":1"), std::string::npos)
                << "the gateway trains the pet for the first duration: " << running;
            agreesWithGateway();
            shot("27_training_running");
        });
    // The clock moves by one hour and one minute, 3660000 ms, which takes it past the end of the
    // chosen training. The screen stays open; the next step waits for its countdown to go.
    road_.step(
        "the clock moves past the ready time", [] { return true; },
        [&] { runtime_.clock().setWall(runtime_.clock().nowMs() + 3600 * 1000.0 + 60000); });
    road_.step(
        "the ready training is finished",
        [&] { return trainingScreen() && !trainingScreen()->racingShown() && waited(300); },
        [&] {
            auto label = statusButton()->getChild<TextField>("ButtonText");
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text(), AppConfig::text.getText("training_finish"));
            pressObject(statusButton());
            EXPECT_EQ(naming_.count("pet/Training"), 3);
        });
    road_.step(
        "the finished pet has its experience on both sides",
        [&] { return trainingScreen() && trainingScreen()->durationsShown() && idle(); },
        [&] {
            EXPECT_EQ(trainedPet()->pet_status, 0);
            EXPECT_GT(trainedPet()->exp, *trainedExp) << "the training's experience";
            const std::string running = state_.trainings(state_.player(kUid)->gameuid);
            // Searching for the key instead of comparing the whole text accepts both an empty
            // record and one that is kept without any training in it.
            EXPECT_EQ(running.find("training_id"), std::string::npos)
                << "the gateway's training ended: " << running;
            agreesWithGateway();
            shot("28_training_finished");
            pressObject(trainingScreen()->closeButton());
        });

    // Made only now, when every step is registered: the callback below starts the road from within
    // run, and the road must be complete by then.
    DvkProgram program;
    // The order matters. parts_ comes first, as the helpers follow it; the naming sender is put in
    // place before the road starts, so that every command the steps cause is counted. Commands
    // sent before this point are not in its list.
    program.onStartupComplete = [this](ProgramParts& running) {
        parts_ = &running;
        services().setCommands(&naming_);
        // The drops bounce the same way every run, so the pictures hold.
        LootManager::getInstance().setRandom([step = 0.0]() mutable {
            // A fixed sequence in place of chance, wrapped into the range from 0 up to but not
            // including 1. It begins 0.618034, 0.236068, 0.854102. The lambda is mutable because
            // it keeps its place in the sequence in its own captured step.
            step = std::fmod(step + 0.618034, 1.0);
            return step;
        });
        road_.start();
    };
    // Runs the program, and with it the whole road, before it returns. The root directory, the
    // gateway and the player's uid are the fixture's own, so the state file the steps read belongs
    // to this run alone.
    const int status = program.run(
        DVK_EXE_PATH,
        {"--headless", "--size", "1024x768", "--root", root_.string(), "--settings", settingsFile(),
         "--gateway", gateway_.url("/dvk/ipad_server/www/amf/gateway.php"), "--uid", kUid,
         // virtual seconds: the road ends the run long before
         "--seconds", "3600"});
    EXPECT_EQ(status, DvkProgram::EXIT_OK);
    // A normal exit does not yet prove that the road was walked to its end, since a step whose
    // condition stays false would let the time run out. The number of steps done then tells which
    // one was being waited for.
    EXPECT_TRUE(road_.finished()) << road_.done().size() << " steps done";
    // Checked after the run over the captured log, so a file the gateway did not have fails the
    // test even when no picture or step depended on it.
    EXPECT_FALSE(lines.contains("HTTP 404")) << lines.text();
    EXPECT_FALSE(lines.contains("placeholder fighter stands in")) << "every fighter has its art";
}

}  // namespace
}  // namespace dvk
