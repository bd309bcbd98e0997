// What a user does on the own island in the running program: the main
// building's harvest once its production ran out; a house bought through
// the HUD's build button, placed, built step by step and harvested; a
// garbage piece cleared; a tree that a touch only marks. The HUD's numbers
// count to the new values and the drops fly to their bars.
#include <cmath>
#include <optional>

#include "ProgramPlay.h"
#include "game/control/area/AreaController.h"
#include "game/control/area/AvatarController.h"
#include "game/control/area/PlayerBuildingManager.h"
#include "game/model/Building.h"
#include "game/model/Garbage.h"
#include "game/model/ShopItem.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/AppConfig.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/GuiSetCurrency.h"
#include "game/view/iso/map/GameIsoPlayerGarbage.h"
#include "game/view/iso/map/GameIsoPlayerProp.h"
#include "game/view/loot/LootManager.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "iso/Tile.h"
#include "runtime/display/TextField.h"

namespace dvk::test {
namespace {

using Building = GameIsoPlayerBuilding;

// Looked up at each call and dereferenced unchecked, so call it only from steps that come after
// settled().
Player& player() {
    return *GameObjectManager::getInstance().activePlayer();
}

// The stage has one bar for each kind of work, so being visible is not enough: it must stand
// exactly at the target. A bar not made yet counts as false, which lets a wait ask before the work
// begins.
bool barOver(const MapProgressBarPtr& bar, const iso::IsoMapEntity& target) {
    return bar && bar->container()->visible() && bar->x() == target.x() && bar->y() == target.y();
}

// The drops of a pay-out, kept past their end to see where they went.
class DropWatch {
public:
    // Call it on each turn of a wait: a drop that came and went between two looks would be missed.
    // Drops are told apart by pointer, so one seen again is not added twice.
    void look() {
        for (const auto& d : LootManager::getInstance().drops()) {
            bool known = false;
            for (const auto& k : seen_) known = known || k == d;
            if (!known) seen_.push_back(d);
        }
    }
    const std::vector<LootItemIconPtr>& seen() const { return seen_; }
    // False while nothing was seen, or a wait would end before the first drop appeared.
    bool allEnded() const {
        for (const auto& d : seen_)
            if (d->phase() != LootItemIcon::Phase::Ended) return false;
        return !seen_.empty();
    }

private:
    std::vector<LootItemIconPtr> seen_;
};

class ProgramPlay : public ProgramPlayTest {
protected:
    // The HUD's coin number as it shows now.
    std::string coinShown() {
        // "?" equals no number, so a missing counter makes a comparison fail instead of crashing
        // the run.
        const GuiSetCurrency* c = parts().hud->coinCounter();
        return c && c->field() ? c->field()->text() : std::string("?");
    }
    ProgramParts& parts() { return *partsNow; }

