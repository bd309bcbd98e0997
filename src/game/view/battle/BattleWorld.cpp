/*
 * Holds the battle scene together: it builds the display layers, prepares a battle from its
 * option, fetches or accepts the script and cleans up afterwards. A battle runs through init, the
 * ready event, startBattle and doBattleStuff, and dispose makes the scene usable for the next one.
 * Background and fighters are prepared separately, and each reports to checkReady. Delayed work is
 * tied to token_, so replacing the token silences callbacks of a battle that was left. A watchdog,
 * restarted at each sign of progress, ends a battle that stands still with an error message.
 */
#include "game/view/battle/BattleWorld.h"

#include <algorithm>

#include "game/business/BattleCommands.h"
#include "game/control/animation/AnimationController.h"
#include "game/model/PVEBattleMap.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/ResourceChange.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/battle/BattleBackGround.h"
#include "game/view/battle/ClipFrames.h"
#include "game/view/battle/HealthProgressBar.h"
#include "game/view/battle/event/BattleBackGroundEvent.h"
#include "game/view/battle/event/BattleWorldEvent.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/gui/ClipFrameTween.h"
#include "game/view/popup/battle/BattleRewardBox.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk {

int BattleWorld::loots = 0;

namespace {

// Three columns by three rows on each side, numbered row by row from 0 to 8.
constexpr int kCells = 9;
constexpr const char* kPrincessHelp = "princessHelpMC";

// The cells of the grid when the art has none: the player's three columns
// left of the middle (column 0 in front), the enemy's mirrored on the right.
Point defaultCell(bool player, int cell) {
    // Cell 5 is column 2 in row 1. For the player that gives x = 300 - 240 + 20 = 80, for the
    // enemy x = 650 + 240 - 20 = 870, and y = 0 for both. The 20 per row slants the columns.
    const int col = cell % 3, row = cell / 3;
    const double x = player ? 300 - col * 120 + row * 20 : 650 + col * 120 - row * 20;
    return {x, -100.0 + row * 100};
}

Value listOf(const std::vector<Value>& items) {
    Value list = Value::array();
    for (const Value& v : items) list.push(v);
    return list;
}

// The campaign command, telling the scene when it failed (after the usual
// failure handling).
class PveCommand : public StartPVECommand {
public:
    PveCommand(const BattleWorldOption& o, bool replay, Callback onReply,
               std::function<void()> onFault)
        : StartPVECommand(o.islandId, listOf(o.player_allies), o.pveBattleIndex, std::move(onReply),
                          replay),
          onFault_(std::move(onFault)) {}

protected:
    void onFailure(const Value& info) override {
        // The usual handling runs first, and the scene's own reaction then builds on it.
        StartPVECommand::onFailure(info);
        if (onFault_) onFault_();
    }

private:
    std::function<void()> onFault_;
};

}  // namespace

BattleWorld::BattleWorld(BattleWorldHost host) : host_(std::move(host)) {
    build();
}

// The token goes first, so that nothing triggered by the rest of the cleanup can call back into
// the scene.
BattleWorld::~BattleWorld() {
    token_.reset();
    timers_.clear();
    watchdog_.dispose();
    listeners_.dispose();
    battleListeners_.dispose();
    BattleWorldMap& roster = BattleWorldMap::instance();
    // The roster is one shared object. It is emptied only while it still belongs to this scene, as
    // another scene may have taken it over.
    if (roster.scene() == this) {
        roster.dispose();
        roster.setScene(nullptr);
    }
    for (const auto* side : {&players_, &enemies_, &others_})
        for (const auto& f : *side) f->dispose();
    // The cover lies in the host's layer and not in view_, so it would stay visible after the
    // scene is gone.
    if (cover_) cover_->removeFromParent();
}

// Uses the host's art source if there is one, otherwise the global registry. The result can be
// null, which is logged here; callers have to cope with it.
DisplayObjectPtr BattleWorld::makeArt(const std::string& name) const {
    DisplayObjectPtr o = host_.art ? host_.art(name) : SymbolRegistry::global().create(name);
    if (!o) GameLog::printError("battle scene: no art ", name);
    return o;
}

