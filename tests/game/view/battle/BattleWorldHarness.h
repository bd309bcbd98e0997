/*
 * Prepares the shared game state, wires recording services and layers into a BattleWorld, and
 * takes it all down in a set order. A test usually passes `arena()` to `world->init`, starts a
 * script with `doBattleStuff` and calls `run` until something holds. The world describes its steps
 * as text lines, which gather in `log` for `find` and `inOrder`, while `health` and `state` read
 * the live fighters. An entry in `results` means the scene has asked for its result box, the usual
 * sign that the fight is over.
 */
#pragma once
// A battle scene on a 1024 x 768 stage with labelled clips made in code, the
// sample game database and ports that record what the scene reports: the
// quest reports, the result box, the way home. `run` drives the display
// frames and the virtual clock together.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/view/battle/BattleWorld.h"
#include "game/view/tooltip/BitmapTextFactory.h"
#include "proxy/IAmfCommand.h"
#include "proxy/IResponder.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk::test {

// The fixture's clips: frames and hit labels by state.
inline ClipPtr fakeClip(const std::string& state, std::uint32_t colour = 0x3060c0) {
    // Idle and any state not named below keep four frames and no labels.
    int frames = 4;
    std::map<int, std::string> labels;
    if (state == "AttackFadeOut" || state == "PreAttack") frames = 3;
    if (state == "Attacked") frames = 5;
    if (state == "Die") frames = 6;
    // The comma joins both assignments under the one `if`. Two labels make a plain attack strike
    // twice; the critical clip below has three.
    if (state == "Attack") frames = 10, labels = {{4, "attacked"}, {7, "attacked1"}};
    if (state == "Critical_Attack")
        frames = 12, labels = {{3, "attacked"}, {6, "attacked1"}, {9, "attacked2"}};
    auto clip = std::make_shared<Clip>();
    for (int f = 1; f <= frames; ++f) {
        auto body = std::make_shared<Shape>();
        body->graphics().beginFill(state == "Die" ? 0x606060 : colour);
        body->graphics().drawRect(-15, -60, 30, 60);
        auto it = labels.find(f);
        clip->addFrame({body}, it == labels.end() ? "" : it->second);
    }
    return clip;
}

// The circle grows by 3 with each frame, from radius 23 on frame 1 to 50 on frame 10, so frames
// can be told apart by eye.
inline ClipPtr frameClip(int frames, std::uint32_t colour) {
    auto clip = std::make_shared<Clip>();
    for (int f = 1; f <= frames; ++f) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(colour, 0.6);
        s->graphics().drawCircle(0, 0, 20 + f * 3);
        clip->addFrame({s});
    }
    return clip;
}

class RecordingQuests : public IQuestService {
public:
    Value updateQuestsTasks(const std::string& action, const std::string& item, bool,
                            std::int32_t count, bool) override {
        // Both kinds of quest call go into one list, which keeps their relative order. The two
        // flags are left out of the text.
        reports.push_back(action + " " + item + " " + std::to_string(count));
        return Value::array();
    }
    void checkBattleQuest(std::int32_t mapId) override {
        reports.push_back("checkBattleQuest " + std::to_string(mapId));
    }
    std::vector<std::string> reports;
};

class RecordingRoot : public IGameRootService {
public:
    void hideMask() override { ++masksHidden; }
    void enterMapWorld(const std::string& area, const std::string& hud) override {
        homes.push_back(area + " " + hud);
    }
    void showServerError(const StartupFailure& f) override { errors.push_back(f.describe()); }
    int masksHidden = 0;
    std::vector<std::string> homes, errors;
};

class RecordingHelp : public IUserHelpService {
public:
    std::string tutorialBattleScript(int battle) const override {
        auto it = scripts.find(battle);
        // A battle without a script yields an empty string, not an error.
        return it == scripts.end() ? std::string() : it->second;
    }
    void onFinishedCurrentStep() override { ++finished; }
    bool inHelpingForNewUser() const override { return tutorial; }
    // Read at each call, so a test can switch the tutorial on or off while the scene is running.
    bool tutorial = false;
    std::map<int, std::string> scripts;
    int finished = 0;
};

// Answers every command at once with its reply, or with a fault when none.
class AnsweringSender : public ICommandSender {
public:
    void sendCommand(std::shared_ptr<IAmfCommand> command) override {
        // Noted before the responder runs, because the reply may send a further command from
        // inside this call and the list should keep the order of sending.
        sent.push_back(command->command());
        if (reply.isNullish())
            command->responder()->fault(Value::object({{"code", 500}, {"message", "refused"}}));
        else
            command->responder()->result(reply);
    }
    Value reply;
    std::vector<std::string> sent;
};

