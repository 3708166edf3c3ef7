/*
 * Joins a skill's fixed row, found once in the constructor, with the level that is set later, and
 * answers from both. Costs and requirements come from a second table, whose key packs the skill
 * and the level into one number. A missing level row is an ordinary answer there, unlike a missing
 * skill.
 */
#include "zelgame/character/model/vo/CharacterSkillVo.h"

#include "core/utils/SkillDes.h"
#include "platform/base/Guard.h"
#include "schema/skill.h"
#include "schema/skill_up.h"

CharacterSkillVo::CharacterSkillVo(int id) : _row(ConfigManager::getSkill(id)) {
    ensure(static_cast<bool>(_row), "can't find the skill " + std::to_string(id));
}

int CharacterSkillVo::getId() const {
    return _row->id;
}

const std::string& CharacterSkillVo::getIcon() const {
    return _row->icon;
}

const std::string& CharacterSkillVo::getName() const {
    return _row->name;
}

int CharacterSkillVo::getType() const {
    return _row->genre;
}

int CharacterSkillVo::getMaxLv() const {
    return _row->max_lv;
}

std::string CharacterSkillVo::getDes() const {
    return Common::getSkillDes(getId(), _level);
}

std::string CharacterSkillVo::getNextDes() const {
    return Common::getSkillDes(getId(), _level + 1);
}

Ptr<const SkillUpRow> CharacterSkillVo::findLevelRow(int level) const {
    constexpr int LEVELS_A_SKILL = 1000;
    // Skill 5 at level 12 has the key 5012. Level 1000 would give 6000, which is level 0 of skill
    // 6, so levels outside 0 to 999 are turned away.
    if (level < 0 || level >= LEVELS_A_SKILL) return nullptr;
    return conf(table::skill_up).find(getId() * LEVELS_A_SKILL + level);
}

std::int64_t CharacterSkillVo::getLevelUpCost() const {
    const auto row = getCostRow();
    return row ? row->cost_num : 0;
}

bool CharacterSkillVo::canRiseAt(int playerLevel) const {
    const auto next = getNextRow();
    // The highest level is tested as well as the row, since the table may go on beyond it.
    return _level > 0 && !isAtMaxLevel() && next && next->need_level <= playerLevel;
}
