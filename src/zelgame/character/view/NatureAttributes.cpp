/*
 * Turns the main player's values into lines of name and text, one function for each group. The
 * functions keep no state and read MainPlayData on each call, so a caller has to ask again after
 * the values change. The helpers plain and percent decide how a number is written.
 */
#include "zelgame/character/view/NatureAttributes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"

namespace NatureAttributes {
namespace {

using namespace AttributeConsts;

AttributeLine plain(int attribute, std::int64_t value) {
    return {getAttrDes(attribute), std::to_string(value)};
}

// addedPercent is passed on to the formatting and is 0 unless given. Critical damage passes
// CRIT_RATIO, so its text includes that base ratio.
AttributeLine percent(int attribute, std::int64_t value, int addedPercent = 0) {
    return {getAttrDes(attribute), AttributeLines::getAttrStr(value, addedPercent)};
}

// Raises the value to the power 0.7, so the percentage grows more slowly than the attribute: 100
// gives 25.12%. Negative values are taken as 0, because a negative base with a fractional exponent
// yields no number.
std::string godPercent(std::int64_t value) {
    constexpr double EXPONENT = 0.7;
    return fmt::format("{:.2f}%", std::pow(std::max(static_cast<double>(value), 0.0), EXPONENT));
}

}  // namespace

std::vector<AttributeLine> fightLevel() {
    return {plain(UPDATE_FIGHT_LEVEL, MainPlayData::get().fightLevel)};
}

std::vector<AttributeLine> god() {
    const MainPlayData& player = MainPlayData::get();
    return {plain(GOD_SUPPRESS, player.getHolyAtk()), plain(GOD_DEFENSE, player.getHolyDef())};
}

// These names are written out here, while most other groups take theirs from getAttrDes.
std::vector<AttributeLine> shield() {
    const MainPlayData& player = MainPlayData::get();
    return {{"护盾", std::to_string(player.shield_max)},
            {"护盾减伤", numberText(player.getShieldDefendPercent()) + "%"},
            {"护盾恢复", std::to_string(player.getShieldRecoveryRate())}};
}

std::vector<AttributeLine> base() {
    const MainPlayData& player = MainPlayData::get();
    return {plain(UPDATE_ATTACK, player.attack), plain(UPDATE_DEFENSE, player.defense),
            plain(UPDATE_MAX_HP, player.max_hp)};
}

std::vector<AttributeLine> special() {
    const MainPlayData& player = MainPlayData::get();
    std::vector<AttributeLine> lines{
        plain(UPDATE_HIT, player.hit),
        plain(UPDATE_EVADE, player.evade),
        plain(UPDATE_CRITICAL, player.critic),
        plain(UPDATE_TENACITY, player.tenaci),
        percent(UPDATE_CRITICAL_DAMAGE, player.criticalDamage, CharacterDefine::CRIT_RATIO),
        percent(UPDATE_CRITICAL_REDUCE, player.critReduceDamage),
        percent(UPDATE_DEEPEN_DAMAGE, player.deepenDamage),
        percent(UPDATE_REDUCE_DAMAGE, player.reduceDamage),
    };
    // Below this level the list has 8 lines, from it on 11. The pet page uses the same limit for
    // its own extra attributes.
    if (player.level >= ADVANCED_LEVEL) {
        lines.push_back(plain(HOLY_ATTACK, player.sacred_attack));
        // Block takes its name from the language texts and not from getAttrDes, so it is built
        // without plain.
        lines.push_back({lang(text::AttrBlock), std::to_string(player.resist_advance)});
        lines.push_back(plain(SKILL_HIT, player.skill_hit));
    }
    return lines;
}

// Attack and defence stand in pairs, in the element order that the pet page follows too.
std::vector<AttributeLine> elements() {
    const MainPlayData& player = MainPlayData::get();
    return {plain(ICE_ACK, player.iceAtk),         plain(ICE_DEF, player.iceDef),
            plain(FIRE_ACK, player.fireAtk),       plain(FIRE_DEF, player.fireDef),
            plain(THUNDER_ACK, player.thunderAtk), plain(THUNDER_DEF, player.thunderDef),
            plain(POISON_ACK, player.poisonAtk),   plain(POISON_DEF, player.poisonDef)};
}

// Gives each of the two values twice, raw and as its percentage from godPercent.
std::string godHelp() {
    const std::int64_t attack = MainPlayData::get().getHolyAtk();
    const std::int64_t defence = MainPlayData::get().getHolyDef();
    return lang(text::GodAttributeHelp, attack, godPercent(attack), defence, godPercent(defence));
}

}  // namespace NatureAttributes
