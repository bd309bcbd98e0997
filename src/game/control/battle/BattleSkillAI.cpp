/*
 * Spends the rounds of battle skills and plays the queue of released ones. BattleSkillQueue::run
 * passes its skills to the shared BattleSkillAI, whose dealOneSkill is also used for the lasting
 * skills.
 */
#include "game/control/battle/BattleSkillAI.h"

#include <algorithm>
#include <string>

namespace dvk {

BattleSkillAI& BattleSkillAI::instance() {
    static BattleSkillAI ai;
    return ai;
}

std::int32_t BattleSkillAI::typeOf(const Skill& skill) {
    try {
        return std::stoi(skill.type());
    } catch (...) {
        // std::stoi throws on text without a leading number or out of range; 0 matches none of the
        // type constants.
        return 0;
    }
}

void BattleSkillAI::dealOneSkill(const std::shared_ptr<Skill>& skill) {
    if (!skill) return;
    if (typeOf(*skill) == type_208 && setNotForAttack)
        setNotForAttack(skill->notForAttackBattleCharacter, true);
    // A skill with 2 rounds stays after the first call and leaves the list on the second, when the
    // count reaches 0.
    if (--skill->rounds <= 0) {
        if (setNotForAttack) setNotForAttack(skill->notForAttackBattleCharacter, false);
        lastingSkills.erase(std::remove(lastingSkills.begin(), lastingSkills.end(), skill),
                            lastingSkills.end());
    }
}

void BattleSkillAI::dealOldSKills() {
    // dealOneSkill may erase from lastingSkills, so the loop walks a copy.
    auto copy = lastingSkills;
    for (const auto& s : copy)
        if (typeOf(*s) != type_209) dealOneSkill(s);
}

void BattleSkillAI::dealOldType209SKills() {
    auto copy = lastingSkills;
    for (const auto& s : copy)
        if (typeOf(*s) == type_209) dealOneSkill(s);
}

void BattleSkillQueue::addSkill(std::shared_ptr<Skill> skill) {
    if (!skill) return;
    skills_.push_back(skill);
    if (!current_) current_ = std::move(skill);
}

void BattleSkillQueue::clearSkill() {
    skills_.clear();
}

void BattleSkillQueue::clearOneSkill(const std::string& id) {
    auto it = std::find_if(skills_.begin(), skills_.end(),
                           [id](const std::shared_ptr<Skill>& s) { return s->id == id; });
    if (it != skills_.end()) skills_.erase(it);
}

void BattleSkillQueue::clearAttackParam() {
    current_.reset();
    helpingFriend_.clear();
}

bool BattleSkillQueue::run(const std::function<bool()>& over) {
    while (!skills_.empty()) {
        std::shared_ptr<Skill> skill = skills_.front();
        BattleSkillAI::instance().dealOneSkill(skill);
        skills_.erase(skills_.begin());
        // Ending here leaves the later skills queued and current_ on the skill just played;
        // otherwise current_ moves on to the next one.
        if (over && over()) return true;
        current_ = skills_.empty() ? nullptr : skills_.front();
    }
    current_.reset();
    return false;
}

}  // namespace dvk