// Sets up the layers once for the life of the scene. The order of the addChild calls is the depth:
// background, then grid, then fighters.
void BattleWorld::build() {
    view_ = std::make_shared<DisplayContainer>();
    view_->setName("BattleWorld");
    cover_ = std::make_shared<Shape>();
    if (host_.battleLayer) host_.battleLayer->addChildAt(cover_, 0);
    main_ = std::make_shared<DisplayContainer>();
    view_->addChild(main_);
    background_ = std::make_shared<BattleBackGround>(host_.backgrounds);
    main_->addChild(background_);
    makeGrid();
    characters_ = std::make_shared<DisplayContainer>();
    main_->addChild(characters_);

    // The bar is created here but not yet shown. Without its art the gauges stay without clips,
    // and the battle runs without them.
    energyBar_ = std::dynamic_pointer_cast<DisplayContainer>(makeArt("com.dvk.gameUI.BattleVs"));
    playerGauge_ = std::make_shared<ClipFrameTween>();
    enemyGauge_ = std::make_shared<ClipFrameTween>();
    if (energyBar_) {
        auto mask = [&](const char* bar) -> ClipPtr {
            auto b = energyBar_->getChild<DisplayContainer>(bar);
            return b ? b->getChild<Clip>("maskBar") : nullptr;
        };
        playerGauge_->setClip(mask("playerBar"));
        enemyGauge_->setClip(mask("enemyBar"));
        playerGauge_->show(1);
        enemyGauge_->show(1);
    }
    // Each arrival on a stage drops the old battle listeners before adding new ones. That list
    // also holds the ready listeners from init, so the view has to be on the stage before init is
    // called. After dispose the resize listeners return with the next arrival.
    listeners_ += view_->listen(display_event::ADDED_TO_STAGE, [this](Event&) {
        battleListeners_.dispose();
        if (Stage* s = view_->stage()) {
            battleListeners_ += s->listen(display_event::FULL_SCREEN, [this](Event&) { layout(); });
            battleListeners_ += s->listen(display_event::RESIZE, [this](Event&) { layout(); });
        }
        layout();
    });
}

ClipPtr BattleWorld::effectClip(const std::string& name) {
    // The cached source is made at the first request, so battles without a formation skill do not
    // need it.
    if (!effectArt_)
        effectArt_ = ClipFrames::cached([this](const std::string& className) {
            return std::dynamic_pointer_cast<Clip>(makeArt(className));
        });
    return effectArt_(name);
}

// Prepares the cells from which positions are read. If the art is missing, plain shapes with the
// same names take its place, so the lookups by name work either way.
void BattleWorld::makeGrid() {
    grid_ = std::dynamic_pointer_cast<DisplayContainer>(makeArt("BattleGrid"));
    if (!grid_) {
        grid_ = std::make_shared<DisplayContainer>();
        for (bool player : {true, false})
            for (int c = 0; c < kCells; ++c) {
                auto cell = std::make_shared<Shape>();
                cell->graphics().beginFill(0x808080, 0.3);
                // Drawn around the origin, so that a cell's x and y are its middle.
                cell->graphics().drawRect(-45, -20, 90, 40);
                Point p = defaultCell(player, c);
                cell->setX(p.x);
                cell->setY(p.y);
                cell->setName((player ? "grid" : "right_grid") + std::to_string(c));
                grid_->addChild(cell);
            }
    }
    grid_->setX(GRID_X);
    grid_->setY(GRID_Y);
    // Hidden, but still in the display tree: its cells provide the coordinates for fighters and
    // effects.
    grid_->setVisible(false);
    main_->addChild(grid_);
}

