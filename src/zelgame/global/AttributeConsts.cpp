/*
 * Holds the table of how attributes are displayed and answers questions about an id from it.
 * Names, the special flag and the listing order are all read through Attr, while the percent
 * format has an id list of its own. Both tables are constants, so no call changes what a later one
 * finds. Before ids are compared with isListedBefore they must have passed isListed, since the
 * comparison reads both rows unchecked.
 */
#include "zelgame/global/AttributeConsts.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "texts/attributes.h"
#include "texts/common.h"

namespace AttributeConsts {

namespace {

// In the table a colour goes together with a fateType: purple with 3, orange with 4, red with 5.
// Change both when a row moves to another quality.
constexpr auto PURPLE_TEXT = "#d36aff";
constexpr auto RED_TEXT = "#fc1b1b";
constexpr auto ORANGE_TEXT = "#ff7e00";

// Rows fill Display by position, so a field added in its middle shifts the values of most rows.
// What a row leaves out keeps its default: no colour, type 0, not special, order 0. The position
// of a row does not matter for lists, which go by `order`: TRUE_DAMAGE_ADD has 16 and comes before
// UPDATE_DEEPEN_DAMAGE with 17, though its row is further down.
constexpr Display DISPLAYS[] = {
    {UPDATE_HP, text::AttrHp, "", 1, false, 0},
    {UPDATE_ATTACK, text::AttrAttack, PURPLE_TEXT, 3, false, 1},
    {UPDATE_DEFENSE, text::AttrDefense, PURPLE_TEXT, 3, false, 2},
    {UPDATE_HIT, text::AttrHit, PURPLE_TEXT, 3, false, 3},
    {UPDATE_EVADE, text::AttrEvade, PURPLE_TEXT, 3, false, 4},
    {UPDATE_MAX_HP, text::AttrMaxHp, PURPLE_TEXT, 3, false, 5},
    {UPDATE_CRITICAL, text::AttrCritical, PURPLE_TEXT, 3, false, 6},
    {UPDATE_TENACITY, text::AttrTenacity, PURPLE_TEXT, 3, false, 7},
    {UPDATE_DEEPEN_DAMAGE, text::AttrDeepenDamage, RED_TEXT, 5, true, 17},
    {UPDATE_REDUCE_DAMAGE, text::AttrReduceDamage, RED_TEXT, 5, true, 18},
    {UPDATE_CRITICAL_DAMAGE, text::AttrCriticalDamage, RED_TEXT, 5, true, 19},
    {UPDATE_ABSOLUTE_DAMAGE, text::AttrAbsoluteDamage, RED_TEXT, 5, true, 0},
    {UPDATE_CRITICAL_REDUCE, text::AttrCriticalReduce, RED_TEXT, 5, true, 20},
    {DAMAGE_ADD, text::AttrDamageAdd, RED_TEXT, 5, false, 0},
    {DAMAGE_ADD_BOSS, text::AttrDamageAddBoss, RED_TEXT, 5, false, 0},
    {DAMAGE_ADD_PLAYER, text::AttrDamageAddPlayer, RED_TEXT, 5, false, 0},
    {DAMAGE_RESIST, text::AttrDamageResist, RED_TEXT, 5, false, 0},
    {TRUE_DAMAGE_ADD, text::AttrTrueDamage, RED_TEXT, 5, true, 16},
    {CTRL_DAMAGE_DEEPEN, text::AttrControlDeepen, RED_TEXT, 5, false, 0},
    {CTRL_DAMAGE_REDUCE, text::AttrControlReduce, RED_TEXT, 5, false, 0},
    {UPDATE_FIGHT_LEVEL, text::AttrFightLevel, RED_TEXT, 5, false, 0},
    {PVP_DAMAGE_REDUCE, text::AttrPvpReduce, RED_TEXT, 5, false, 0},
    {UPDATE_ATTACK_PLUS, text::AttrAttackPlus, RED_TEXT, 5, false, 0},
    {DAMAGE_DEFENSE, text::AttrDefensePlus, RED_TEXT, 5, false, 0},
    {UPDATE_HP_PLUS, text::AttrHpPlus, RED_TEXT, 5, false, 0},
    {GOD_SUPPRESS, text::AttrGodSuppress, RED_TEXT, 5, false, 0},
    {GOD_DEFENSE, text::AttrGodDefense, RED_TEXT, 5, false, 0},
    {UPDATE_MOVE_SPEED_RATE, text::AttrMoveSpeedRate, RED_TEXT, 5, false, 0},
    {UPDATE_BEHAVIOR, text::AttrBehavior, RED_TEXT, 5, false, 0},
    {PLAYER_DRUG_BAG_VAL, text::AttrPlayerDrugBag, RED_TEXT, 5, false, 0},
    {PET_DRUG_BAG_VAL, text::AttrPetDrugBag, RED_TEXT, 5, false, 0},
    {ATTACK_RATE, text::AttrAttack, "", 2, true, 0},
    {DEFENSE_RATE, text::AttrDefense, "", 2, true, 0},
    {HP_MAX_RATE, text::AttrMaxHp, "", 2, true, 0},
    {FIRE_ACK, text::AttrFireAttack, ORANGE_TEXT, 4, true, 8},
    {FIRE_DEF, text::AttrFireDefense, ORANGE_TEXT, 4, true, 9},
    {ICE_ACK, text::AttrIceAttack, ORANGE_TEXT, 4, true, 10},
    {ICE_DEF, text::AttrIceDefense, ORANGE_TEXT, 4, true, 11},
    {POISON_ACK, text::AttrPoisonAttack, ORANGE_TEXT, 4, true, 12},
    {POISON_DEF, text::AttrPoisonDefense, ORANGE_TEXT, 4, true, 13},
    {THUNDER_ACK, text::AttrThunderAttack, ORANGE_TEXT, 4, true, 14},
    {THUNDER_DEF, text::AttrThunderDefense, ORANGE_TEXT, 4, true, 15},
    {PET_APTITUDE, text::AttrPetAptitude, ORANGE_TEXT, 4, false, 0},
    {ADD_PET_ALL_ATTR, text::AttrPetAll},
    {DAMAGE_APPORTIONMENT, text::AttrDamageShare},
    {EVADE_RATE, text::AttrEvade},
    {CRIT_RATE, text::AttrCritical},
    {TENACITY_RATE, text::AttrTenacity},
    {HIT_RATE, text::AttrHit},
    {.id = HOLY_ATTACK, .literalName = "神圣攻击"},
    {PLAYER_SHIELD, text::AttrShield, "", 0, true, 21},
    {.id = PLAYER_SHIELD_RATE, .isSpecial = true, .literalName = "护盾百分比"},
    {SKILL_HIT, text::AttrSkillHit, "", 0, false, 0},
    {SKILL_BASE_PERHIT, text::AttrSkillHitRate, "", 0, true, 0},
    {BLOCK_PROMT, text::AttrBlock, "", 0, false, 0},
    {BLOCK_OFFSET, text::AttrBlockOffset, "", 0, false, 0},
    {BLOCK_ADD, text::AttrBlockAdd, "", 0, false, 0},
    {BLOCK_REDUCE, text::AttrBlockReduce, "", 0, false, 0},
    {BLOCK_BASE_PER, text::AttrBlockRate, "", 0, true, 0},
    {BLOCK_OFFSET_PERHIT, text::AttrBlockOffsetRate, "", 0, false, 0},
};

// Some of these ids have no name.
constexpr int PERCENT_IDS[] = {208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 222, 223, 234,
                               251, 252, 400, 401, 405, 406, 407, 408, 409, 410, 411, 412, 422, 438, 442};

}  // namespace

std::string Display::name() const {
    // The text is looked up on every call, as the constant table can hold no more than its id.
    return nameId == 0 ? std::string(literalName) : lang(nameId);
}

Ptr<const Display> Attr(int id) {
    const auto* found = std::ranges::find(DISPLAYS, id, &Display::id);
    // The result points into the table, so it stays valid and nobody has to free it.
    return found == std::end(DISPLAYS) ? nullptr : found;
}

bool PercentShowAttr(int id) {
    // The binary search needs PERCENT_IDS in ascending order; an id put in the wrong place may not
    // be found. The list does not depend on DISPLAYS: 214 is a percentage although it has no row
    // there.
    return std::ranges::binary_search(PERCENT_IDS, id);
}

std::string getAttrDes(int id) {
    const auto display = Attr(id);
    return display ? display->name() : std::string();
}

bool isSpecialAttr(int id) {
    const auto display = Attr(id);
    // False for an unlisted id too, so it does not prove a base attribute.
    return display && display->isSpecial;
}

bool isListed(int id) {
    // Warns on every call with an unknown id, not just on the first.
    if (!Attr(id)) log_warn("unknown attribute {}", id);
    return static_cast<bool>(Attr(id));
}

bool isListedBefore(int id, int otherId) {
    // Equal orders are decided by the smaller id, which keeps the sequence the same from one sort
    // to the next: 213 comes before 217, both with order 0. An id is not before itself, as a sort
    // predicate requires.
    return std::pair(Attr(id)->order, id) < std::pair(Attr(otherId)->order, otherId);
}

std::string getAttrValueText(int id, std::int64_t value) {
    // Dividing as a double keeps the fraction: 1250 becomes 12.5, where whole numbers would give
    // 12. UPDATE_ATTACK and ATTACK_RATE share a name, so this format is what tells them apart:
    // 1250 reads "1250" for the first and "12.5%" for the second.
    return PercentShowAttr(id) ? numberText(static_cast<double>(value) / 100) + "%" : std::to_string(value);
}

}  // namespace AttributeConsts
