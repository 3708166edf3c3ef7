/*
 * Starts the moves, strikes and timed effects that make up an action, one class for each form.
 * AttackActionNode calls start once; the work then goes on in callbacks owned by the node, which
 * end the action either through finish or through a count set with expectPieces. That count has to
 * be set before the first piece is reported, since a missing fighter or area reports its piece at
 * once. Returning false leaves the ending to the hurt phase, so start gives up before it has set a
 * count.
 */
#include "zelgame/petFight/turnPlayer/actionNode/ActionForms.h"

#include <algorithm>
#include <array>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "schema/skill.h"
#include "zelgame/petFight/PetFightUtil.h"
#include "zelgame/petFight/model/vo/PFBaseVo.h"
#include "zelgame/petFight/turnPlayer/BattleStage.h"
#include "zelgame/petFight/turnPlayer/FighterMaps.h"
#include "zelgame/petFight/turnPlayer/actionNode/AttackActionNode.h"
#include "zelgame/petFight/turnPlayer/actionNode/FightAreaEffects.h"

namespace {

using PetFightConst::CampType;

constexpr double PAUSE_SECONDS = 0.5;
constexpr int SHAPE_CHANGE_EFFECT = 70216;
// Both waits run from the start of the action, so the new body shows for 2 - 1 = 1 second before
// the action ends.
constexpr double SHAPE_CHANGE_BODY_SECONDS = 1;
constexpr double SHAPE_CHANGE_END_SECONDS = 2;
/// The camp's middle slot, about which a whole-camp skill plays.
constexpr int MIDDLE_SLOT = 4;
constexpr engine::Vec2 WHOLE_CAMP_SHIFT{-15, -50};

// The offset is from the shifted middle slot, and startsAfter is in seconds from the start of the
// skill.
struct Burst {
    engine::Vec2 offset;
    float scale;
    double startsAfter;
};

/// The twelve effects of a whole-camp skill, about the camp's middle.
constexpr std::array<Burst, 12> WHOLE_CAMP_BURSTS{{{{0, 0}, 1.05F, 0.4},
                                                   {{-180, -150}, 1, 0},
                                                   {{20, 200}, 0.94F, 0.1},
                                                   {{185, 150}, 0.8F, 0.2},
                                                   {{-120, 80}, 0.76F, 0.25},
                                                   {{-80, 120}, 0.7F, 0.15},
                                                   {{140, 20}, 0.6F, 0.3},
                                                   {{-150, -70}, 0.6F, 0},
                                                   {{-50, -180}, 0.8F, 0.23},
                                                   {{20, -160}, 0.56F, 0.14},
                                                   {{150, -110}, 0.65F, 0.18},
                                                   {{200, -200}, 0.65F, 0.2}}};

/// A row of single effects steps along its group this often.
constexpr double ROW_STEP_SECONDS = 0.2;
constexpr float LTS_SHIFT = 30;
constexpr float LTS_SECOND_SHIFT = 50;
constexpr float ZLJ_AREA_SHIFT = 130;
constexpr float AREA_SHIFT = 150;
constexpr float AREA_LIFT = 60;

/// Right for the attack camp, left for the defend camp.
float towardsEnemies(CampType camp) {
    return camp == CampType::Attacker ? 1.0F : -1.0F;
}

Ptr<PetObject> fighterOf(AttackActionNode& node, int id) {
    return node.fighters().find(id, "entrant");
}

/// Every piece of the action that the area shows: it counts when it ends, or at once without an area.
void placePiece(AttackActionNode& node, int effectId, engine::Vec2 point, FightAreaEffects::Placing placing) {
    const auto area = node.stage().getFightArea();
    placing.onDone = {&node, [&node] { node.pieceDone(); }};
    placing.name = node.nextEffectName();
    // A null result means that no effect is there whose end could count the piece. Without
    // counting it here the action would keep waiting for it.
    if (!area || !FightAreaEffects::place(area, effectId, point, std::move(placing))) node.pieceDone();
}

// A row with audio_random at 0 or below stays silent.
void playFormationSound(AttackActionNode& node) {
    if (node.skill()->audio_random > 0) game().audio().playEffect(std::to_string(node.skill()->audio_random));
}

/// The actor strikes without its weapon's sound; that is one piece.
bool actorStrikes(AttackActionNode& node) {
    // On false nothing was counted, so a caller that expects the strike as a piece has to report
    // it itself.
    const auto actor = node.actor();
    if (!actor) return false;
    actor->doAttack({&node, [&node] { node.pieceDone(); }}, false);
    return true;
}

/// Each fighter walks in once, however often the list names it.
std::vector<BattleEntrance> distinctEntrants(const std::vector<BattleEntrance>& listed) {
    // Keeps the first entry of each actor_id in list order: ids 7, 9, 7 give 7, 9. The count of
    // pieces relies on this, as a repeated id would expect a second arrival.
    std::vector<BattleEntrance> entrants;
    for (const BattleEntrance& entrant : listed) {
        if (std::ranges::find(entrants, entrant.actor_id, &BattleEntrance::actor_id) == entrants.end())
            entrants.push_back(entrant);
    }
    return entrants;
}

}  // namespace

