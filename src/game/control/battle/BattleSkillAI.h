#pragma once
// The engine of the player's battle skills: the queue of skills the player
// has released and the lasting skills they leave. Nothing in the game adds a
// skill, so the queue stays empty and every blow plays directly; the rules
// are kept for the skills a later screen may release.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/Skill.h"

namespace dvk {

class BattleSkillAI {
public:
    static constexpr std::int32_t type_101 = 101;
    static constexpr std::int32_t type_102 = 102;
    static constexpr std::int32_t type_103 = 103;
    static constexpr std::int32_t type_204 = 204;
    static constexpr std::int32_t type_205 = 205;
    static constexpr std::int32_t type_206 = 206;
    static constexpr std::int32_t type_207 = 207;
    static constexpr std::int32_t type_208 = 208;
    static constexpr std::int32_t type_209 = 209;
    static constexpr std::int32_t type_210 = 210;

    static BattleSkillAI& instance();

    // Type 208 keeps its target from attacking; every other type does
    // nothing. Then one of its rounds is used; at none left the target may
    // attack again and the skill leaves the lasting list.
    void dealOneSkill(const std::shared_ptr<Skill>& skill);
    // The lasting skills but those of type 209, and only those.
    void dealOldSKills();
    void dealOldType209SKills();

    // Lets a type-208 skill reach its target: sets or clears the target's
    // "no attack" mark.
    std::function<void(const Value& target, bool notForAttack)> setNotForAttack;
    std::vector<std::shared_ptr<Skill>> lastingSkills;

private:
    static std::int32_t typeOf(const Skill& skill);
};

// The player's released skills, played before the next blow.
class BattleSkillQueue {
public:
    // Appends; the first one becomes current.
    void addSkill(std::shared_ptr<Skill> skill);
    void clearSkill();
    // Removes the first skill with that id.
    void clearOneSkill(const std::string& id);
    const std::shared_ptr<Skill>& getCurrentSkill() const { return current_; }
    // Clears the current skill and the game uid of a helping friend.
    void clearAttackParam();
    // Hands each skill to the skill engine in turn and removes it; `over`
    // is the end test, which stops the run. True when the battle ended.
    bool run(const std::function<bool()>& over);
    bool empty() const { return skills_.empty(); }
    const std::string& helpingFriend() const { return helpingFriend_; }

private:
    std::vector<std::shared_ptr<Skill>> skills_;
    std::shared_ptr<Skill> current_;
    std::string helpingFriend_;
};

}  // namespace dvk
