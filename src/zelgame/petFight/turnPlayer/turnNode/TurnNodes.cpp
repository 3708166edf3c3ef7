/*
 * Builds the turns on top of BaseTurnNode's count of ended actions. The walk-in registers a move
 * for each fighter and lets the base run them together, while the fight overrides execute() to
 * start one attack, whose end schedules the next after a gap. The end turn registers no actions
 * and fires a global event instead of turnNodeEnd.
 */
#include "zelgame/petFight/turnPlayer/turnNode/TurnNodes.h"

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "zelgame/petFight/PetFightEvents.h"
#include "zelgame/petFight/PetFightUtil.h"
#include "zelgame/petFight/model/vo/PFBaseVo.h"
#include "zelgame/petFight/turnPlayer/FighterMaps.h"
#include "zelgame/petFight/turnPlayer/TurnPlayerConst.h"
#include "zelgame/petFight/turnPlayer/actionNode/ActionNodeFactory.h"
#include "zelgame/petFight/turnPlayer/actionNode/AttackActionNode.h"
#include "zelgame/petFight/turnPlayer/actionNode/MoveActionNode.h"

namespace {

// The fighter is put at its starting point and redrawn there before its move back to the slot is
// registered. If InBattleDistance were 300, a slot at x 200 would give -100 for an attacker
// (outward -1) and 500 for a defender (outward 1).
void walkIn(BaseTurnNode& turn, FighterMaps::Map& fighters, float outward) {
    for (auto& [id, fighter] : fighters) {
        const PFBaseVo& vo = *fighter->getVo();
        const engine::Vec2 slot = PetFightUtil::getPos(vo.getPos(), vo.getCampType());
        fighter->getVo()->setPosition(slot + engine::Vec2(outward * PetFightConst::InBattleDistance, 0));
        fighter->updatePos();
        turn.registAction(ActionNodeFactory::createMoveNode(*fighter, slot));
    }
}

}  // namespace

InBattleTurnNode::InBattleTurnNode(FighterMaps& fighters) : BaseTurnNode(TurnPlayerConst::TurnType::InBattle) {
    walkIn(*this, fighters.attackers, -1);
    walkIn(*this, fighters.defenders, 1);
}

FightTurnNode::FightTurnNode(BattleStage& stage, FighterMaps& fighters, const std::vector<BattleAction>& actions)
    : BaseTurnNode(TurnPlayerConst::TurnType::Fight) {
    for (const BattleAction& action : actions) {
        auto node = ActionNodeFactory::createAttackNode(stage, action, fighters);
        node->substitute.connect({this, [this](const std::vector<BattleEntrance>& list) { substitute.emit(list); }});
        node->substituteEnd.connect({this, [this] { substituteEnd.emit(); }});
        registAction(std::move(node));
    }
}

void FightTurnNode::execute() {
    if (getActions().empty()) return turnEnd();
    startNext();
}

void FightTurnNode::startNext() {
    if (isCleared() || _next >= getActions().size()) return;
    // The cast is unchecked, so only attack nodes may be registered with this turn. _next moves on
    // before execute(), so an action is not started twice.
    auto& action = static_cast<AttackActionNode&>(*getActions().at(_next++));
    action.execute();
    // execute() may have led to the turn being cleared, and then nothing more is reported.
    if (!isCleared()) reportChange.emit(action.getReport());
}

void FightTurnNode::onActionNodeEnd() {
    BaseTurnNode::onActionNodeEnd();
    // Scheduled after the last action too; startNext() then finds nothing left and returns.
    game().timerManager().delayToTime({this, [this](double) { startNext(); }}, TurnPlayerConst::ActionGapSeconds);
}

EndTurnNode::EndTurnNode() : BaseTurnNode(TurnPlayerConst::TurnType::None) {}

void EndTurnNode::execute() {
    fireGlobalEvent(Event::UpdateTurnPlayerEnd{});
}

void EndTurnNode::clear() {
    BaseTurnNode::clear();
    fireGlobalEvent(Event::UpdateTurnPlayerEnd{});
}

namespace TurnNodeFactory {

std::unique_ptr<InBattleTurnNode> createInBattleNode(FighterMaps& fighters) {
    return std::make_unique<InBattleTurnNode>(fighters);
}

std::unique_ptr<FightTurnNode> createFightNode(BattleStage& stage, FighterMaps& fighters,
                                               const std::vector<BattleAction>& actions) {
    return std::make_unique<FightTurnNode>(stage, fighters, actions);
}

std::unique_ptr<EndTurnNode> createEndNode() {
    return std::make_unique<EndTurnNode>();
}

}  // namespace TurnNodeFactory
