/*
 * Finds the hang point closest to a position and paces the skills with one counter, which
 * countSentSkill sets or lowers and isTurnOf reads.
 */
#include "zelgame/scene/subcontroller/OnHookModel.h"

#include <algorithm>

#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/skill/model/SkillModel.h"

std::optional<engine::Vec2> OnHookModel::getNearestMonsterPoint(engine::Vec2 from) const {
    const auto nearest = std::min_element(_points.begin(), _points.end(), [from](const auto& a, const auto& b) {
        return a.second.distance(from) < b.second.distance(from);
    });
    return nearest == _points.end() ? std::nullopt : std::optional(nearest->second);
}

void OnHookModel::countSentSkill(int skillId, int position) {
    // The strikes on foot have no position of their own.
    if (position == SkillModel::NORMAL_ATTACK_POS || SkillConsts::NormalSkillIdDic.contains(skillId)) {
        // It may sink below zero while normal attacks go on, which isTurnOf takes as no wait.
        --_normalAttacksToWait;
    } else if (position > SkillModel::NORMAL_ATTACK_POS) {
        // Set anew, not added to: a value of 2 holds the special skills back until two normal
        // attacks have been counted, 2 to 1 to 0.
        _normalAttacksToWait = SkillConsts::OnHookSkillRefList.valueOr(position, 0);
    } else if (skillId == SkillConsts::RushSkillId) {
        _normalAttacksToWait = SkillConsts::OnHookSkillRefList.valueOr(skillId, 0);
    }
}

bool OnHookModel::isTurnOf(int position) const {
    return position == SkillModel::NORMAL_ATTACK_POS || _normalAttacksToWait <= 0;
}