// Fits the scene to the stage and can be called at any time; without a stage it does nothing.
void BattleWorld::layout() {
    Stage* s = host_.stage ? host_.stage : view_->stage();
    if (!s) return;
    const double w = s->stageWidth(), h = s->stageHeight();
    main_->setScaleX(1);
    main_->setScaleY(1);
    cover_->graphics().clear();
    cover_->graphics().beginFill(0x000000);
    cover_->graphics().drawRect(0, 0, w, h);
    // A wide stage is filled by its width, a tall one by its height: on a wide stage twice
    // WORLDWIDTH across the scale is 2.
    const double scale = w < h ? h / WORLDHEIGHT : w / WORLDWIDTH;
    main_->setScaleX(scale);
    main_->setScaleY(scale);
    // Centres the world. An offset is negative when the scaled world is larger than the stage, and
    // the overhang is then cut equally on both sides. Both values are kept because shake returns
    // to them.
    layoutX_ = (w - WORLDWIDTH * scale) / 2;
    layoutY_ = (h - WORLDHEIGHT * scale) / 2;
    main_->setX(layoutX_);
    main_->setY(layoutY_);
    if (energyBar_) energyBar_->setX((w - energyBar_->width()) / 2);
    repositionBattleCharacterHealthBar();
    if (skipButton_) {
        skipButton_->setX(w - skipButton_->width() - 10);
        skipButton_->setY(h - skipButton_->height() - 10);
    }
}

DisplayObjectPtr BattleWorld::getPlayerCeil(int index) {
    return grid_->getChildByName("grid" + std::to_string(index));
}

DisplayObjectPtr BattleWorld::getEnemyCeil(int index) {
    return grid_->getChildByName("right_grid" + std::to_string(index));
}

// Prepares a battle but does not start it. The option is copied, since missing formations are
// filled in on the scene's own copy.
void BattleWorld::init(const BattleWorldOption& option) {
    option_ = option;
    // Quest and invasion starters hand over records without formations: the
    // fighters stand as the player's default formation places them.
    if (battleoptions::fillMissingFormations(*option_, battleoptions::defaultFormation()))
        GameLog::print("battle: a side without formation takes the default formation");
    order_ = BattleOrder{};
    grid_->setVisible(false);
    putHeads();
    armWatchdog();

    auto alive = std::weak_ptr<int>(token_);
    const int type = option_->battletype;
    // The default background. Only campaign battles and their replays look up a map, and they keep
    // the default if the map is unknown.
    std::string key = "senlin";
    if (type == BattleWorldOption::ATTACK_BOSS || type == BattleWorldOption::REPLAY_PVE) {
        const PVEBattleMap* map = GameObjectManager::getInstance().getBattleMapById(option_->mapid);
        if (map) key = map->base_cache_key;
    }
    // Both listeners are in place before the work starts, because either part may be ready while
    // its starting call is still running.
    battleListeners_ +=
        background_->listen(BattleBackGroundEvent::BATTLEBACKGROUND_READY, [this, alive](Event&) {
            if (alive.lock()) onBackgroundReady();
        });
    BattleWorldMap& roster = BattleWorldMap::instance();
    roster.setScene(this);
    roster.setLibraries(host_.libraries);
    battleListeners_ += roster.listen(BattleWorldMap::READY, [this, alive](Event&) {
        if (alive.lock()) onRosterReady();
    });
    background_->init(key);
    // Starting the background can already run other code. If the scene was disposed in that time,
    // the token has expired and no fighters are built for it.
    if (alive.lock()) roster.build(*option_);

    // The extra figure appears only on this one map and only while the help for new players is
    // running.
    if (services().help().inHelpingForNewUser() && option_->mapid == "1010102") {
        if ((princessHelp_ = makeArt("PrincessHelp"))) {
            princessHelp_->setName(kPrincessHelp);
            princessHelp_->setX(700);
            princessHelp_->setY(320);
            main_->addChild(princessHelp_);
        }
    }
    if (host_.startBattleMusic) host_.startBattleMusic();
}

