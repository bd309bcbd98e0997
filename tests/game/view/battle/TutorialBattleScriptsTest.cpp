// The tutorial's three stored battle scripts, played as the battle scene
// plays them with the troops of their battle: each is valid JSON, agrees
// with the table of the scripted battles (steps, rounds, crit skills, the
// steps without a blow), strikes only cells that hold troops, and ends one
// side in its last step. A failure names the file and the place. Also the
// scene's part: no skip for these battles, and the way home.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "BattleWorldHarness.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/battle/BattleReply.h"

namespace dvk {
namespace {

using namespace test;

std::string scriptPath(int battle) {
    return std::string(DVK_SOURCE_DIR) + "/assets/tutorial/battle" + std::to_string(battle) +
           ".json";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "line L, column C" of a byte offset.
std::string placeOf(const std::string& text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The JSON of a script, or the file and place where it is not JSON.
struct Parsed {
    nlohmann::json json;
    std::string fault;
};

Parsed parseScript(const std::string& file, const std::string& text) {
    try {
        return {nlohmann::json::parse(text), ""};
    } catch (const nlohmann::json::parse_error& e) {
        return {{}, file + ": not valid JSON at " + placeOf(text, e.byte > 0 ? e.byte - 1 : 0)};
    }
}

// What the scene plays of a script with the troops of a battle: the verdict
// and the step it came in, or where it went wrong.
struct Played {
    std::string result;  // "win", "lose" or "" when no verdict came
    long lastStep = -1;  // the step the verdict came in
    bool ranOut = false;
    std::vector<std::string> lines;
};

Played play(int battle, const std::string& script) {
    BattleWorldHarness h;
    h.help.scripts[battle] = script;
    std::optional<BattleWorldOption> option =
        battleoptions::tutorial(BattleWorldOption::TUTORIAL_BATTLE1 + battle - 1);
    EXPECT_TRUE(option);
    h.world->init(*option);
    h.world->startBattle();
    h.run([&] { return h.help.finished > 0; }, 120000);
    Played p;
    p.lines = h.log;
    const long verdict = h.find("verdict ");
    p.ranOut = h.find("ran out") >= 0;
    if (verdict >= 0) p.result = h.log[static_cast<std::size_t>(verdict)].substr(8);
    for (long i = 0; i < verdict; ++i) {
        const std::string& l = h.log[static_cast<std::size_t>(i)];
        if (l.rfind("step ", 0) == 0) p.lastStep = std::stol(l.substr(5));
    }
    return p;
}

// The table of the scripted battles, and how each ends.
struct ScriptCase {
    int battle;
    std::vector<int> rounds;
    std::set<int> critSkills;
    std::vector<int> withoutPlayerBlow;  // 1-based steps
    std::vector<int> withoutEnemyBlow;
    const char* result;
};

const std::vector<ScriptCase> kScripts = {
    {1, {1, 1, 2}, {2, 13}, {2}, {}, "win"},
    {2, {1, 1, 2, 3, 4}, {2, 1}, {}, {5}, "win"},
    {3, {1, 1, 1, 2, 2, 2}, {10, 16}, {3, 5, 6}, {}, "lose"},
};

int number(const nlohmann::json& v) {
    return v.is_string() ? std::stoi(v.get<std::string>()) : v.get<int>();
}

// The places in a script that break the table or strike an empty cell.
std::vector<std::string> tableFaults(const std::string& file, const nlohmann::json& steps,
                                     const ScriptCase& c, const BattleWorldOption& troops) {
    std::vector<std::string> faults;
    auto holds = [&](bool player, int cell) {
        const auto& side = player ? troops.playerBattles : troops.enemyBattles;
        return cell >= 0 && cell < static_cast<int>(side.size()) &&
               side[static_cast<std::size_t>(cell)];
    };
    if (!steps.is_array() || steps.size() != c.rounds.size()) {
        faults.push_back(file + ": " + std::to_string(c.rounds.size()) + " steps expected");
        return faults;
    }
    std::set<int> crits;
    std::vector<int> noPlayer, noEnemy;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const nlohmann::json& s = steps[i];
        const std::string at = file + " step " + std::to_string(i + 1);
        if (number(s.value("round", nlohmann::json(0))) != c.rounds[i])
            faults.push_back(at + ": round " + std::to_string(c.rounds[i]) + " expected");
        for (const char* f : {"zhenfaSkill", "zhenfaRevert"})
            if (!s.contains(f) || !s[f].is_null()) faults.push_back(at + ": " + f + " not null");
        for (bool player : {true, false}) {
            const char* field = player ? "attack" : "attackBack";
            const nlohmann::json& b = s.value(field, nlohmann::json::array());
            if (b.is_array() && b.empty()) {
                (player ? noPlayer : noEnemy).push_back(static_cast<int>(i + 1));
                continue;
            }
            if (!holds(player, number(b["attacker"])))
                faults.push_back(at + " " + field + ".attacker: a cell without troops");
            if (!holds(!player, number(b["defenser"])))
                faults.push_back(at + " " + field + ".defenser: a cell without troops");
            if (const int skill = number(b.value("skill", nlohmann::json(0))); skill > 0)
                crits.insert(skill);
            for (const auto& e : b.value("skillEffects", nlohmann::json::array()))
                if (!holds(!player, number(e["index"])))
                    faults.push_back(at + " " + field + ".skillEffects: a cell without troops");
        }
    }
    if (crits != c.critSkills) faults.push_back(file + ": other crit skills than the table's");
    if (noPlayer != c.withoutPlayerBlow)
        faults.push_back(file + ": other steps without a player blow");
    if (noEnemy != c.withoutEnemyBlow)
        faults.push_back(file + ": other steps without an enemy blow");
    return faults;
}

TEST(TutorialBattleScripts, EveryScriptIsValidAgreesWithItsTableAndEndsASideInItsLastStep) {
    for (const ScriptCase& c : kScripts) {
        const std::string file = "battle" + std::to_string(c.battle) + ".json";
        SCOPED_TRACE(file);
        const std::string text = readFile(scriptPath(c.battle));
        Parsed parsed = parseScript(file, text);
        ASSERT_EQ(parsed.fault, "");
        std::optional<BattleWorldOption> troops =
            battleoptions::tutorial(BattleWorldOption::TUTORIAL_BATTLE1 + c.battle - 1);
        ASSERT_TRUE(troops);
        for (const std::string& fault : tableFaults(file, parsed.json, c, *troops))
            ADD_FAILURE() << fault;
        Played p = play(c.battle, text);
        EXPECT_FALSE(p.ranOut) << file << ": its last step leaves both sides standing";
        EXPECT_EQ(p.result, c.result) << file;
        EXPECT_EQ(p.lastStep, static_cast<long>(c.rounds.size()) - 1)
            << file << ": the battle ends in step " << p.lastStep + 1 << ", not its last";
        EXPECT_EQ(
            std::count_if(p.lines.begin(), p.lines.end(),
                          [](const std::string& l) { return l.rfind("blow left out", 0) == 0; }),
            0)
            << file << ": a blow of a fallen fighter";
    }
}

// The checks themselves: a damaged script is named with its place, and one
// that leaves both sides standing is caught.
TEST(TutorialBattleScripts, TheChecksNameTheFileAndPlaceOfAFault) {
    EXPECT_EQ(parseScript("battle9.json", "[\n {\"round\":1,\n  \"attack\": ]").fault,
              "battle9.json: not valid JSON at line 3, column 13");
    const char* standing =
        R"([{"round":1,"attacker_energy":0,"defenser_energy":0,"zhenfaSkill":null,"zhenfaRevert":null,"attack":{"attacker":1,"defenser":0,"damage":10,"back_damage":0,"skill":0},"attackBack":[]}])";
    Played p = play(1, standing);
    EXPECT_TRUE(p.ranOut);
    ScriptCase one = kScripts[0];
    std::optional<BattleWorldOption> troops = battleoptions::tutorial(8);
    ASSERT_TRUE(troops);
    const std::vector<std::string> faults = tableFaults(
        "battle1.json",
        nlohmann::json::parse(
            std::string("[") +
            R"({"round":1,"zhenfaSkill":null,"zhenfaRevert":null,"attack":{"attacker":2,"defenser":0,"skill":2},"attackBack":[]},)" +
            R"({"round":1,"zhenfaSkill":null,"zhenfaRevert":null,"attack":[],"attackBack":{"attacker":4,"defenser":1}},)" +
            R"({"round":2,"zhenfaSkill":null,"zhenfaRevert":null,"attack":{"attacker":1,"defenser":5,"skill":13},"attackBack":{"attacker":0,"defenser":1}}])"),
        one, *troops);
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "battle1.json step 1 attack.attacker: a cell without troops",
                          "battle1.json step 3 attack.defenser: a cell without troops",
                          "battle1.json: other steps without an enemy blow"}));
}

