// Makes the actions of a replay's turns.
#pragma once

#include <memory>

#include "platform/engine/math/Geometry.h"

class AttackActionNode;
class BattleStage;
class MoveActionNode;
class PetObject;
struct BattleAction;
struct FighterMaps;

namespace ActionNodeFactory {

std::unique_ptr<MoveActionNode> createMoveNode(PetObject& fighter, engine::Vec2 point);
// Copies the action into the node but keeps the stage and the fighter maps by reference, so both
// must outlive it.
std::unique_ptr<AttackActionNode> createAttackNode(BattleStage& stage, const BattleAction& action,
                                                   FighterMaps& fighters);

}  // namespace ActionNodeFactory