void BattleWorld::putHeads() {
    if (!energyBar_) return;
    std::string enemyPhoto;
    if (option_->battletype == BattleWorldOption::PVP) {
        enemyPhoto = host_.arenaPhoto ? host_.arenaPhoto(option_->match_gameuid) : "";
    } else {
        // No social container is set up: every opponent shows the
        // no-profile picture.
        enemyPhoto = MapConfig::getInstance().getNoprofileIconAssectUrl();
    }
    // Replaces the picture in one head holder. An empty address leaves the holder empty.
    auto head = [&](const char* bar, const std::string& url) {
        auto b = energyBar_->getChild<DisplayContainer>(bar);
        auto holder = b ? b->getChild<DisplayContainer>("headC") : nullptr;
        if (!holder) return;
        holder->removeChildren();
        if (url.empty()) return;
        auto picture = makeArt("dvk.gameUI.NoProfileHead");
        if (!picture) return;
        // The address is stored as the picture's name; nothing is loaded here.
        picture->setName(url);
        // Centres a picture of 50 by 50 in a frame of 82 by 90, which gives 16 and 20.
        picture->setX((82 - 50) / 2);
        picture->setY((90 - 50) / 2);
        holder->addChild(picture);
    };
    head("playerBar", MapConfig::getInstance().getNoprofileIconAssectUrl());
    head("enemyBar", enemyPhoto);
    playerGauge_->show(1);
    enemyGauge_->show(1);
}

void BattleWorld::onBackgroundReady() {
    backgroundReady_ = true;
    checkReady();
}

void BattleWorld::onRosterReady() {
    rosterReady_ = true;
    checkReady();
}

// Called after each of the two reports, so it does not matter which part is ready first.
void BattleWorld::checkReady() {
    if (!isReady()) return;
    trace("ready");
    armWatchdog();
    BattleWorldEvent ready(BattleWorldEvent::BATTLE_READY);
    dispatchEvent(ready);
    layout();
}

// Gets the script according to the battle type. It needs the option from init and returns quietly
// without one.
void BattleWorld::startBattle() {
    if (!option_) return;
    if (host_.enableSkipBar) host_.enableSkipBar(false);
    const int type = option_->battletype;
    auto alive = std::weak_ptr<int>(token_);
    switch (type) {
        case BattleWorldOption::TUTORIAL_BATTLE1:
        case BattleWorldOption::TUTORIAL_BATTLE2:
        case BattleWorldOption::TUTORIAL_BATTLE3: {
            // The scripts are counted from 1: the type TUTORIAL_BATTLE1 asks for script 1.
            const std::string script = services().help().tutorialBattleScript(
                type - BattleWorldOption::TUTORIAL_BATTLE1 + 1);
            std::optional<BattleReply> reply = BattleReply::readTutorial(script);
            // An unreadable tutorial script becomes an empty reply. That has no steps, so the
            // battle runs out after the first second instead of hanging.
            doBattleStuff(reply ? std::move(*reply) : BattleReply{});
            break;
        }
        case BattleWorldOption::ATTACK_BOSS:
        case BattleWorldOption::REPLAY_PVE:
            sendPve(type == BattleWorldOption::REPLAY_PVE);
            break;
        // Nothing is requested for the arena; its reply is handed to doBattleStuff from outside.
        case BattleWorldOption::PVP:
            break;
        case BattleWorldOption::PILLAGE:
            // A pillage brings its script along in the option, so no command is needed.
            doBattleStuff(option_->invadingBattleInfo);
            break;
        default:
            GameLog::printError("unkown battle type!!!");
    }
}

void BattleWorld::sendPve(bool replay) {
    auto alive = std::weak_ptr<int>(token_);
    // Copied now, because option_ may already describe another battle when a failure arrives.
    const std::string mapId = option_->mapid;
    services().commands().sendCommand(std::make_shared<PveCommand>(
        *option_, replay,
        [this, alive](const Value& reply) {
            if (alive.lock()) doBattleStuff(reply);
        },
        [this, alive, mapId] {
            if (!alive.lock()) return;
            onPveFault(mapId);
        }));
}

