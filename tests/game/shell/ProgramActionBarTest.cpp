// A farm in the running program as a user gets it going: bought through the
// shop and built step by step, each step's experience drop picking itself
// up and flying to the level bar while the next steps go on; then its
// action bar, whose main button is pressed while the bar still slides in,
// opens the production screen, and the bar slides away off the screen
// once the screen's row has started the production.
#include <memory>
#include <optional>
#include <vector>

#include "ProgramPlay.h"
#include "game/control/area/AreaController.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/producePanel/GuiProduceIndustryPanel.h"
#include "game/view/loot/LootManager.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/ProducePopup.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "iso/Tile.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace dvk::test {
namespace {

using Building = GameIsoPlayerBuilding;

constexpr const char* kFarm = "220001";

Player& player() {
    return *GameObjectManager::getInstance().activePlayer();
}

double now() {
    return Runtime::scheduler().now();
}

// Every drop seen, with the clock when it was first seen and when it ended.
class SeenDrops {
public:
    void look() {
        for (const auto& d : LootManager::getInstance().drops()) {
            bool known = false;
            for (const auto& s : seen_) known = known || s.drop == d;
            if (!known) seen_.push_back({d, now(), -1});
        }
        for (auto& s : seen_)
            if (s.ended < 0 && s.drop->phase() == LootItemIcon::Phase::Ended) s.ended = now();
    }
    struct Seen {
        LootItemIconPtr drop;
        double at, ended;
    };
    const std::vector<Seen>& seen() const { return seen_; }
    bool allEnded() const {
        for (const auto& s : seen_)
            if (s.ended < 0) return false;
        return !seen_.empty();
    }

private:
    std::vector<Seen> seen_;
};

class ProgramActionBar : public ProgramPlayTest {
protected:
    ProgramParts& parts() { return *partsNow; }
    // The production screen on show, or null.
    static std::shared_ptr<ProducePopup> productionScreen() {
        auto s = std::dynamic_pointer_cast<ProducePopup>(PopupManager::instance().currentPopup());
        return s && s->stage() ? s : nullptr;
    }
    Point tileCentre(GridPoint g) {
        const iso::Pt3 a = iso::Map::gridToScreen(g);
        const iso::Pt3 b = iso::Map::gridToScreen({g.x + 1, g.y + 1});
        return iso().scene()->container()->localToGlobal({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    // Opened, dry, empty land for a 2 x 2 footprint, on the screen.
    std::optional<GridPoint> freeSpot() {
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y) {
                bool free = onScreen(tileCentre({x, y}));
                for (int dx = 0; dx < 2 && free; ++dx)
                    for (int dy = 0; dy < 2 && free; ++dy) {
                        const iso::Tile* t = map().getTileAt(x + dx, y + dy);
                        free = t && t->expaned() && t->isSea < 0 && !t->owner() && !t->uper();
                    }
                if (free) return GridPoint{x, y};
            }
        return std::nullopt;
    }
    Building* farm() {
        for (const auto& b : map().buildings())
            if (auto* v = static_cast<Building*>(b.get()); v->modelPtr()->itemid() == kFarm)
                return v;
        return nullptr;
    }
    // The shop's farm, dragged onto open land and confirmed.
    void buyFarm() {
        buyInTheShop(std::stoi(kFarm), nullptr);
        steps.then([this] { return farm() != nullptr; }, [this] { placeFarm(); });
    }
    void placeFarm() {
        ASSERT_TRUE(farm());
        const std::optional<GridPoint> spot = freeSpot();
        ASSERT_TRUE(spot) << "no free opened land on the screen";
        const Point from = centreOf(*farm());
        const Point to = tileCentre(*spot);
        stage().injectMouseMove(from.x, from.y);
        stage().injectMouseDown(from.x, from.y);
        stage().injectMouseMove(to.x, to.y);
        stage().injectMouseUp(to.x, to.y);
        touch(*ShopBuildingConfirmTip::getInstance().yesButton());
        EXPECT_FALSE(parts().area->isPlacingMapObject()) << "placed";
    }

    ProgramParts* partsNow = nullptr;
};

TEST_F(ProgramActionBar, AFarmsStepDropsPickThemselvesUpAndItsBarSlidesAwayOnceProductionStarts) {
    auto drops = std::make_shared<SeenDrops>();
    auto pressedAt = std::make_shared<double>(0);
    auto energy = std::make_shared<int>(0);
    play([&](ProgramParts& p) {
        partsNow = &p;
        steps.then([this] { return settled(); }, [] {});
        buyFarm();
        // Each step's click comes as soon as the last step is paid, while
        // that step's drop is still on its way.
        auto lastClick = std::make_shared<double>(0);
        for (int step = 1; step <= 3; ++step) {
            steps.then(
                [this, drops, step] {
                    drops->look();
                    Building* f = farm();
                    return f && f->modelPtr()->dataid() > 0 && !f->inWorkOrder() &&
                           f->modelPtr()->state() == PlayerBuilding::CONSTRUCTING &&
                           f->modelPtr()->construct_step() == step - 1;
                },
                [this, lastClick] {
                    touch(*farm());
                    EXPECT_TRUE(farm()->inWorkOrder());
                    *lastClick = now();
                });
        }
        steps.then(
            [this, drops, lastClick] {
                drops->look();
                const bool all = drops->seen().size() >= 3 && drops->allEnded();
                return (all && farm()->modelPtr()->state() == PlayerBuilding::WAITTING_PRODUCING) ||
                       now() - *lastClick > 10000;
            },
            [this, drops] {
                EXPECT_EQ(farm()->modelPtr()->state(), PlayerBuilding::WAITTING_PRODUCING);
                ASSERT_EQ(drops->seen().size(), 3u) << "one experience drop per step";
                for (const auto& s : drops->seen()) {
                    EXPECT_EQ(s.drop->lootItem().itemId(), Building::EXP_ITEMID);
                    EXPECT_TRUE(s.drop->pickedUp());
                    EXPECT_TRUE(s.drop->flownToTarget()) << "flown to the level bar";
                    // Bounce, squash, rest, pulse, flight and fade take about
                    // 3.4 s; the bound is generous.
                    EXPECT_GE(s.ended, 0) << "the drop lingered";
                    EXPECT_LT(s.ended - s.at, 5000) << "the drop lingered";
                }
            });
        // The bar opens over the HUD; its main button is pressed before the
        // slide-in ends.
        steps.then([] { return true; },
                   [this] {
                       touch(*farm());
                       auto& bar = BuildingClickTips::getInstance();
                       ASSERT_TRUE(bar.building()) << "the action bar";
                       EXPECT_EQ(&bar.building()->record(), farm()->modelPtr().get());
                       EXPECT_TRUE(parts().area->isPlacingMapObject()) << "move mode";
                       EXPECT_FALSE(farm()->collectIcon()) << "the status plate hides";
                   });
        steps.then(
            [] {
                // A frame into the 0.1 s slide-in.
                return Tween::isTweening(
                    static_cast<const Tweenable*>(BuildingClickTips::getInstance().view().get()));
            },
            [this, pressedAt, energy] {
                auto& bar = BuildingClickTips::getInstance();
                EXPECT_FALSE(farm()->collectIcon()) << "the status plate stays hidden";
                ASSERT_TRUE(bar.part("collect_b")->visible());
                EXPECT_EQ(bar.text("collect")->text(), AppConfig::text.getValue("produce"));
                touch(*bar.part("collect_b"));
                *pressedAt = now();
                ASSERT_TRUE(productionScreen()) << "the production screen";
            });
        // Its grid is laid out a frame later; the first cell starts the
        // farm's first product.
        steps.then(
            [this] { return productionScreen() && productionScreen()->grid()->layoutOver(); },
            [this, energy] {
                const auto& cells = productionScreen()->grid()->panelItems;
                ASSERT_FALSE(cells.empty());
                auto* cell = dynamic_cast<GuiProduceIndustryPanel*>(cells.front().get());
                ASSERT_TRUE(cell && cell->art());
                *energy = player().energy();
                touch(*cell->art());
                EXPECT_EQ(farm()->modelPtr()->product_id(), "320001");
                EXPECT_EQ(player().energy(), *energy - 1);
                EXPECT_FALSE(productionScreen()) << "the production closes the screen";
            });
        steps.then(
            [pressedAt] {
                return !BuildingClickTips::getInstance().view()->visible() ||
                       now() - *pressedAt > 1000;
            },
            [this, pressedAt] {
                auto& bar = BuildingClickTips::getInstance();
                ASSERT_FALSE(bar.view()->visible()) << "the bar stayed, at y " << bar.view()->y();
                EXPECT_LT(now() - *pressedAt, 400) << "the 0.2 s slide-out";
                EXPECT_GE(bar.view()->y() - bar.bar()->height() / 2, stage().stageHeight())
                    << "below the screen";
            });
        steps.then([this] { return farm()->modelPtr()->state() == PlayerBuilding::PRODUCING; },
                   [this] {
                       // A later look still finds no bar.
                       EXPECT_FALSE(BuildingClickTips::getInstance().view()->visible());
                       EXPECT_EQ(PopupManager::instance().activeCount(), 0u)
                           << "the gateway agreed";
                       done();
                   });
    });
}

}  // namespace
}  // namespace dvk::test
