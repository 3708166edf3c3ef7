// The goddess's skills, paid with the fight's god power: the strike on every monster, her invincibility and her rise
// by a level.

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/defendGoddess/GoddessDefence.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "schema/goddess_fight.h"

namespace dev {
namespace {

constexpr int STRIKE = 101;
constexpr int INVINCIBLE = 102;
constexpr int LEVEL_UP = 103;
/// The strike takes this share of each monster's full life.
constexpr double STRIKE_SHARE = 0.6;
// The client's texts for refusals.
constexpr int NO_POWER = 6219;
constexpr int TOP_LEVEL = 6220;
constexpr int COOLING = 51;

// Whole division drops the rest: 1999 milliseconds count as 1 second.
std::int64_t toSeconds(std::int64_t milliseconds) {
    return milliseconds / 1000;
}

// Finds the row by skill and level together. The pointer leads into the loaded table, and is null
// when no row matches.
Ptr<const GoddessSkillRow> skillRow(int skill, int level) {
    for (const GoddessSkillRow& row : conf(table::goddess_skill_config).rows()) {
        if (row.skill == skill && row.level == level) return &row;
    }
    return nullptr;
}

}  // namespace

// Each check comes before the power is taken, so a refused request costs nothing and starts no
// cooldown.
void GoddessDefence::onSkill(Session& session, const CS_GODDNESS_USE_SKILL& request) {
    const auto fight = fightOf(session);
    if (!fight || fight->state != Fighting) return;
    const bool isLevelUp = request.skill_id == LEVEL_UP;
    // The price of a rise depends on the goddess's present level, while the other skills have
    // their row at level 1.
    const auto row = skillRow(request.skill_id, isLevelUp ? fight->level : 1);
    if (!row) return;
    if (isLevelUp && fight->level >= TopLevel) return session.refuse(CS_GODDNESS_USE_SKILL::ID, TOP_LEVEL);
    if (fight->power < row->power) return session.refuse(CS_GODDNESS_USE_SKILL::ID, NO_POWER);
    const std::int64_t now = _server.wholeNow();
    const auto used = std::ranges::find(fight->cooldowns, request.skill_id, &GoddessSkillCd::index);
    // Uses are stored in seconds but the table holds milliseconds. A skill used at 1000 with a
    // time of 30000 is refused up to 1029 and allowed from 1030.
    if (row->time > 0 && used != fight->cooldowns.end() && now < used->time + toSeconds(row->time))
        return session.refuse(CS_GODDNESS_USE_SKILL::ID, COOLING);
    fight->power -= row->power;
    if (request.skill_id == STRIKE) strikeAll(*fight, session);
    if (request.skill_id == INVINCIBLE) fight->invincibleUntil = now + InvincibleSeconds;
    if (isLevelUp) ++fight->level;
    if (row->time > 0) {
        // Each skill keeps one entry, so a later use overwrites the time instead of adding a
        // second entry that the search above would not reach.
        if (used != fight->cooldowns.end()) {
            used->time = now;
        } else {
            fight->cooldowns.push_back({.index = request.skill_id, .time = now});
        }
        sendCooldowns(*fight);
    }
    session.send(SC_GODDNESS_USE_SKILL{.value = request.skill_id});
    sendTrace(*fight);
}

void GoddessDefence::strikeAll(Fight& fight, Session& caster) {
    World& world = _server.topic<World>();
    const auto source = world.actorOf(caster);
    if (!source) return;
    // The loop runs over a copy, so a change to the fight's list while the blows land cannot upset
    // it.
    const std::vector<Invader> invaders = fight.invaders;
    for (const Invader& invader : invaders) {
        const auto monster = world.find(invader.id);
        if (!monster) continue;
        // The share is of full life, not of what is left, and the fraction is cut off: a monster
        // with 1001 full life takes 600.
        const auto damage = static_cast<std::int64_t>(static_cast<double>(monster->maxHp) * STRIKE_SHARE);
        _server.topic<Combat>().hurt(*monster, damage, *source);
    }
}

}  // namespace dev