void BattleWorld::onPveFault(const std::string& mapId) {
    // The map's energy was taken for a battle that will not come: it goes
    // back, and the player returns home to the campaign's map.
    GameLog::printError("battle scene: the campaign command for map ", mapId,
                        " failed; back home with the energy given back");
    // Stopped first, otherwise the stall message would still appear after the player has gone
    // home.
    watchdog_.dispose();
    if (const PVEBattleMap* map = GameObjectManager::getInstance().getBattleMapById(mapId)) {
        GameObjectManager& registry = GameObjectManager::getInstance();
        // Energy is given back only with an active player and only when the map costs any.
        if (registry.activePlayer() && map->energy > 0)
            registry.updatePlayerMulit(registry.getModifyValue(
                ResourceChange{{"energy", static_cast<double>(map->energy)}}));
    }
    services().root().enterMapWorld("HOME", "DEFAULT");
    services().screens().openWorldMap();
}

std::optional<std::string> BattleWorld::battleMapId() const {
    if (!option_) return std::nullopt;
    return option_->mapid;
}

// Returns the player's cells as a list of item numbers, or nothing before a battle has been set
// up.
std::optional<Value> BattleWorld::battlePlayerTroops() const {
    if (!option_) return std::nullopt;
    Value cells = Value::array();
    for (std::int32_t id : getPlayerBattlePets()) cells.push(id);
    return cells;
}

std::optional<int> BattleWorld::battleFormationId() const {
    if (!option_ || !option_->playerZhengxing) return std::nullopt;
    return option_->playerZhengxing->id;
}

// Stores the outcome from the battle command, which doBattleStuff then prefers to the one in the
// reply. The old outcome is dropped first, so a null or damaged value leaves none behind.
void BattleWorld::setBattleWinner(const Value& winer) {
    winer_.reset();
    if (winer.isNullish()) return;
    // Wrapped as a small reply, so that the outcome is read by the same code as a full script.
    BattleReply r = BattleReply::read(Value::object({{"winer", winer}}));
    if (!r.winer || (r.winer->winer != "attacker" && r.winer->winer != "defenser")) {
        GameLog::printError("battle scene: a damaged outcome (winer) is treated as absent");
        return;
    }
    winer_ = r.winer;
}

// Looks only at the cell number. Fallen fighters stay in the list and are found as well.
BattleCharacter* BattleWorld::getPlayerBattleCharacterByIndex(int cell) const {
    for (const auto& f : players_)
        if (f->battleObject()->ceilIndex == cell) return f.get();
    return nullptr;
}

BattleCharacter* BattleWorld::getEnemyBattleCharacterByIndex(int cell) const {
    for (const auto& f : enemies_)
        if (f->battleObject()->ceilIndex == cell) return f.get();
    return nullptr;
}

std::vector<std::int32_t> BattleWorld::getPlayerBattlePets() const {
    // The list has nine entries whatever the number of fighters. A pet with item number 57 alone
    // in cell 4 gives 0, 0, 0, 0, 57, 0, 0, 0, 0; a fighter without a player's pet counts as 0
    // too.
    std::vector<std::int32_t> cells(kCells, 0);
    for (int c = 0; c < kCells; ++c)
        if (BattleCharacter* f = getPlayerBattleCharacterByIndex(c)) {
            const auto& pet = f->battleObject()->playerPet();
            cells[static_cast<std::size_t>(c)] = pet ? Value(pet->itemid()).toInt32() : 0;
        }
    return cells;
}

std::shared_ptr<IBattleFighterView> BattleWorld::makeFighter(
    const std::shared_ptr<BattleObject>& model) {
    BattleCharacter::ClipFactory art =
        host_.fighterArt ? host_.fighterArt(model->kindId()) : nullptr;
    return std::make_shared<BattleCharacter>(model, *this, std::move(art));
}

// A fighter view of another type turns into null in the cast and is then ignored by the overload
// below.
void BattleWorld::addBattleCharacters(const std::shared_ptr<IBattleFighterView>& fighter) {
    addBattleCharacters(std::dynamic_pointer_cast<BattleCharacter>(fighter));
}

