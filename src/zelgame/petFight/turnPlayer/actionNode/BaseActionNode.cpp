/*
 * Lets an action end at most once and not after clear. Waits are registered with the game's timer
 * under this node as owner.
 */
#include "zelgame/petFight/turnPlayer/actionNode/BaseActionNode.h"

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"

void BaseActionNode::clear() {
    _isCleared = true;
    dropCallbacks();
}

void BaseActionNode::end() {
    if (_isCleared || _hasEnded) return;
    // Set before the signal, so a listener that leads back into end cannot emit it twice.
    _hasEnded = true;
    actionNodeEnd.emit();
}

void BaseActionNode::after(double seconds, std::function<void()> then) {
    game().timerManager().delayToTime({this,
                                       [this, then = std::move(then)](double) {
                                           if (!_isCleared) then();
                                       }},
                                      seconds);
}
