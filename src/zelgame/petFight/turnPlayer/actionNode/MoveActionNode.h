// Walks one fighter to its slot.
#pragma once

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/petFight/turnPlayer/actionNode/BaseActionNode.h"

class PetObject;

class MoveActionNode : public BaseActionNode {
public:
    MoveActionNode(PetObject& fighter, engine::Vec2 point) : _fighter(fighter), _point(point) {}

    void execute() override;

private:
    // Not owned: the fighter must outlive this action, which first uses it in execute(), not when
    // it is built.
    PetObject& _fighter;
    engine::Vec2 _point;
};