bool EntranceForm::start(AttackActionNode& node) {
    const auto entrants = distinctEntrants(node.getReport().entrance_member);
    // Emitted before the lookups below, because the listener is what makes the fighters that they
    // find.
    node.substitute.emit(entrants);
    node.expectPieces(static_cast<int>(entrants.size()));
    for (const BattleEntrance& entrant : entrants) {
        const auto fighter = fighterOf(node, entrant.actor_id);
        if (!fighter) {
            // An entrant without a fighter has no arrival to wait for, so its piece counts right
            // away.
            node.pieceDone();
            continue;
        }
        const CampType camp = fighter->getVo()->getCampType();
        const engine::Vec2 slot = PetFightUtil::getPos(entrant.entrance_pos, camp);
        // Starts the walk behind the slot, seen from the enemy: left of it for the attack camp,
        // right of it for the defend camp.
        fighter->getVo()->setPosition(slot - engine::Vec2(towardsEnemies(camp) * PetFightConst::InBattleDistance, 0));
        fighter->updatePos();
        const Weak<PetObject> walker = fighter.get();
        fighter->doMove(slot, {&node, [&node, walker, count = entrants.size()] {
                                   if (const Ptr<PetObject> arrived = walker) arrived->doIdle();
                                   // This arrival is not counted yet, hence the + 1: with three
                                   // entrants the last one sees 2 + 1 == 3. The signal has to go
                                   // out before pieceDone, which ends the action on the last
                                   // piece.
                                   if (static_cast<std::size_t>(node.pieces().doneCount() + 1) == count)
                                       node.substituteEnd.emit();
                                   node.pieceDone();
                               }});
    }
    return true;
}

bool ShapeChangeForm::start(AttackActionNode& node) {
    if (const auto actor = node.actor()) actor->playEffect(SHAPE_CHANGE_EFFECT);
    const int body = node.getReport().shape_change;
    // The actor is looked up again when the wait is over, so one that has gone by then is passed
    // over. The second wait ends the action either way.
    node.wait(SHAPE_CHANGE_BODY_SECONDS, [&node, body] {
        if (const auto actor = node.actor()) actor->getVo()->setDress(body);
    });
    node.wait(SHAPE_CHANGE_END_SECONDS, [&node] { node.finish(); });
    return true;
}

bool BuffsEndForm::start(AttackActionNode& node) {
    // Nothing here takes time, so the action ends while start is still running.
    node.removeTimedOutBuffs();
    node.finish();
    return true;
}

bool PauseForm::start(AttackActionNode& node) {
    // The wait ends the action by itself; returning true keeps the hurts' callback from ending it
    // as well.
    node.wait(PAUSE_SECONDS, [&node] { node.finish(); });
    return true;
}

bool WholeCampAttack::start(AttackActionNode& node) {
    playFormationSound(node);
    const auto target = node.firstTarget();
    if (!target) return false;
    // Twelve bursts and the actor's strike make 13 pieces. The strike is counted even without an
    // actor, or the 13th would not come.
    node.expectPieces(static_cast<int>(WHOLE_CAMP_BURSTS.size()) + 1);
    if (!actorStrikes(node)) node.pieceDone();
    // The camp comes from the first target, not from the actor.
    const engine::Vec2 centre = PetFightUtil::getPos(MIDDLE_SLOT, target->getVo()->getCampType()) + WHOLE_CAMP_SHIFT;
    const int effect = node.skillEffect();
    for (const Burst& burst : WHOLE_CAMP_BURSTS) {
        // Everything is captured by value, as the wait fires after start has returned. A piece
        // counts when its effect ends, not when it is placed.
        node.wait(burst.startsAfter, [&node, effect, burst, centre] {
            placePiece(node, effect, centre + burst.offset, {.scale = burst.scale});
        });
    }
    return true;
}