    // A harvest from the click on: the bar over the building, the pay-out,
    // the drops flying to their bars and the HUD counting to the coins.
    void harvestSteps(std::function<Building*()> building, int coinGain, int expGain) {
        // This method only queues steps; they run after it has returned. What they share therefore
        // lives in shared pointers copied into the lambdas, and the building is asked for anew in
        // each step, since the bought house does not exist yet when its harvest is queued.
        auto before = std::make_shared<std::pair<int, int>>();
        auto drops = std::make_shared<DropWatch>();
        steps.then(
            [this, building] {
                // The model's state and the view's plate are both awaited, as the click below
                // needs the plate to be there.
                Building* b = building();
                return b && b->modelPtr()->state() == PlayerBuilding::HARVESTABLE &&
                       b->buildingStatusString() == Building::HARVEST_PLATE;
            },
            [this, building, before] {
                Building* b = building();
                ASSERT_TRUE(b->collectIcon()) << "the harvest plate";
                *before = {player().coin, player().exp};
                // The counter must rest on the player's coins before the click, or the counting
                // checked later could be left over from an earlier change. The values in `before`
                // are read ahead of the touch for the same reason.
                EXPECT_EQ(coinShown(), std::to_string(player().coin));
                touch(*b);
                EXPECT_TRUE(b->inWorkOrder());
            });
        // The empty action is deliberate: the wait is the check. If the bar never shows, the run
        // ends with steps left over and play() fails.
        steps.then([this, building] { return barOver(iso().harvestBar(), *building()); }, [] {});
        steps.then(
            [building, before, drops, coinGain] {
                // Looking starts here, as drops can fall as soon as the pay-out comes. The sum is
                // compared for equality: with 500 coins before and a gain of 100, only 600 ends
                // the wait, so nothing else may pay the player meanwhile.
                drops->look();
                return player().coin == before->first + coinGain && !building()->inWorkOrder();
            },
            [this, building, before, expGain] {
                EXPECT_EQ(player().exp, before->second + expGain);
                EXPECT_FALSE(iso().harvestBar()->container()->visible());
                EXPECT_EQ(building()->buildingStatusString(), "") << "the plate went";
            });
        // The number counts up rather than jumping, and stops on the value.
        auto counted = std::make_shared<std::vector<std::string>>();
        steps.then(
            [this, drops, counted] {
                // Each change of the shown number is noted once, while the same polling goes on
                // collecting drops. The step ends when the number has arrived and the drops have
                // too, in whichever order that happens.
                drops->look();
                if (counted->empty() || counted->back() != coinShown())
                    counted->push_back(coinShown());
                return coinShown() == std::to_string(player().coin) && drops->allEnded();
            },
            [this, building, before, drops, counted] {
                // A counter that jumped from 500 to 600 would leave at most two entries, the old
                // and the new; a third one proves a value in between.
                EXPECT_GT(counted->size(), 2u) << "counted in steps";
                bool coinDrop = false;
                for (const auto& d : drops->seen()) {
                    EXPECT_TRUE(d->pickedUp());
                    // Only the coin drops are followed to their bar; the other drops need only be
                    // picked up.
                    if (d->lootItem().itemId() == "100001") {
                        coinDrop = true;
                        EXPECT_TRUE(d->flownToTarget()) << "the coins fly to their bar";
                        // Icon and bar are both brought to stage coordinates, because their own
                        // coordinates may belong to different parents.
                        const Point bar = parts().hud->coinBar()->localToGlobal(
                            {parts().hud->coinBar()->width() / 2,
                             parts().hud->coinBar()->height() / 2});
                        const Point at = d->icon()->localToGlobal({0, 0});
                        // A radius rather than an exact hit: 30 off in x and 40 off in y is a
                        // distance of 50 and passes.
                        EXPECT_LT(std::hypot(at.x - bar.x, at.y - bar.y), 60)
                            << "ends at the coin bar";
                    }
                }
                EXPECT_TRUE(coinDrop);
                EXPECT_EQ(PopupManager::instance().activeCount(), 0u) << "the gateway agreed";
                EXPECT_EQ(building()->modelPtr()->state(), PlayerBuilding::PRODUCING)
                    << "the next production runs";
            });
    }

