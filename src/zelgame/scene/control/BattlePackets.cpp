/*
 * Turns battle packets into flying numbers, calls on the scene view, and hp and shield values in
 * the scene model. A seen skill goes to the view at once with all its hits, while its numbers may
 * wait in a timer until just before the blow lands. The waiting numbers belong to _risingNumbers,
 * which drops them when the scene is left; init sets up that listener.
 */
#include "zelgame/scene/control/BattlePackets.h"

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/FlyTextUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/skill/model/SkillModel.h"

namespace {

/// The numbers rise this many seconds before the blow is seen to land.
constexpr double HIT_NUMBER_LEAD = 0.05;

}  // namespace

void BattlePackets::init() {
    BaseController::init();
    getModel().addEventListener<SceneEvent::LeaveScene>(this, [this] { _risingNumbers.dropCallbacks(); });
}

void BattlePackets::onSCBattleSeeskill(const SC_BATTLE_SEESKILL& packet) {
    const auto view = SceneView::instance();
    if (!view) return;
    const SeenSkill seen{.attackerId = packet.attacker_id,
                         .attackerPoint = {packet.attacker_x, packet.attacker_y},
                         .targetPoint = {packet.target_x, packet.target_y},
                         .forwardPoint = {packet.forward_x, packet.forward_y},
                         .skillId = packet.skill_id,
                         .targetId = packet.target_id};
    // The hide flags hold back only the numbers; the view gets the skill in either case. The extra
    // hits are not passed here, so they raise no numbers.
    if (!getModel().getSceneHideFlag() && !getModel().getSceneSkillHideFlag()) showHitNumbers(seen, packet.hits);

    std::vector<HitRecord> hits = packet.hits;
    // The view receives both lists as one, with the ordinary hits first.
    hits.insert(hits.end(), packet.extra_hits.begin(), packet.extra_hits.end());
    view->onServerBattleSeeskill(seen, hits);

    // Only a skill of the player or of the main pet starts a cooldown here; those of other
    // attackers are just shown.
    if (packet.attacker_id == MainPlayData::get().playerId) {
        ModelManager::getModel<SkillModel>().setSkillCd(packet.skill_id);
    } else if (packet.attacker_id == MainPetData::get().id) {
        MainPetData::get().setSkillCd(packet.skill_id);
    }
}

void BattlePackets::showHitNumbers(const SeenSkill& seen, const std::vector<HitRecord>& hits) {
    if (hits.empty()) return;
    const auto create =
        getModel().getPet(seen.attackerId) ? FlyTextUtil::createPetFlyText : FlyTextUtil::createPlayerFlyText;
    const int kind = SkillConsts::SkillId2FlyText.valueOr(seen.skillId, FlyTextUtil::PLAIN);
    const double delay =
        SkillEffectUtil::getSkillHitDelayTime(seen.skillId, seen.attackerPoint, seen.targetPoint) - HIT_NUMBER_LEAD;
    // A hit delay of 0.3 gives a wait of 0.25 seconds, and one of 0.05 or less shows the numbers
    // at once.
    if (delay <= 0) return create(seen.attackerId, seen.attackerPoint, hits, kind);
    // The callback holds copies of the skill and the hits, since both came in by reference and may
    // be gone when the timer fires.
    game().timerManager().delayToTime(
        {_risingNumbers, [=] { create(seen.attackerId, seen.attackerPoint, hits, kind); }}, delay);
}

void BattlePackets::onSCBattleSkillresult(const SC_BATTLE_SKILLRESULT& packet) {
    for (const SkillResult& result : packet.list) {
        const auto actor = getModel().getActor(result.id);
        // An id that the model does not know is passed over and the rest of the list still counts.
        // The reported values replace the old ones; they are not added to them.
        if (!actor) continue;
        actor->setHp(result.hp);
        actor->setShield(result.shield);
    }
}

void BattlePackets::onSCBattleSeehurt(const SC_BATTLE_SEEHURT& packet) {
    // The numbers come first: a deadly wound takes a monster out of the model.
    if (const auto actor = getModel().getActor(packet.actor_id)) {
        FlyTextUtil::createPlayerFlyText(packet.actor_id, actor->getPosition(),
                                         {{.id = packet.actor_id, .hurts = packet.hurts}});
    }
    // Runs for an unknown actor too; only the numbers above need its position.
    getModel().updateActorHpBySeeHurt(packet.actor_id, packet.hurts);
}

void BattlePackets::onSCBattleSing(const SC_BATTLE_SING& packet) {
    if (const auto view = SceneView::instance())
        view->onServerBattleSing(packet.actor_id, packet.target_id, packet.end_time);
}
