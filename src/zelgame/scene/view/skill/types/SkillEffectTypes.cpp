/*
 * Maps the play type number of a skill to the function that makes its effect and to the limits on
 * keeping and showing such effects. The table is constant, and two small helpers fill in the
 * values that a group of entries shares. A caller looks a type up by number and then uses the
 * entry's make function and limits.
 */
#include "zelgame/scene/view/skill/types/SkillEffectTypes.h"

namespace {

// Shared by the skills of the two classes: three pooled, on iOS too. A limit left out is passed on
// as 0.
constexpr SkillEffectType classSkillType(SkillPlayType id, MakeSkillEffect* make, int limit = 0) {
    return {.id = id, .make = make, .poolCount = 3, .isPooledOnIos = true, .maxCountOneTime = limit};
}

// Differs from the class skills in setting showsRowEffects and in leaving isPooledOnIos at its
// default.
constexpr SkillEffectType rowEffectType(SkillPlayType id, MakeSkillEffect* make, int limit = 0) {
    return {.id = id, .make = make, .poolCount = 3, .maxCountOneTime = limit, .showsRowEffects = true};
}

// Entries written out in full name only what differs; the remaining fields keep the defaults of
// SkillEffectType. IceSky names no pool count, in keeping with its reset, which refuses reuse.
constexpr SkillEffectType SkillEffectTypeDic[] = {
    classSkillType(SkillPlayType::ManSlash, makeSkillEffect_1, 3),
    classSkillType(SkillPlayType::ManRain, makeSkillEffect_2, 3),
    classSkillType(SkillPlayType::WomanSlash, makeSkillEffect_4, 3),
    classSkillType(SkillPlayType::WomanRain, makeSkillEffect_5, 3),
    classSkillType(SkillPlayType::WomanBurst, makeSkillEffect_6),
    classSkillType(SkillPlayType::ManRays, makeSkillEffect_13),
    rowEffectType(SkillPlayType::AtTarget, makeSkillEffect_100),
    rowEffectType(SkillPlayType::AtCaster, makeSkillEffect_201),
    rowEffectType(SkillPlayType::Projectile, makeSkillEffect_300),
    rowEffectType(SkillPlayType::Aimed, makeSkillEffect_301),
    rowEffectType(SkillPlayType::Homing, makeSkillEffect_400, 20),
    rowEffectType(SkillPlayType::Scatter, makeSkillEffect_402),
    {.id = SkillPlayType::FireScatter, .make = makeSkillEffect_101, .poolCount = 3},
    {.id = SkillPlayType::IceScatter, .make = makeSkillEffect_302, .poolCount = 3},
    {.id = SkillPlayType::Spikes, .make = makeSkillEffect_404, .poolCount = 2, .maxCountOneTime = 2},
    {.id = SkillPlayType::FlameRings, .make = makeSkillEffect_1000, .poolCount = 1},
    {.id = SkillPlayType::Storm, .make = makeSkillEffect_1001, .poolCount = 1},
    {.id = SkillPlayType::Curving, .make = makeSkillEffect_405, .maxCountOneTime = 2},
    {.id = SkillPlayType::IceSky, .make = makeSkillEffect_7},
    {.id = SkillPlayType::PetProjectile, .make = makeSkillEffect_8},
    {.id = SkillPlayType::Bolts, .make = makeSkillEffect_9},
    {.id = SkillPlayType::Sing, .make = makeSkillEffect_16},
    {.id = SkillPlayType::Directed, .make = makeSkillEffect_303},
    {.id = SkillPlayType::Triangle, .make = makeSkillEffect_403},
    {.id = SkillPlayType::Leap, .make = makeSkillEffect_500},
};

}  // namespace

// Searches the table from the front, so the first entry with the number wins. The result points
// into the constant table and stays valid throughout the run; an unknown number gives null, which
// the caller has to expect.
Ptr<const SkillEffectType> findSkillEffectType(int playType) {
    for (const SkillEffectType& type : SkillEffectTypeDic) {
        if (static_cast<int>(type.id) == playType) return &type;
    }
    return nullptr;
}