void BattleWorld::addBattleCharacters(const std::shared_ptr<BattleCharacter>& fighter,
                                      int position) {
    if (!fighter) return;
    const std::string& side = fighter->battleObject()->character_type;
    if (side == BattleObject::ENEMY) {
        enemies_.push_back(fighter);
    } else if (side == BattleObject::PLAYER) {
        // The position applies to the player's side only. With three fighters, position 1 puts the
        // new one second, while 5 or -1 puts it at the end.
        if (position >= 0 && static_cast<std::size_t>(position) <= players_.size())
            players_.insert(players_.begin() + position, fighter);
        else
            players_.push_back(fighter);
    } else {
        others_.push_back(fighter);
    }
    // A fighter that is already dead is kept in its list but not displayed, so it can still be
    // found by its cell.
    if (fighter->state() != BattleObject::DIE) characters_->addChild(fighter);
}

// Orders the fighters so that those lower on the screen cover those above them. Fighters that are
// not displayed are left out, since they have no child index.
void BattleWorld::sortDepthByCeil() {
    std::vector<BattleCharacter*> all;
    for (const auto* side : {&players_, &enemies_})
        for (const auto& f : *side)
            if (f->parent() == characters_.get()) all.push_back(f.get());
    BattleCharacter* striker = order_.attackingBattleCharacter;
    std::stable_sort(all.begin(), all.end(), [striker](BattleCharacter* a, BattleCharacter* b) {
        if (a->y() != b->y()) return a->y() < b->y();
        // In the same row the striker comes last and so stands in front of the others.
        return a != striker && b == striker;
    });
    for (std::size_t i = 0; i < all.size(); ++i)
        characters_->setChildIndex(
            all[i], static_cast<int>(
                        std::min(i, static_cast<std::size_t>(characters_->numChildren() - 1))));
}

void BattleWorld::repositionBattleCharacterHealthBar() {
    for (const auto* side : {&players_, &enemies_})
        for (const auto& f : *side)
            if (f->state() != BattleObject::DIE) f->repositionHealthBar();
}

// Readies the skip control for a new battle. The button is made and registered once and then
// reused.
void BattleWorld::prepareSkipButton() {
    // A scripted tutorial battle carries no outcome to skip to: it has no
    // skip control and plays to its end.
    const int type = option_ ? option_->battletype : -1;
    if (type >= BattleWorldOption::TUTORIAL_BATTLE1 &&
        type <= BattleWorldOption::TUTORIAL_BATTLE3) {
        if (skipButton_) skipButton_->removeFromParent();
        return;
    }
    if (!skipButton_) {
        skipButton_ = makeArt("dvk.gameUI.ReturnButton");
        if (skipButton_) {
            const std::string label = text("skipBattle");
            GameSkinButtonManager::getInstance().registerButton(
                skipButton_, label, [this] { skipFlash(); }, label);
        }
    }
    if (!skipButton_) return;
    skipClickable_ = true;
    GameSkinButtonManager::getInstance().enabledButton(skipButton_, true);
    // Stays hidden until initSkillEnegyBar shows it with the first step.
    skipButton_->setVisible(false);
    if (host_.hud && skipButton_->parent() != host_.hud) host_.hud->addChild(skipButton_);
    layout();
}

// Takes the controls off the hud without destroying them. The next battle puts them back through
// initSkillEnegyBar and prepareSkipButton.
void BattleWorld::hiBattleUI() {
    if (energyBar_) energyBar_->removeFromParent();
    if (skipButton_) skipButton_->removeFromParent();
}