// F22: a scripted battle has no skip; it plays to its end and goes home.
TEST(TutorialBattleScripts, AScriptedBattleHasNoSkipAndEndsAtHome) {
    struct Case {
        int battle;
        const char* result;
    };
    for (const Case& c : {Case{1, "win"}, Case{3, "lose"}}) {
        SCOPED_TRACE(c.battle);
        BattleWorldHarness h;
        h.help.scripts[c.battle] = readFile(scriptPath(c.battle));
        h.world->init(*battleoptions::tutorial(7 + c.battle));
        h.world->startBattle();
        h.runFor(2500);
        ASSERT_GE(h.find("step 0"), 0);
        EXPECT_FALSE(h.world->skipButton() && h.world->skipButton()->parent())
            << "no skip control on the HUD";
        h.world->skipFlash();
        EXPECT_EQ(h.find("skip"), -1) << "skip does nothing";
        EXPECT_EQ(h.help.finished, 0);
        h.run([&] { return h.help.finished > 0; }, 120000);
        EXPECT_EQ(h.help.finished, 1);
        EXPECT_EQ(h.root.homes, std::vector<std::string>{"HOME DEFAULT"});
        EXPECT_TRUE(h.results.empty()) << "no result box";
        EXPECT_EQ(h.world->resultInfo(), c.result);
    }
}

}  // namespace
}  // namespace dvk
