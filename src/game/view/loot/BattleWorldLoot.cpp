/*
 * Turns a reward object into credits for the active player and drops on the loot layer. attach()
 * supplies the layer and the HUD; addAttackRewardItem() then credits the player, builds the drops
 * and leaves them with the hand-off, which has them added to the layer later. drops_ owns the
 * drops until they report their end to forget(). They read this object's scene_ by reference, so
 * the destructor ends them through clear() while it still exists.
 */
#include "game/view/loot/BattleWorldLoot.h"

#include <algorithm>
#include <random>

#include "game/model/Item.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/util/GameLog.h"
#include "runtime/Runtime.h"

namespace dvk {

namespace {

double uniform() {
    // Seeded once, on the first call; later calls go on with the same engine.
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0, 1)(engine);
}

}  // namespace

BattleWorldLoot::~BattleWorldLoot() {
    clear();
}

void BattleWorldLoot::attach(std::weak_ptr<DisplayContainer> lootLayer,
                             std::weak_ptr<DisplayContainer> hud,
                             std::function<std::optional<Point>(LootTarget)> targetPoint,
                             Point centre) {
    scene_.lootLayer = std::move(lootLayer);
    scene_.hud = std::move(hud);
    scene_.targetPoint = std::move(targetPoint);
    centre_ = centre;
}

void BattleWorldLoot::addToPlayer(const std::string& field, std::int32_t count) {
    auto& objects = GameObjectManager::getInstance();
    Player* me = objects.activePlayer();
    if (!me || count <= 0) return;
    // The player's own ore stands for "gem0".
    const std::string name = field == LootItem::GEM_TYPE ? me->selfore : field;
    const Value current = name.empty() ? Value() : me->getProperty(name);
    if (!current.isNumber()) {
        GameLog::printError("battle loot: the player has no field \"", name, "\"; ", count,
                            " not added");
        return;
    }
    try {
        objects.updatePlayer(name, current.toNumber() + count);
    } catch (const std::exception& e) {
        GameLog::printError("battle loot: ", name, ": ", e.what());
    }
}

void BattleWorldLoot::addAttackRewardItem(std::optional<Point> fighter, const Value& reward) {
    if (!reward.isObject()) return;
    // Filled in only when setRandom() has not given a source.
    if (!scene_.random) scene_.random = uniform;
    auto& objects = GameObjectManager::getInstance();
    for (const auto& [key, value] : reward.asObject()) {
        const std::int32_t count = value.toInt32();
        const std::string name = key == LootItem::POWER_TYPE ? LootItem::ENERGY_TYPE : key;
        const Item* item = objects.getItemByName(RecordKey(name));
        if (!item) {
            GameLog::printError("battle loot: no item is named \"", name, "\"; no drop");
            continue;
        }
        // Credited before the checks below, so an item without an icon still pays; addToPlayer()
        // itself ignores counts of zero or less.
        addToPlayer(name, count);
        LootItem loot(count, item->id);
        if (count <= 0) continue;
        if (lootIconSourceOf(loot.type()) == LootIconSource::None) {
            GameLog::printError("battle loot: a drop of type \"", loot.type(), "\" (item ",
                                item->id, ") has no icon; no drop");
            continue;
        }
        auto drop = std::make_shared<BattleLootItemIcon>(
            std::move(loot), scene_, [this](BattleLootItemIcon& done) { forget(done); });
        auto layer = scene_.lootLayer.lock();
        const Point at = fighter.value_or(centre_);
        const Point local = layer ? layer->globalToLocal(at) : at;
        drop->container()->setPosition(local.x, local.y);
        drops_.push_back(drop);
        std::weak_ptr<BattleLootItemIcon> weak = drop;
        // Holds the drop weakly, so waiting does not keep it alive; shown() comes after addChild()
        // so that the bounce starts with the container on the layer.
        handOff_.handOver([this, weak] {
            auto d = weak.lock();
            auto target = scene_.lootLayer.lock();
            if (!d || !target) return;
            target->addChild(d->container());
            d->shown();
        });
    }
}

void BattleWorldLoot::forget(BattleLootItemIcon& drop) {
    auto it = std::find_if(drops_.begin(), drops_.end(),
                           [&](const BattleLootItemIconPtr& p) { return p.get() == &drop; });
    if (it == drops_.end()) return;
    // Kept alive until the end of this turn: the drop may be the caller.
    BattleLootItemIconPtr held = *it;
    drops_.erase(it);
    // The empty callback exists for its capture, which holds a reference until the scheduler lets
    // go of it.
    Runtime::scheduler().callLater([held] {});
}

void BattleWorldLoot::clear() {
    // Waiting drops are cancelled first so that none joins the layer while the others end.
    handOff_.cancelAll();
    // Works on a copy because dispose() leads to forget(), which erases from drops_.
    for (const auto& drop : std::vector<BattleLootItemIconPtr>(drops_)) drop->dispose();
    drops_.clear();
}

}  // namespace dvk