// Returns the scene to the state before init, keeping the layers from build for the next battle.
void BattleWorld::dispose() {
    // What a left battle has under way is cancelled first.
    token_ = std::make_shared<int>(0);
    timers_.clear();
    loots = 0;
    loot_.clear();
    watchdog_.dispose();
    for (const auto& clip : effectClips_) clip->removeFromParent();
    effectClips_.clear();
    // Has to happen while the fighters are still listed, because the pets are reached through
    // them.
    for (const auto& f : players_)
        if (const auto& pet = f->battleObject()->playerPet()) pet->setStatus(1);
    backgroundReady_ = rosterReady_ = false;
    // Matches the emptied gauges, so that the first step of the next battle shows any value other
    // than 0 as a change.
    shownPlayerEnergy_ = shownEnemyEnergy_ = 0;
    skip_ = counterMark_ = strikerDone_ = struckDone_ = false;
    if (princessHelp_) princessHelp_->removeFromParent();
    princessHelp_.reset();
    background_->dispose();
    BattleWorldMap& roster = BattleWorldMap::instance();
    if (roster.scene() == this) roster.dispose();
    for (const auto* side : {&players_, &enemies_, &others_})
        for (const auto& f : *side) f->dispose();
    characters_->removeChildren();
    players_.clear();
    enemies_.clear();
    others_.clear();
    // Keyed by the addresses of fighters that were just let go. A new fighter could get the same
    // address and inherit an old blow number.
    lastHitSeq_.clear();
    waittingReLiveBcs.clear();
    skills_.clearSkill();
    skills_.clearAttackParam();
    // The order holds plain pointers to the fighters, which must not outlast the lists cleared
    // above.
    order_ = BattleOrder{};
    if (main_->parent() != view_.get()) view_->addChild(main_);
    cover_->graphics().clear();
    battleListeners_.dispose();
    reply_.reset();
    resultInfo_.clear();
    // Each battle entry starts without an outcome: its own command stores
    // the new one, and a tutorial battle has none.
    winer_.reset();
    stopEffectAnimations();
}

void BattleWorld::stopEffectAnimations() {
    // Effects still playing over the battle end with it.
    AnimationController::getInstance().stop();
}

// Wraps a function so that it runs only while the token of this moment is alive. Work from before
// a dispose stays silent even though a new token exists by then.
std::function<void()> BattleWorld::guard(std::function<void()> fn) {
    return [alive = std::weak_ptr<int>(token_), fn = std::move(fn)] {
        if (alive.lock()) fn();
    };
}

// Runs a function once after a delay. The handle is kept so that dispose can cancel it, and stays
// listed until the timers are cleared as a whole.
void BattleWorld::after(double ms, std::function<void()> fn) {
    timers_.push_back(Runtime::scheduler().timeout(ms, guard(std::move(fn))));
}

// Starts the wait afresh. Any stage of a battle that can take longer than watchdogMs has to call
// this on its way, or it is ended as stalled.
void BattleWorld::armWatchdog() {
    watchdog_ = Runtime::scheduler().timeout(host_.watchdogMs, guard([this] { onStalled(); }));
}

void BattleWorld::onStalled() {
    GameLog::printError("battle scene: the battle stalled for ", host_.watchdogMs / 1000,
                        " s; it ends with the way home");
    trace("stalled");
    // The token is replaced before the message appears, so that a late callback cannot continue
    // the battle behind it.
    token_ = std::make_shared<int>(0);
    timers_.clear();
    services().root().hideMask();
    services().root().showServerError(
        StartupFailure(text("battleError"), "the battle stopped before its end"));
}

void BattleWorld::trace(const std::string& line) {
    GameLog::print("battle: ", line);
    if (onTrace) onTrace(line);
}

std::string BattleWorld::text(const std::string& key) const {
    return AppConfig::text.getValue(key);
}

// Gives the point above a fighter in the coordinates of the target layer; lower moves it down.
// With y 300 and a height of 120 the head is at 180, and a lower of 60 gives 240.
Point BattleWorld::headOf(const BattleCharacter& f, DisplayObject& layer, double lower) const {
    const double height = f.clip() ? f.clip()->height() : f.height();
    Point p{f.x(), f.y() - height + lower};
    // Without a common stage there is no shared frame of reference, so the point is returned in
    // the coordinates of the fighters' layer.
    if (characters_->stage() && characters_->stage() == layer.stage())
        return layer.globalToLocal(characters_->localToGlobal(p));
    return p;
}

}  // namespace dvk
