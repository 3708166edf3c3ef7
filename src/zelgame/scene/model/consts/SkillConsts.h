// The skills that the client treats specially, and the positions of the skill bar.
#pragma once

#include "zelgame/scene/model/consts/ConstMap.h"

namespace SkillConsts {

constexpr int CrazyBuffId = 611;
constexpr int RushSkillId = 15;

// Values of a skill row's `genre`.
constexpr int SkillGenreFreeAttack = 10;
enum SkillType : int { TerritoryType = 54 };

/// The skill of a free attack's repeated steps.
inline constexpr auto FreeAttackStepSkills = constMap<int, int>({{16, 17}});

/// The twins on foot of the mounted combos, the man's from 1 and the woman's from 8.
inline constexpr auto NormalSkillIdListStand =
    constMap<int, int>({{1, 21}, {2, 22}, {3, 23}, {4, 24}, {8, 28}, {9, 29}, {10, 30}, {11, 31}});
inline constexpr auto NormalSkillIdDic = constSet<int>({1, 2, 3, 4, 8, 9, 10, 11, 21, 22, 23, 24, 28, 29, 30, 31});

/// The play types whose effects show their hits themselves.
inline constexpr auto SkillTypeWhenHitEffect = constSet<int>({300, 400});

/// Rising marks along a knock-back in steps; the last stands for the whole way.
using BeatBackMarks = std::array<double, 3>;
inline constexpr auto MutilBeatBackSkillList =
    constMap<int, BeatBackMarks>({{5, {2, 3, 4}}, {12, {2, 3, 4}}, {RushSkillId, {3, 5, 6}}});
/// In seconds.
inline constexpr auto MutilBeatBackDelayTime = constMap<int, double>({{5, 0.1}, {12, 0.1}});

/// A skill row's `hit_random_angle`.
enum HitEffectType : int { Random = 1, Dir = 2 };

/// The kind of floating text of a skill's hits; the others have the plain kind, 0.
inline constexpr auto SkillId2FlyText = constMap<int, int>({{50, 1}});

constexpr int SKILL_POS_4 = 4;
constexpr int XP_SKILL_POS = 5;
constexpr int AREA_WAR_SHIELD_POS = 6;
/// The row of `system_param` with the anger that the XP skill needs.
constexpr int XP_SKILL_MAX_ANGER_PARAM_INDEX = 21;

/// The positions that auto-battle uses, the preferred first.
inline constexpr std::array OnHookSkillPosList{4, 3, 2, 1};
/// How many normal attacks auto-battle puts in after a skill: by its position, or by the rush skill's id.
inline constexpr auto OnHookSkillRefList = constMap<int, int>({{2, 2}, {3, 2}, {4, 2}, {5, 1}, {RushSkillId, 1}});

}  // namespace SkillConsts