class BattleWorldHarness {
public:
    // `formationArt`: the fixture's formation clips (10 and 30 frames) and no
    // other effect clips, else the generated ones; `generatedFighters`: the
    // fighters take the generated fighter art instead of the fixture's clips.
    explicit BattleWorldHarness(int width = 1024, int height = 768, bool formationArt = true,
                                bool generatedFighters = false)
        : stage(std::make_shared<Stage>(width, height)) {
        auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                       "/assets/database.local.xml");
        // A failed load is reported but does not stop the constructor, as a fatal gtest assertion
        // cannot be used in one.
        EXPECT_TRUE(r.ok) << r.error;
        player = std::make_shared<Player>();
        player->gameuid = "500";
        GameObjectManager::getInstance().setActivePlayer(player);
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
        BitmapTextFactory::setAtlasFolder(std::string(DVK_ART_DIR) + "/digits");
        // The services receive the addresses of this object's own members, so the harness must
        // stay where it was built.
        services.setQuests(&quests);
        services.setRoot(&root);
        services.setHelp(&help);
        services.setCommands(&commands);
        // Children added later are drawn on top, so this list runs from back to front: battle,
        // hud, cursor, loot.
        for (auto* layer : {&battleLayer, &hud, &cursor, &lootLayer}) {
            *layer = std::make_shared<DisplayContainer>();
            stage->addChild(*layer);
        }
        BattleWorldHost host;
        host.stage = stage.get();
        host.battleLayer = battleLayer.get();
        host.hud = hud.get();
        host.cursorLayer = cursor.get();
        host.lootLayer = lootLayer;
        host.lootHud = hud;
        if (generatedFighters)
            for (const char* lib :
                 {"/anim/pet/p910101.anim", "/anim/pet/p920101.anim", "/anim/pet/p930102.anim"})
                SymbolRegistry::global().load(std::string(DVK_ART_DIR) + lib);
        // Otherwise `fighterArt` stays unset and the scene uses its own source of clips, for which
        // the libraries above were loaded.
        if (!generatedFighters)
            host.fighterArt = [](const std::string& kind) -> BattleCharacter::ClipFactory {
                // One colour per kind of the arena fight; any other kind shares the last one.
                const std::uint32_t colour = kind == "900001"   ? 0x3060c0
                                             : kind == "900002" ? 0x30a060
                                             : kind == "900003" ? 0xc06030
                                                                : 0xa03080;
                return [colour](const std::string& name) {
                    // Keeps what follows the first underscore, so "p900001_Critical_Attack" asks
                    // for the state "Critical_Attack".
                    return fakeClip(name.substr(name.find('_') + 1), colour);
                };
            };
        host.art = [this, formationArt](const std::string& name) -> DisplayObjectPtr {
            // Counted before any decision, so names that get no art are listed too.
            ++artAsked[name];
            // These two exact names have to be tested before the "zf" prefix below, which would
            // otherwise turn them away with a null.
            if (formationArt && name == "zf1_attacking") return frameClip(10, 0xffa000);
            if (formationArt && name == "zf1_attacked") return frameClip(30, 0xff3000);
            if (formationArt &&
                (name.rfind("zf", 0) == 0 || name == "com.dvk.skill.CritSkillPreaction"))
                return nullptr;
            return SymbolRegistry::global().create(name);
        };
        // `world` is still empty when this is written; it is read when the box is shown, by which
        // time the world exists.
        host.showResultBox = [this] { results.push_back(world->resultInfo()); };
        world = std::make_unique<BattleWorld>(std::move(host));
        // Attached after construction, so lines traced by the constructor itself are not in the
        // log.
        world->onTrace = [this](const std::string& line) {
            log.push_back(line);
            timeOf.push_back(Runtime::scheduler().now());
        };
        battleLayer->addChild(world->view());
        services.setBattle(world.get());
    }
    ~BattleWorldHarness() {
        // The world goes first, while the stage, layers and services it was given are still alive.
        // Tweens that remain are then stopped so that none runs on into the next test.
        world.reset();
        Tween::killAll();
    }

    std::shared_ptr<PlayerPet> own(const std::string& kind) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(kind);
        player->addPets(pet);
        return pet;
    }

    static ZhenXing allCells() {
        ZhenXing z;
        z.id = 1;
        z.position = "0,1,2,3,4,5,6,7,8";
        return z;
    }

    // Makes nine slots and leaves unnamed cells null. Keys must be 0 to 8, since the indexing is
    // unchecked.
    static BattleWorldOption::Army army(const std::map<int, std::string>& kinds) {
        BattleWorldOption::Army a(9);
        for (const auto& [cell, kind] : kinds) {
            auto pet = std::make_shared<PlayerPet>();
            pet->setItemid(kind);
            a[static_cast<std::size_t>(cell)] = pet;
        }
        return a;
    }

    // The 2.4 fighters: P1 (900001) and P2 (900002) on cells 1 and 8, E1
    // (900003) and E2 (900004) on cells 0 and 4, as an arena battle.
    BattleWorldOption arena() {
        // These pets go to the player's own list; `army` builds separate objects of the same kinds
        // for the cells. Calling this twice hands the player new pets each time.
        own("900001");
        own("900002");
        BattleWorldOption o;
        o.battletype = BattleWorldOption::PVP;
        o.playerBattles = army({{1, "900001"}, {8, "900002"}});
        o.enemyBattles = army({{0, "900003"}, {4, "900004"}});
        o.playerZhengxing = allCells();
        o.zhengxing = allCells();
        return o;
    }

    // Ticks a display frame and the clock by its length until `done` or the
    // time runs out; the milliseconds passed.
    template <class Done>
    double run(Done done, double maxMs = 60000) {
        double passed = 0;
        while (passed < maxMs && !done()) {
            // The clock moves before the stage, so timers that fall due run ahead of that frame's
            // display code. Swapping the two would shift the order of lines in the log.
            Runtime::scheduler().advance(kFrameMs);
            stage->tick();
            passed += kFrameMs;
        }
        // Whole frames are counted, so the result can pass the limit by less than one: a limit of
        // 100 takes four frames and returns about 114.3.
        return passed;
    }
    double runFor(double ms) {
        return run([] { return false; }, ms);
    }

    // The index of the first log line at or after `from` that starts with
    // the text; -1 when none.
    long find(const std::string& start, long from = 0) const {
        for (std::size_t i = static_cast<std::size_t>(std::max<long>(from, 0)); i < log.size(); ++i)
            if (log[i].rfind(start, 0) == 0) return static_cast<long>(i);
        return -1;
    }
    // Whether the lines come in this order.
    bool inOrder(const std::vector<std::string>& lines) const {
        long at = 0;
        for (const auto& l : lines) {
            long i = find(l, at);
            if (i < 0) {
                ADD_FAILURE() << "missing or out of order: " << l;
                return false;
            }
            // The next search begins behind this match. Other lines may lie between, and a text
            // listed twice needs two lines in the log.
            at = i + 1;
        }
        return true;
    }
    double health(bool player, int cell) const {
        BattleCharacter* f = player ? world->getPlayerBattleCharacterByIndex(cell)
                                    : world->getEnemyBattleCharacterByIndex(cell);
        // -1 marks a cell without a fighter, as distinct from one whose health is 0.
        return f ? f->battleObject()->health() : -1;
    }
    std::string state(bool player, int cell) const {
        BattleCharacter* f = player ? world->getPlayerBattleCharacterByIndex(cell)
                                    : world->getEnemyBattleCharacterByIndex(cell);
        return f ? f->state() : "";
    }

    // 35 frames a second, about 28.57 ms each.
    static constexpr double kFrameMs = 1000.0 / 35.0;

    // Declared first, so the virtual clock is in place before the other members are built and is
    // released after them.
    ScopedVirtualRuntime rt;
    GameServices services;
    RecordingQuests quests;
    RecordingRoot root;
    RecordingHelp help;
    AnsweringSender commands;
    std::shared_ptr<Player> player;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<DisplayContainer> battleLayer, hud, cursor, lootLayer;
    std::unique_ptr<BattleWorld> world;
    std::vector<std::string> log;
    // Runs parallel to `log`: entry i is the clock time at which line i was traced.
    std::vector<double> timeOf;
    std::vector<std::string> results;
    std::map<std::string, int> artAsked;
};

