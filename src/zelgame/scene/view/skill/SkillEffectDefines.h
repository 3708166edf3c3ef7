// The layouts and timings of the skill effect players. Lengths are pixels and times seconds.
#pragma once

#include <array>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/ConstMap.h"

/// A row's `skill_play_type`.
enum class SkillPlayType {
    Nothing = 0,
    ManSlash = 1,
    ManRain = 2,
    WomanSlash = 4,
    WomanRain = 5,
    WomanBurst = 6,
    IceSky = 7,
    PetProjectile = 8,
    Bolts = 9,
    ManRays = 13,
    Sing = 16,
    AtTarget = 100,
    FireScatter = 101,
    AtCaster = 201,
    Projectile = 300,
    Aimed = 301,
    IceScatter = 302,
    Directed = 303,
    Homing = 400,
    Scatter = 402,
    Triangle = 403,
    Spikes = 404,
    Curving = 405,
    Leap = 500,
    FlameRings = 1000,
    Storm = 1001,
};

struct Shake {
    int times = 0;
    int range1 = 0;
    int range2 = 0;
};

namespace SkillConsts {

namespace PET_SKILL_DEFINE {
constexpr float EFFECT_WHOLE_OFFSET_Y = 50;
constexpr float OFFSET_X = 0;
constexpr float OFFSET_Y = 30;
}  // namespace PET_SKILL_DEFINE

/// Where the turning holder of a class skill's second effect stands, and the effect inside it.
struct TurnedEffectDefine {
    float WHOLE_OFFSET_X_2;
    float WHOLE_OFFSET_Y_2;
    float OFFSET_X_2;
    float OFFSET_Y_2;
};
/// The sword array is thrown far enough ahead to lie clear of the caster and the name over his head whichever way he
/// faces, about where its swords come down.
constexpr TurnedEffectDefine MALE_SKILL3_DEFINE{0, 20, 0, 225};
constexpr TurnedEffectDefine FEMALE_SKILL2_DEFINE{0, 20, 0, 225};

/// The last five rays are the mirror images of the first five.
namespace MALE_SKILL4_DEFINE {
inline constexpr std::array<float, 10> ANGLE_LIST{25, 65, 90, 115, 155, -25, -65, -90, -115, -155};
inline constexpr std::array<float, 10> YPOS_LIST{130, 180, 210, 180, 130, 130, 180, 210, 180, 130};
inline constexpr std::array<float, 10> SCALEY_LIST{0.7F, 1, 1.2F, 1, 0.7F, 0.7F, 1, 1.2F, 1, 0.7F};
}  // namespace MALE_SKILL4_DEFINE

constexpr int SKILL_4_SHAKE_TIMES = 3;
constexpr int SKILL_4_SHAKE_RANGE1 = 4;
constexpr int SKILL_4_SHAKE_RANGE2 = 9;

// How far above the ground an effect stands, by its id.
inline constexpr auto SKILL100_HEIGHT_DEFINE = constMap<int, float>({{33014, 50}, {35202, 50}});
inline constexpr auto SKILL402_HEIGHT_DEFINE = constMap<int, float>({{35202, 40}});

// Of the leap, by skill id.
inline constexpr auto SkillWithShadow = constSet<int>({40});
inline constexpr auto SkillWithShake = constSet<int>({40});
inline constexpr auto SkillWithSpeed = constMap<int, double>({{40, 500}});
constexpr double LEAP_SPEED = 600;

namespace ICE_SKY_DEFINE {
constexpr auto DARK_COLOR = engine::Color::rgb(6, 14, 40, 130);
constexpr double TRUN_DARK_OVER_TIME = 3.4;
constexpr auto LIGHT_COLOR = engine::Color::rgb(220, 240, 255, 110);
constexpr double LIGHT_LAST_TIME = 0.12;

constexpr double SHOW_TITLE_TIME = 0.2;
constexpr float TITLE_EFFECT_SCALE = 1.4F;
/// In fractions of the screen.
constexpr float TITLE_EFFECT_POS_X = 0.5F;
constexpr float TITLE_EFFECT_POS_Y = 0.76F;

constexpr double EXPLOSION_PLAY_TIME = 0.9;
constexpr float EXPLOSION_EFFECT_SCALE = 2.2F;

constexpr double ICE_PITON_SHOW_TIME = 1.3;
constexpr int ICE_PITON_NUM = 14;
constexpr float ICE_PITON_SCALE = 0.8F;

constexpr int BIG_ICE_NUM = 4;
using BigIcePoints = std::array<engine::Vec2, BIG_ICE_NUM>;
inline constexpr std::array<float, BIG_ICE_NUM> BIG_ICE_SCALE_LIST{1.2F, 1.3F, 1.5F, 1.6F};
constexpr double BIG_ICE_SHOW_TIME_1 = 1.8;
constexpr double BIG_ICE_SHOW_TIME_2 = 2.3;
constexpr double BIG_ICE_SHOW_TIME_3 = 2.8;
inline constexpr BigIcePoints BIG_ICE_POS_LIST_1{{{-150, 70}, {150, 70}, {-160, -110}, {160, -110}}};
inline constexpr BigIcePoints BIG_ICE_POS_LIST_2{{{0, 170}, {-330, 0}, {330, 0}, {0, -230}}};
inline constexpr BigIcePoints BIG_ICE_POS_LIST_3{{{-420, 150}, {420, 150}, {-440, -230}, {440, -230}}};

constexpr Shake SHAKE_1{2, 2, 5};
constexpr Shake SHAKE_2{3, 8, 14};
constexpr Shake SHAKE_3{3, 4, 8};
constexpr Shake SHAKE_4{3, 6, 10};
constexpr Shake SHAKE_5{4, 8, 14};
}  // namespace ICE_SKY_DEFINE

}  // namespace SkillConsts