bool AreaAttack::start(AttackActionNode& node) {
    playFormationSound(node);
    const auto target = node.firstTarget();
    if (!target) return false;
    // Only the first target's slot picks the group: with groups 1, 2, 3 and 4, 5, 6, a first
    // target in slot 5 takes the second. The effects then cover that group whether or not its
    // other slots are hit. If no group lists the slot, the hurts end the action.
    const int slot = target->getVo()->getPos();
    const auto& groups = node.skill()->round_target;
    const auto group = std::ranges::find_if(groups, [slot](const SkillRoundTarget& entry) {
        return std::ranges::find(entry.args, slot) != entry.args.end();
    });
    if (group == groups.end() || group->args.empty()) return false;
    const bool onAttackers = target->getVo()->getCampType() == CampType::Attacker;
    const int effect = node.skillEffect();
    if (effect == PetFightConst::FormationSkillEffect::TSYD || effect == PetFightConst::FormationSkillEffect::LTS) {
        playRow(node, group->args, onAttackers);
    } else {
        playArea(node, group->args, onAttackers);
    }
    return true;
}

void AreaAttack::playRow(AttackActionNode& node, const std::vector<int>& group, bool onAttackers) {
    // One piece for each slot and one for the strike: three slots make 4 pieces, with effects
    // placed at 0, 0.2 and 0.4 seconds.
    node.expectPieces(static_cast<int>(group.size()) + 1);
    if (!actorStrikes(node)) node.pieceDone();
    const int effect = node.skillEffect();
    const bool isLts = effect == PetFightConst::FormationSkillEffect::LTS;
    const CampType camp = onAttackers ? CampType::Attacker : CampType::Defender;
    const float inward = onAttackers ? -1.0F : 1.0F;
    for (std::size_t i = 0; i < group.size(); ++i) {
        engine::Vec2 point = PetFightUtil::getPos(group.at(i), camp);
        // Against defenders the first and third effects move by +30 and the second by 30 - 50 =
        // -20; against attackers the signs turn round, giving -30, +20 and -30.
        if (isLts) point.x += inward * LTS_SHIFT + (i == 1 ? -inward * LTS_SECOND_SHIFT : 0);
        node.wait(ROW_STEP_SECONDS * static_cast<double>(i),
                  [&node, effect, point] { placePiece(node, effect, point, {}); });
    }
}

void AreaAttack::playArea(AttackActionNode& node, const std::vector<int>& group, bool onAttackers) {
    node.expectPieces(2);
    if (!actorStrikes(node)) node.pieceDone();
    const int effect = node.skillEffect();
    const CampType camp = onAttackers ? CampType::Attacker : CampType::Defender;
    // The second entry stands for the middle, so the order of the group matters; a group of one
    // uses its only slot. The caller has ruled out an empty group, for which front would be
    // undefined.
    const int middle = group.size() > 1 ? group.at(1) : group.front();
    const float shift = effect == PetFightConst::FormationSkillEffect::ZLJ ? ZLJ_AREA_SHIFT : AREA_SHIFT;
    // Moves the effect from the group towards the other camp: by +150 over attackers and -150 over
    // defenders, or 130 either way for ZLJ.
    const engine::Vec2 point =
        PetFightUtil::getPos(middle, camp) + engine::Vec2((onAttackers ? shift : -shift), AREA_LIFT);
    placePiece(node, effect, point, {.mirrored = onAttackers});
}

// Chains three steps, each started by the end of the one before: dash, strike, jump back. Without
// an actor or a target there is nowhere to dash, and the hurts end the action.
bool MeleeAttack::start(AttackActionNode& node) {
    const auto actor = node.actor();
    const auto target = node.firstTarget();
    if (!actor || !target) return false;
    const PFBaseVo& aim = *target->getVo();
    const Weak<PetObject> striker = actor.get();
    actor->doFastMove(PetFightUtil::getAttackPos(aim.getPos(), aim.getCampType()),
                      {&node, [&node, striker] {
                           const Ptr<PetObject> fighter = striker;
                           // With the fighter gone no later step would run, so the action ends
                           // here instead of waiting for one.
                           if (!fighter) return node.finish();
                           fighter->doAttack({&node, [&node, striker] {
                                                  const Ptr<PetObject> back = striker;
                                                  if (!back) return node.finish();
                                                  const PFBaseVo& vo = *back->getVo();
                                                  // Goes back to the place worked out from its slot
                                                  // and camp, not to a position remembered from before
                                                  // the dash.
                                                  back->doJump(PetFightUtil::getPos(vo.getPos(), vo.getCampType()),
                                                               {&node, [&node] { node.finish(); }});
                                              }});
                       }});
    return true;
}

// The end of the strike ends the action; the hurts play beside it and need no target here.
bool RangeAttack::start(AttackActionNode& node) {
    const auto actor = node.actor();
    if (!actor) return false;
    actor->doAttack({&node, [&node] { node.finish(); }});
    return true;
}
