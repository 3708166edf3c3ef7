/*
 * Pairs a skill id with its table row and stores a cooldown as its end time, so nothing has to
 * count it down.
 */
#include "zelgame/skill/model/SkillVo.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "schema/skill.h"
#include "zelgame/global/GameData.h"

SkillVo::SkillVo(int skillId) : _id(skillId), _configData(ConfigManager::getSkill(skillId)) {}

int SkillVo::getPos() const {
    return _configData ? _configData->pos : 0;
}

int SkillVo::getGcd() const {
    return _configData ? _configData->gcd : 0;
}

double SkillVo::getCdLeft() const {
    return std::max(0.0, _cd - static_cast<double>(GameData::getDeviceTime()));
}

// At second 100, 2500 ms give an end of 102.5.
void SkillVo::setCd(int milliseconds) {
    _cd = static_cast<double>(GameData::getDeviceTime()) + milliseconds / 1000.0;
}

double SkillVo::getConfigCd() const {
    return _configData ? _configData->cd / 1000.0 : 0;
}

double SkillVo::getCdPercent() const {
    // With 2 of 8 seconds left this gives 25.
    return std::clamp(ratioOr(getCdLeft(), getConfigCd()) * 100, 0.0, 100.0);
}
