// The attribute ids that the server and the client share, and how windows show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Ptr.h"

namespace AttributeConsts {

// Actor state and player values.
constexpr int UPDATE_HP = 1;  // current HP
constexpr int UPDATE_IS_MOVE = 2;
constexpr int UPDATE_IS_ATTACK = 3;
constexpr int UPDATE_IS_ATTACKED = 4;
constexpr int UPDATE_IS_JUMP = 5;
constexpr int UPDATE_RIDE_STATE = 6;
constexpr int UPDATE_HIDE_RIDE = 7;
constexpr int UPDATE_PK_MODE = 8;
constexpr int UPDATE_EVIL = 9;  // PK evil value
constexpr int UPDATE_ANGER = 10;
constexpr int UPDATE_LEVEL = 11;
constexpr int UPDATE_TEAM_ID = 12;
constexpr int UPDATE_TITLE = 13;   // worn title id
constexpr int UPDATE_FIGHT = 14;   // fight power
constexpr int UPDATE_AVATER = 15;  // head icon id
constexpr int UPDATE_PLAYER_NAME = 16;
constexpr int UPDATE_GUILID_ID = 17;  // guild id
constexpr int UPDATE_GUILD_NAME = 18;
constexpr int UPDATE_PLATFORM_VIP = 19;
constexpr int UPDATE_VIP = 20;
constexpr int UPDATE_SEX = 21;
constexpr int UPDATE_RIDE_FIGURE = 22;  // mount appearance
constexpr int UPDATE_FIGURE = 23;       // transformation figure
constexpr int UPDATE_FLASH = 24;        // jump charges
constexpr int UPDATE_BATTLE_PINK = 25;  // red-name time
constexpr int UPDATE_BATTLE_STATE = 26;
constexpr int UPDATE_ATTRIB_CAMP = 27;  // camp
constexpr int UPDATE_WING_FIGURE = 28;
constexpr int UPDATE_HONEY = 29;
constexpr int UPDATE_CHARM = 30;
constexpr int UPDATE_PET_NAME = 31;
constexpr int UPDATE_SHIELD = 32;
constexpr int UPDATE_MAX_SHIELD = 33;
constexpr int UPDATE_FLYUP_TIMES = 34;
constexpr int UPDATE_FLYUP_LEVEL = 35;
constexpr int UPDATE_FLYUP_LEVEL_EXP = 36;
constexpr int UPDATE_FLYUP_LEVEL_MAX_EXP = 37;

// Currencies, figures and account values.
constexpr int UPDATE_PAY_TODAY = 50;
constexpr int UPDATE_PAY_TOTAL = 51;
constexpr int UPDATE_GOLD = 52;  // premium currency
constexpr int UPDATE_BIND_GOLD = 53;
constexpr int UPDATE_NEIBU_GOLD = 54;
constexpr int UPDATE_GUILD_DONATE = 55;  // guild contribution
constexpr int UPDATE_TODAYGUILD_DONATE = 56;
constexpr int UPDATE_DRESS_TYPE = 57;
constexpr int UPDATE_DRESS = 58;  // outfit
constexpr int UPDATE_RIDE_STEP = 59;
constexpr int UPDATE_ARMS_FIGURE = 60;  // weapon appearance
constexpr int UPDATE_COPPER = 61;
constexpr int UPDATE_GUILD_POSITION = 62;
constexpr int UPDATE_FAME = 63;
constexpr int UPDATE_HONOR = 64;
constexpr int UPDATE_NIMBUS = 65;  // pet skill experience
constexpr int UPDATE_TEAM_LEADER = 67;
constexpr int UPDATE_DAYPAY = 68;  // today's recharge
constexpr int UPDATE_ESSENCE = 69;
constexpr int UPDATE_COLLECTED_LIST = 70;  // players that have gathered an object
constexpr int UPDATE_CONVOY_PET = 71;
constexpr int UPDATE_CONVOY_ROB_TAG = 72;
constexpr int RIDE_FIGHT = 73;
constexpr int WINGS_FIGHT = 74;
constexpr int EQUIP_SKILL_EXP = 75;  // pet skill equipment experience
constexpr int PET_SKILL_CHIP = 76;
constexpr int FAME_TITLE_ID = 77;  // suffix title
constexpr int FESTIVAL_SHOP_SCORE = 79;
constexpr int UPDATE_TANK = 80;
constexpr int PEAK_COMPETITION_FRAME = 81;
constexpr int LANTERN_FESTIVAL_SCORE = 82;
constexpr int FEATS = 83;
constexpr int TARGET_AWAKEN_LV = 84;  // ten times the awaken target
constexpr int SOUL = 85;
constexpr int QingYuanCard = 86;
constexpr int LianXiangJade = 87;
constexpr int FORCE_FEATS = 88;
constexpr int XIAN_LING = 89;
constexpr int SHIELD_REDUCE_SCALE = 90;  // hundredths

// Pet values.
constexpr int PET_LEVEL = 100;
constexpr int PET_EXP = 101;
constexpr int PET_STAR = 102;
constexpr int PET_STATE = 103;
constexpr int PET_COMBINE_POS = 104;
constexpr int PET_FIGHT = 105;
constexpr int PET_INTIMACY = 106;
constexpr int PET_MODEL = 107;
constexpr int PET_ADDFIGHT = 108;
constexpr int PET_SKILLFIGHT = 116;
constexpr int PET_TURNFIGHT = 118;
constexpr int PET_REINCARNATION_COUNT = 119;
constexpr int PET_REINCARNATION_EXP = 120;
constexpr int PET_DAN_TO_PLAYER_FIGHT = 121;
constexpr int PET_DAN_TO_BATTLE_FIGHT = 122;
constexpr int PET_DAN_TO_PET_FIGHT = 123;
constexpr int PET_AWAKEN_LV = 125;
constexpr int PET_GOD_STEP = 126;
constexpr int PET_BASE_HP = 127;
constexpr int PET_BASE_ATTACK = 128;
constexpr int PET_BASE_DEFSENCE = 129;

// Combat attributes.
constexpr int UPDATE_ATTACK = 201;
constexpr int UPDATE_DEFENSE = 202;
constexpr int UPDATE_HIT = 203;
constexpr int UPDATE_EVADE = 204;
constexpr int UPDATE_MAX_HP = 205;
constexpr int UPDATE_CRITICAL = 206;
constexpr int UPDATE_TENACITY = 207;
constexpr int UPDATE_DEEPEN_DAMAGE = 208;
constexpr int UPDATE_REDUCE_DAMAGE = 209;
constexpr int UPDATE_CRITICAL_DAMAGE = 210;
constexpr int UPDATE_ABSOLUTE_DAMAGE = 211;
constexpr int UPDATE_CRITICAL_REDUCE = 212;
constexpr int DAMAGE_ADD = 213;
constexpr int DAMAGE_ADD_BOSS = 217;
constexpr int DAMAGE_ADD_PLAYER = 218;
constexpr int DAMAGE_RESIST = 220;
constexpr int TRUE_DAMAGE_ADD = 221;
constexpr int CTRL_DAMAGE_DEEPEN = 230;
constexpr int CTRL_DAMAGE_REDUCE = 231;
constexpr int UPDATE_FIGHT_LEVEL = 232;  // battle level
constexpr int PVP_DAMAGE_REDUCE = 233;
constexpr int DAMAGE_APPORTIONMENT = 234;
constexpr int HOLY_ATTACK = 249;
constexpr int UPDATE_ATTACK_PLUS = 250;
constexpr int DAMAGE_DEFENSE = 251;
constexpr int UPDATE_HP_PLUS = 252;
constexpr int GOD_SUPPRESS = 253;
constexpr int GOD_DEFENSE = 254;
constexpr int SKILL_HIT = 260;
constexpr int SKILL_BASE_PERHIT = 261;
constexpr int BLOCK_PROMT = 262;
constexpr int BLOCK_OFFSET = 263;
constexpr int BLOCK_ADD = 264;
constexpr int BLOCK_REDUCE = 265;
constexpr int BLOCK_BASE_PER = 266;

// Movement and behaviour.
constexpr int UPDATE_MOVE_SPEED = 301;
constexpr int UPDATE_MOVE_SPEED_RATE = 302;
constexpr int UPDATE_BEHAVIOR = 303;
constexpr int UPDATE_TAUNT = 304;

// Drug bags, attribute levels and rates, elements and shields.
constexpr int PLAYER_DRUG_BAG_VAL = 400;
constexpr int PET_DRUG_BAG_VAL = 401;
constexpr int ATTACK_LV = 402;
constexpr int DEFENSE_LV = 403;
constexpr int HP_MAX_LV = 404;
constexpr int ATTACK_RATE = 405;
constexpr int DEFENSE_RATE = 406;
constexpr int HP_MAX_RATE = 407;
constexpr int HIT_RATE = 408;
constexpr int EVADE_RATE = 409;
constexpr int CRIT_RATE = 410;
constexpr int TENACITY_RATE = 411;
constexpr int FIX_ATTR_VAL = 412;
constexpr int FIRE_ACK = 413;
constexpr int FIRE_DEF = 414;
constexpr int ICE_ACK = 415;
constexpr int ICE_DEF = 416;
constexpr int POISON_ACK = 417;
constexpr int POISON_DEF = 418;
constexpr int THUNDER_ACK = 419;
constexpr int THUNDER_DEF = 420;
constexpr int FIGHT_PET_ATTR_RATE = 421;
constexpr int PET_APTITUDE = 422;
constexpr int FIGHT_PET_ATTR_RATE_2 = 436;
constexpr int ADD_PET_ALL_ATTR = 438;
constexpr int PLAYER_SHIELD = 441;
constexpr int PLAYER_SHIELD_RATE = 442;
constexpr int SHIELD_DEFEND_RATE = 443;
constexpr int SHIELD_RECOVERY_FIX = 444;
constexpr int SHIELD_RECOVERY_RATE = 445;
constexpr int BLOCK_OFFSET_PERHIT = 448;
constexpr int SHIELD_RECOVERY_REDUCE_RATE = 449;

// Values inside a buff's attribute list.
constexpr int UPDATE_BUFF_VALUE_ADD = 1000;  // the buff's level; a buff without it has level 1
constexpr int UPDATE_BUFF_HP_LOST = 1001;
constexpr int UPDATE_BUFF_FIRST_HP_LOST = 1002;
constexpr int UPDATE_BUFF_MAX_HUDUN = 1003;
constexpr int UPDATE_BUFF_ONCE_HUDUN = 1004;
constexpr int UPDATE_BUFF_REMAINDER_HUDUN = 1005;  // shield values of a buff
constexpr int UPDATE_BUFF_NO_MOVE = 1006;
constexpr int UPDATE_BUFF_NO_ATTACK = 1007;
constexpr int UPDATE_BUFF_NO_HITED = 1008;
constexpr int UPDATE_BUFF_NO_JUMP = 1009;

// Experience.
constexpr int UPDATE_EXP = 3100;
constexpr int UPDATE_MAX_EXP = 3200;

/// How an attribute is listed.
struct Display {
    int id = 0;
    /// A text id; 0 where `literalName` stands instead.
    int nameId = 0;
    /// "#rrggbb"; empty for the default colour.
    std::string_view fateColor{};
    /// The quality whose colour the forging windows use.
    int fateType = 0;
    /// Listed among the special attributes, not the base ones.
    bool isSpecial = false;
    /// Ascending in attribute lists; 0 for no place.
    int order = 0;
    std::string_view literalName{};

    std::string name() const;
};

/// Empty for an attribute that windows do not list.
Ptr<const Display> Attr(int id);
/// Whether the attribute's values are hundredths of a percent.
bool PercentShowAttr(int id);

/// The attribute's name; empty when it has none.
std::string getAttrDes(int id);
bool isSpecialAttr(int id);
/// Whether lists can show it; one that they cannot is logged.
bool isListed(int id);
/// The display order of two listed attributes.
bool isListedBefore(int id, int otherId);
/// A value as windows show it: "12.5%" or "1250".
std::string getAttrValueText(int id, std::int64_t value);

}  // namespace AttributeConsts
