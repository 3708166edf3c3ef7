// The kinds, distances, speeds and looks of combat. Lengths are pixels and times seconds, unless they say otherwise.
#pragma once

#include <string_view>

#include "platform/engine/math/Color.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/model/map/MapGrid.h"

namespace BattleConsts {

/// The unit of skill ranges, volumes and radii in the tables.
constexpr int GRID_LENGTH = 40;

using enum MapConsts::MapType;
using enum MapDrawType;

/// Entering or leaving one of these is always shown as a flight.
inline constexpr auto NEED_CHANGE_MAP_EFFECT_SCENE =
    constSet<int>({MAP_TYPE_BOSS_FAMILY, MAP_TYPE_GUILD_HOME, MAP_TYPE_BUEL_HUASHAN, MAP_TYPE_CROSS_MUL_DUPLICATE});

// The numbers of the enumerations below are those of the packets and tables.

enum MonsterType : int {
    MONSTER_TYPE_NORMAL = 0,
    MONSTER_TYPE_ELITE = 1,
    MONSTER_TYPE_BOSS = 2,
    MONSTER_TYPE_CITY_BOSS = 3,
    MONSTER_TYPE_COLLECT = 4,
    MONSTER_TYPE_CITY_THING = 5,
    MONSTER_TYPE_TOUCH = 6,
    MONSTER_TYPE_GRAVE = 7,
    MONSTER_TYPE_ROBOT = 8,
    MONSTER_TYPE_GODDESS = 9,
    MONSTER_TYPE_DESTROY_GODDESS = 10,
    MONSTER_TYPE_DESTROY_BOSS_GODDESS = 11,
    MONSTER_TYPE_AREAWAR_TOWER = 12,
    MONSTER_TYPE_AREAWAR_FLAG = 13,
    MONSTER_TYPE_AREAWAR_RELIVE = 14,
};

/// Whom a monster belongs to.
enum MonsterGroupType : int { teamType = 1, personType = 2 };

enum HurtType : int {
    BATTLE_HURT_TYPE_NORMAL = 1,
    BATTLE_HURT_TYPE_FIXED = 2,
    BATTLE_HURT_TYPE_BLOOD = 3,
    BATTLE_HURT_TYPE_FIRE = 4,
    BATTLE_HURT_TYPE_ICE = 5,
    BATTLE_HURT_TYPE_POISON = 6,
    BATTLE_HURT_TYPE_THUNDER = 7,
    BATTLE_HURT_TYPE_CURE = 8,
    BATTLE_HURT_TYPE_SUCK = 9,
    BATTLE_HURT_TYPE_TREAT = 10,
    // These two only choose a floating text; a hit record carries the HP itself.
    BATTLE_HURT_TYPE_CRIT = 11,
    BATTLE_HURT_TYPE_MISS = 12,
};

constexpr bool isWound(int hurtType) {
    return hurtType >= BATTLE_HURT_TYPE_NORMAL && hurtType <= BATTLE_HURT_TYPE_THUNDER;
}
constexpr bool isHeal(int hurtType) {
    return hurtType >= BATTLE_HURT_TYPE_CURE && hurtType <= BATTLE_HURT_TYPE_TREAT;
}

/// The `status` of a hit record.
enum BattleMove : int { BATTLE_MOVE_NO_TARGET = 0, BATTLE_MOVE_BREAK_BACK = 1 };

/// The `fid` of a buff row.
enum BuffType : int {
    BUFF_TYPE_CONTROLLER = 1,
    BUFF_TYPE_FREEATTACK = 2,
    BUFF_TYPE_SHAREDAMAGE = 3,
    BUFF_TYPE_CLOAKING = 4,
};

/// The `range` of a skill row.
enum SkillRange : int {
    SKILL_RANGE_NIL = 0,
    SKILL_RANGE_CIRCLE = 1,
    SKILL_RANGE_RECTANGLE = 2,
    SKILL_RANGE_SECTOR = 3,
    SKILL_RANGE_RECT_CIRCLE = 4,
    SKILL_RANGE_ALL = 5,
};

/// In grid cells.
constexpr int SKILL_RANGE_RECTANGLE_VALUE = 3;
constexpr int SKILL_XP_ID = 50;
constexpr double SKILL_XP_ATTACK_INTERVAL = 1;
constexpr double PET_SKILL_FLY_SPEED = 900;

/// What a name plate is built for.
enum TitleType {
    OBJ_TYPE_HERO = 1,
    OBJ_TYPE_MONSTER,
    OBJ_TYPE_NPC,
    OBJ_TYPE_PET,
    OBJ_TYPE_TOUCHMONSTER,
    OBJ_TYPE_COLLECT_BUFF,
    OBJ_TYPE_DROP,
    OBJ_TYPE_BEAUTY,
};

// Motion.
constexpr MoveType ROLE_MOVE_TYPE_NORMAL = MoveType::Move;
constexpr MoveType ROLE_MOVE_TYPE_JUMP = MoveType::Jump;
constexpr MoveType ROLE_MOVE_TYPE_DOUBLE_JUMP = MoveType::DoubleJump;
constexpr int ROLE_FLY_STATE_NORMAL = 0;
/// Walked between two step reports, and between two path reports.
constexpr double ROLE_SYN_POSITION_MAX_DISTANCE = 80;
constexpr double ROLE_SYN_MAX_DISTANCE = 600;
constexpr double ROLE_FAST_MOVE_SPEED = 1200;
constexpr double ROLE_FAST_MOVE_NORMAL_CD = 5;
/// The reach and the shortest distance of a rush, in grid cells.
constexpr int ROLE_FAST_MOVE_LENGTH = 12;
constexpr int FAST_MOVE_MIN_DIS = 5;
/// How far from a target's body a walk to strike it ends: the player's own body, so that he stands before it.
constexpr double FAST_MOVE_EXT_DIS = ObjectConsts::PlayerVolume * GRID_LENGTH;
constexpr double ROLE_FAST_MOVE_HORSE_PLAY_TIME = 0.3;
constexpr double BEAK_BACK_SPEED = 600;
constexpr double BEAK_FLY_SPEED = 700;
/// A nearer point is walked to.
constexpr double ROLE_MAP_FLY_DISTANCE = 800;
constexpr double CLICK_MAP_CANCEL_HOOK_TIME = 2;

constexpr Directions DIRECTION_NIL = Directions::None;
constexpr Directions DIRECTION_UP = Directions::Up;
constexpr Directions DIRECTION_RIGHT_UP = Directions::RightUp;
constexpr Directions DIRECTION_RIGHT = Directions::Right;
constexpr Directions DIRECTION_RIGHT_DOWN = Directions::RightDown;
constexpr Directions DIRECTION_DOWN = Directions::Down;
constexpr Directions DIRECTION_LEFT_DOWN = Directions::LeftDown;
constexpr Directions DIRECTION_LEFT = Directions::Left;
constexpr Directions DIRECTION_LEFT_UP = Directions::LeftUp;

// Models.
constexpr int ROLE_ANIMATION_RES_DIR_AMOUNT = 5;
constexpr Actions MODEL_RES_ACTION_ATT5 = Actions::Atk5;
constexpr Actions MODEL_RES_ACTION_JUMP2 = Actions::Jump2;
constexpr Actions MODEL_RES_ACTION_JUMP3 = Actions::Jump3;
/// By the action's name in a `frame` row.
inline constexpr auto MODEL_RES_ACTION_NAME = constMap<std::string_view, Actions>({
    {"stand", Actions::Stand},
    {"move", Actions::Move},
    {"stand_2", Actions::Stand2},
    {"move_2", Actions::Move2},
    {"ride_stand", Actions::RideStand},
    {"ride_move", Actions::RideMove},
    {"jump_1", Actions::Jump1},
    {"jump_2", Actions::Jump2},
    {"jump_3", Actions::Jump3},
    {"hurt", Actions::Hurt},
    {"dead", Actions::Die},
    {"attack_1", Actions::Atk1},
    {"attack_2", Actions::Atk2},
    {"attack_3", Actions::Atk3},
    {"attack_4", Actions::Atk4},
    {"attack_5", Actions::Atk5},
    {"free_attack_1", Actions::FreeAttack1},
    {"skill_start_1", Actions::SkillStart1},
    {"skill_start_2", Actions::SkillStart2},
    {"stand_attack_1", Actions::StandAtt1},
    {"stand_attack_2", Actions::StandAtt2},
    {"stand_attack_3", Actions::StandAtt3},
    {"stand_attack_4", Actions::StandAtt4},
    {"stand_attack_5", Actions::StandAtt5},
});

// Display.
constexpr int ROLE_TRANSLUCENCE_VALUE = 140;
constexpr int DEFAULT_MODEL_BOUNDINGBOX_WIDTH = 70;
constexpr int DEFAULT_MODEL_BOUNDINGBOX_HEIGHT = 125;
constexpr int DEFAULT_COLLECTTHINGS_BOUNDINGBOX_WIDTH = 80;
constexpr int DEFAULT_COLLECTTHINGS_BOUNDINGBOX_HEIGHT = 80;
constexpr double KNIFE_LIGHT_SCALE = 1;
/// How much further up than the screen the scene is watched.
constexpr double MAP_CAMER_OFFSETY = 60;
constexpr double TIME_PER_SHAKE = 0.04;
constexpr int MaxLinkNum = 8;
constexpr double DROP_GOLD_OFFSET_Y = 10;
/// Where the main player's first flight into the village begins: the head of its curve, which falls from there to
/// its lowest point at x 637.5. A start past that point would rise and end at once.
constexpr engine::Vec2 MAP_CHANGE_EFFECT_FLY_IN_CREATE_POS{0, 4608};

constexpr auto HP_BAR_IMG_GREED = "scene_hp_green.png";
constexpr auto HP_BAR_IMG_RED = "scene_hp_red.png";
constexpr auto HP_BAR_IMG_BLUE = "scene_hp_blue.png";
constexpr auto HP_BAR_IMG_YELLOW = "scene_hp_yellow.png";
constexpr auto HP_BAR_IMG_BG = "scene_hp_bg.png";

/// Above this a player's name is red.
constexpr int HERO_RED_NAME_EVIL = 100;
constexpr int CAMP_NIL = 0;
/// What a monster row's `is_shadow`, `is_name` and `is_hp` hold to show them.
constexpr int SHOW_SHADOW = 1;
constexpr int SHOW_NAME = 1;
constexpr int SHOW_HP = 1;

constexpr auto HERO_NAME_COLOR = engine::Color::rgb(243, 234, 210);
constexpr auto HERO_NAME_PINK_COLOR = engine::Color::rgb(255, 150, 200);
constexpr auto HERO_NAME_RED_COLOR = engine::Color::rgb(255, 70, 60);
constexpr auto HERO_GUILD_COLOR = engine::Color::rgb(130, 220, 255);
constexpr auto PLAYER_NAME_COLOR = engine::Color::rgb(150, 255, 140);
constexpr auto MONSTER_NAME_COLOR = engine::Color::rgb(255, 200, 160);
constexpr auto NPC_NAME_COLOR = engine::Color::rgb(255, 224, 110);
constexpr auto NPC_CHAT_COLOR = engine::Color::rgb(243, 234, 210);
/// The own camp, and the others.
constexpr auto CAMP_COLOR1 = engine::Color::rgb(100, 190, 255);
constexpr auto CAMP_COLOR2 = engine::Color::rgb(255, 110, 90);

constexpr int HERO_NAME_FONT_SIZE = 20;
constexpr int HERO_GUILD_FONT_SIZE = 18;
constexpr int PET_NAME_FONT_SIZE = 16;
constexpr int NPC_CHAT_FONT_SIZE = 18;
constexpr int NPC_CHAT_SINGLE_TEXT_COUNT = 10;

// Where the plates of players and pets begin above the feet, and the gaps below the lines of a plate.
constexpr int HERO_HP_OFFSET_Y = 128;
constexpr int HERO_NAME_OFFSET_Y = 2;
constexpr int HERO_GUILD_OFFSET_Y = 0;
constexpr int HERO_TITLE_OFFSET_Y = 2;
constexpr int PET_NAME_OFFSET_Y = 104;
constexpr int MONSTER_NAME_OFFSET_Y = 2;
constexpr int BEAUTY_NAME_OFFSET_Y = 2;

// Effects, and the stretch walked between two of them.
constexpr int ROLE_JUMP2_EFFECT_ID = 60405;
constexpr int SPRAY_EFFECT_ID = 60402;
constexpr double SPRAY_EFFECT_LEN = 60;
constexpr int SHOAL_MOVE_EFFECT_ID = 60403;
constexpr int SHOAL_FAST_EFFECT_ID = 60404;
constexpr double SHOAL_EFFECT_LEN = 50;

}  // namespace BattleConsts
