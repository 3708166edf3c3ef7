/*
 * Each function makes its node with make_unique and passes sole ownership to the caller; an attack
 * node is only set up here and starts playing when the caller runs execute.
 */
#include "zelgame/petFight/turnPlayer/actionNode/ActionNodeFactory.h"

#include "zelgame/petFight/turnPlayer/actionNode/AttackActionNode.h"
#include "zelgame/petFight/turnPlayer/actionNode/MoveActionNode.h"

namespace ActionNodeFactory {

std::unique_ptr<MoveActionNode> createMoveNode(PetObject& fighter, engine::Vec2 point) {
    return std::make_unique<MoveActionNode>(fighter, point);
}

std::unique_ptr<AttackActionNode> createAttackNode(BattleStage& stage, const BattleAction& action,
                                                   FighterMaps& fighters) {
    return std::make_unique<AttackActionNode>(stage, action, fighters);
}

}  // namespace ActionNodeFactory