    // The stage point over the middle of a tile.
    Point tileCentre(GridPoint g) {
        // The same reckoning as centreOf() for a footprint of one by one, usable for a tile with
        // no entity on it.
        const iso::Pt3 a = iso::Map::gridToScreen(g);
        const iso::Pt3 b = iso::Map::gridToScreen({g.x + 1, g.y + 1});
        return iso().scene()->container()->localToGlobal({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    // A spot of opened, dry, empty land for the footprint, on the screen.
    std::optional<GridPoint> freeSpot(int width, int length) {
        // Takes the first match, x by x and then by y. For a 2 by 2 footprint at (5, 7) it tests
        // (5, 7), (5, 8), (6, 7) and (6, 8) and stops at the first unfit one.
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y) {
                // Only the first tile has to be on the screen, as that is where a drag to the spot
                // is released.
                bool free = onScreen(tileCentre({x, y}));
                for (int dx = 0; dx < width && free; ++dx)
                    for (int dy = 0; dy < length && free; ++dy) {
                        // A null tile, beyond the map, counts as not free, so a footprint cannot
                        // hang over the edge.
                        const iso::Tile* t = map().getTileAt(x + dx, y + dy);
                        free = t && t->expaned() && t->isSea < 0 && !t->owner() && !t->uper();
                    }
                if (free) return GridPoint{x, y};
            }
        // Callers must check for this before they use the spot.
        return std::nullopt;
    }

    // Set by each test first thing in its play() callback, as the base keeps its own pointer
    // private. Good only while play() runs.
    ProgramParts* partsNow = nullptr;
};

TEST_F(ProgramPlay, TheMainBuildingOnceReadyShowsItsPlateAndAClickHarvestsIt) {
    // Finds the building by its kind at each call, so no step holds on to a view from an earlier
    // one. Null if the island has none.
    auto main = [this]() -> Building* {
        for (const auto& b : map().buildings())
            if (auto* v = static_cast<Building*>(b.get()); v->modelPtr()->itemid() == "200001")
                return v;
        return nullptr;
    };
    play([&](ProgramParts& p) {
        partsNow = &p;
        steps.then([this] { return settled(); },
                   [this, main] {
                       ASSERT_TRUE(main());
                       EXPECT_EQ(main()->modelPtr()->state(), PlayerBuilding::PRODUCING);
                       // No plate yet, so the one harvestSteps() waits for can only come from the
                       // jump. That is 3601000 ms, a second past the hour; the gateway takes its
                       // time from the requests and so moves on with the program.
                       EXPECT_EQ(main()->buildingStatusString(), "");
                       // The main building's product takes an hour.
                       jump(3600 * 1000 + 1000);
                   });
        harvestSteps(main, 100, 5);
        // harvestSteps() queues its own last step, so the quit needs one more behind it.
        steps.then([] { return true; }, [this] { done(); });
    });
}

TEST_F(ProgramPlay, AHouseFromTheShopIsPlacedBuiltAndHarvested) {
    // A weak pointer, so that the test does not keep the house alive; it sits in a shared one
    // because the lambdas, copied now, must see the house that a later step finds. Until then
    // houseView() gives null.
    auto house = std::make_shared<std::weak_ptr<iso::IsoMapEntity>>();
    auto houseView = [house]() { return static_cast<Building*>(house->lock().get()); };
    auto coinsBefore = std::make_shared<int>(0);
    play([&](ProgramParts& p) {
        partsNow = &p;
        steps.then([this] { return settled(); }, [] {});
        // The coins are read right after the press on the offer, while the placing is still
        // unconfirmed, so they are the sum before the payment.
        buyInTheShop(210001, [this, coinsBefore] { *coinsBefore = player().coin; });
        steps.then([] { return true; },
                   [this, house] {
                       EXPECT_FALSE(PopupManager::instance().isActive()) << "the shop closed";
                       ASSERT_TRUE(parts().area->isPlacingMapObject());
                       auto& tip = ShopBuildingConfirmTip::getInstance();
                       ASSERT_TRUE(tip.showing()) << "the yes/no tip";
                       // While still carried, the house is already in the map's list, where it is
                       // found by its kind.
                       for (const auto& b : map().buildings())
                           if (static_cast<Building*>(b.get())->modelPtr()->itemid() == "210001")
                               *house = b;
                       ASSERT_TRUE(house->lock());
                       // The shop puts it at the first idle spot; the user drags it
                       // onto the opened land, then says yes.
                       auto h = house->lock();
                       const std::optional<GridPoint> spot = freeSpot(2, 2);
                       ASSERT_TRUE(spot) << "no free opened land on the screen";
                       const Point from = centreOf(*h);
                       // The press is on the middle of the house's footprint, the release on the
                       // middle of the spot's first tile, which then has to be the house's grid
                       // point.
                       const Point to = tileCentre(*spot);
                       stage().injectMouseMove(from.x, from.y);
                       stage().injectMouseDown(from.x, from.y);
                       // The halfway point splits the drag into two moves, as a pointer passes
                       // over the land on its way.
                       stage().injectMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
                       stage().injectMouseMove(to.x, to.y);
                       stage().injectMouseUp(to.x, to.y);
                       EXPECT_EQ(h->gridPoint(), *spot);
                       // The drop alone does not end the placing; only this touch does.
                       touch(*tip.yesButton());
                       EXPECT_FALSE(parts().area->isPlacingMapObject()) << "placed";
                   });
        // Bought: the server's id and the construction site.
        steps.then(
            [houseView] {
                Building* h = houseView();
                return h && h->modelPtr()->dataid() > 0 &&
                       h->modelPtr()->state() == PlayerBuilding::CONSTRUCTING;
            },
            [this, houseView, coinsBefore] {
                EXPECT_EQ(houseView()->cacheKey(), "Building_2_2_0_SW");
                // Any lower sum will do, so the test does not depend on the offer's price.
                EXPECT_LT(player().coin, *coinsBefore) << "paid";
                EXPECT_EQ(map().getTileAt(houseView()->gridX(), houseView()->gridY())->owner(),
                          houseView());
            });
        // Three steps by touches, each with its bar and reward.
        auto expBefore = std::make_shared<int>(0);
        // Indexed by step - 1: the first step gives 5, the second 10, the third 20.
        const int rewards[] = {5, 10, 20};
        for (int step = 1; step <= 3; ++step) {
            steps.then(
                [houseView, step] {
                    Building* h = houseView();
                    // Step 2, for example, waits until construct_step is 1 and the order of step 1
                    // is over, so a touch never falls into work that is still running.
                    return h->modelPtr()->construct_step() == step - 1 && !h->inWorkOrder() &&
                           h->modelPtr()->state() == PlayerBuilding::CONSTRUCTING;
                },
                [this, houseView, expBefore] {
                    *expBefore = player().exp;
                    // The experience was noted just before this touch, so each reward is measured
                    // alone and not as a running sum.
                    touch(*houseView());
                    EXPECT_TRUE(houseView()->inWorkOrder());
                });
            steps.then([this, houseView] { return barOver(iso().constructionBar(), *houseView()); },
                       [] {});
            // The step's reward comes with the step.
            steps.then(
                [houseView, step, expBefore, reward = rewards[step - 1]] {
                    // `reward` is copied into the lambda by value: the array belongs to the play()
                    // callback, which has returned by the time the steps run.
                    return houseView()->modelPtr()->construct_step() == step &&
                           player().exp == *expBefore + reward;
                },
                [] {});
        }
        steps.then(
            [houseView] {
                return houseView()->modelPtr()->state() == PlayerBuilding::PRODUCING &&
                       !houseView()->inWorkOrder();
            },
            [this, houseView] {
                // rfind() from position 0 can match only at the very start, so this tests a prefix
                // and leaves the rest of the key open.
                EXPECT_EQ(houseView()->cacheKey().rfind("House", 0), 0u) << "the house's skin";
                EXPECT_EQ(PopupManager::instance().activeCount(), 0u) << "no Build refused";
                // The house's product takes half an hour.
                jump(1800 * 1000 + 1000);
            });
        // The clock was moved 1801000 ms on, a second past the half hour, so the plate is due.
        harvestSteps(houseView, 30, 2);
        steps.then([] { return true; }, [this] { done(); });
    });
}

TEST_F(ProgramPlay, AGarbageTouchClearsItWithItsBarAndLootAndATreeIsOnlyMarked) {
    // Weak, so that the piece can go once it is cleared; the steps below cope with its being gone.
    auto garbage = std::make_shared<std::weak_ptr<iso::IsoMapEntity>>();
    auto before = std::make_shared<std::pair<int, int>>();
    auto garbageCount = std::make_shared<std::size_t>(0);
    auto drops = std::make_shared<DropWatch>();
    play([&](ProgramParts& p) {
        partsNow = &p;
        steps.then(
            [this] { return settled(); },
            [this, garbage, before, garbageCount] {
                // A tree: the touch marks it while pressed and starts nothing.
                std::shared_ptr<iso::IsoMapEntity> tree;
                for (const auto& e : map().props())
                    if (static_cast<GameIsoPlayerProp*>(e.get())->modelPtr()->itemid() == "260001")
                        tree = e;
                ASSERT_TRUE(tree) << "the tree of a new island";
                const Point at = centreOf(*tree);
                stage().injectMouseMove(at.x, at.y);
                stage().injectMouseDown(at.x, at.y);
                // Checked between press and release, as the picking holds the entity only while
                // the pointer is down.
                EXPECT_EQ(parts().homeMap.picking().lastIsoMaoEntity(), tree.get());
                EXPECT_FALSE(tree->getHoverTipText().empty()) << "its hover text";
                stage().injectMouseUp(at.x, at.y);
                // After the release nothing may remain: no mark, no work order, no change of the
                // area's state, and the tree still there.
                EXPECT_FALSE(tree->isOver());
                EXPECT_FALSE(tree->inWorkOrder());
                EXPECT_EQ(parts().area->areaState(), "HOME");
                EXPECT_FALSE(tree->disposed());

                for (const auto& g : map().garbages())
                    if (onScreen(centreOf(*g))) {
                        *garbage = g;
                        break;
                    }
                auto g = garbage->lock();
                ASSERT_TRUE(g) << "no garbage on the screen";
                *garbageCount = player().garbages().size();
                *before = {player().energy(), player().coin};
                // The number of pieces and the energy were read before this touch, as the clearing
                // changes both.
                touch(*g);
                EXPECT_TRUE(g->inWorkOrder());
            });
        steps.then(
            [this, garbage] {
                auto g = garbage->lock();
                return g && barOver(iso().clearBar(), *g);
            },
            [] {});
        steps.then(
            [this, garbage, drops] {
                drops->look();
                // Once the piece is destroyed, lock() gives null, which equals no listed entity,
                // so the wait ends in that case as well as when the piece has merely left the
                // list.
                auto g = garbage->lock();
                for (const auto& e : map().garbages())
                    if (e == g) return false;
                return true;
            },
            [this, garbageCount] {
                EXPECT_FALSE(iso().clearBar()->container()->visible());
                // The view's list was awaited above; this checks that the player's own data lost
                // exactly one piece too.
                EXPECT_EQ(player().garbages().size(), *garbageCount - 1);
            });
        steps.then(
            [drops] {
                // Still looking, as a drop may appear only after the piece has left the map.
                drops->look();
                return drops->allEnded();
            },
            [this, before, drops] {
                // Only the direction is checked, not the cost. The comparison holds as long as no
                // energy is regained in the meantime that outweighs it.
                EXPECT_LT(player().energy(), before->first) << "the clearing's energy";
                EXPECT_FALSE(drops->seen().empty()) << "the loot";
                for (const auto& d : drops->seen()) EXPECT_TRUE(d->pickedUp());
                EXPECT_EQ(PopupManager::instance().activeCount(), 0u)
                    << "the gateway took the Destroy";
                done();
            });
    });
}

}  // namespace
}  // namespace dvk::test
