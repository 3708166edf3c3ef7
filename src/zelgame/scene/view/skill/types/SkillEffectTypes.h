// The play types of skills: each one's player, and how many of them are kept and may play at once.
#pragma once

#include "platform/base/Ptr.h"
#include "zelgame/scene/view/skill/SkillEffectDefines.h"

class SkillEffectBase;
class SceneSkillView;
struct SkillRow;

using MakeSkillEffect = Shared<SkillEffectBase>(SceneSkillView& view, const SkillRow& skill);

struct SkillEffectType {
    SkillPlayType id;
    MakeSkillEffect* make;
    /// Idle players kept.
    int poolCount = 0;
    bool isPooledOnIos = false;
    /// A further play is refused while more than these are playing; 0 is no limit.
    int maxCountOneTime = 0;
    /// The player is built from the skill's own effects, so only skills with the same ones can share it.
    bool showsRowEffects = false;
};

/// Empty for a type that draws nothing.
Ptr<const SkillEffectType> findSkillEffectType(int playType);

// The class skills.
MakeSkillEffect makeSkillEffect_1, makeSkillEffect_2, makeSkillEffect_4, makeSkillEffect_5, makeSkillEffect_6,
    makeSkillEffect_13;
// At the target or the caster.
MakeSkillEffect makeSkillEffect_100, makeSkillEffect_101, makeSkillEffect_201, makeSkillEffect_302, makeSkillEffect_402,
    makeSkillEffect_404;
// Fixed layouts.
MakeSkillEffect makeSkillEffect_403, makeSkillEffect_1000, makeSkillEffect_1001;
// Flights.
MakeSkillEffect makeSkillEffect_8, makeSkillEffect_300, makeSkillEffect_400, makeSkillEffect_405, makeSkillEffect_500;
// Aimed from the caster.
MakeSkillEffect makeSkillEffect_9, makeSkillEffect_301, makeSkillEffect_303;
// Scripted.
MakeSkillEffect makeSkillEffect_7, makeSkillEffect_16;