// The script of the reading notes' sample fight.
inline constexpr const char* kSampleFight = R"({"battleInfo":[
 {"round":1,"attacker_energy":20,"defenser_energy":0,"zhenfaSkill":null,"zhenfaRevert":null,
  "attack":{"attacker":1,"defenser":4,"damage":100,"back_damage":30,"skill":0},
  "attackBack":{"attacker":0,"defenser":8,"damage":60,"back_damage":0,"skill":"1","skillEffects":[{"index":8,"damage":"20"}]}},
 {"round":2,"attacker_energy":30,"defenser_energy":5,
  "zhenfaSkill":{"attacker":[{"index":0,"damage":50},{"index":4,"damage":60}],"attackerSkillId":1},
  "zhenfaRevert":{"attacker":[{"index":8,"health_inc":40}]},
  "attack":{"attacker":8,"defenser":0,"damage":120,"back_damage":0,"skill":0},"attackBack":[]},
 {"round":2,"attacker_energy":30,"defenser_energy":5,"zhenfaSkill":null,"zhenfaRevert":null,
  "attack":{"attacker":1,"defenser":0,"damage":200,"back_damage":0,"skill":0},"attackBack":[]}],
 "winer":{"winer":"attacker","army":[null,{"nowhealth":270},null,null,null,null,null,null,{"nowhealth":160}]},
 "battleReward":{"equipment":0,"Account":{"exp":10,"socialxpbad":3},"petexp":6,"unlockpetid":""},
 "regularReward":{"coin":150,"exp":8}})";

}  // namespace dvk::test
