/*
 * Starts the fighter's walk and ends the action from doMove()'s callback.
 */
#include "zelgame/petFight/turnPlayer/actionNode/MoveActionNode.h"

#include "zelgame/petFight/view/PetObject.h"

void MoveActionNode::execute() {
    _fighter.doMove(_point, {this, [this] { end(); }});
}
