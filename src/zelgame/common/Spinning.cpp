/*
 * Spins a widget by repeating a relative full turn, and ends the spin by stopping all its actions
 * and setting its rotation to 0.
 */
#include "zelgame/common/Spinning.h"

#include "platform/engine/action/Action.h"
#include "platform/ui/Widget.h"

namespace {

constexpr float FULL_TURN = 360;

}  // namespace

void spinForever(Ptr<zel::Widget> widget, double secondsPerTurn) {
    widget->stopAllActions();
    widget->runAction(engine::action::repeatForever(engine::action::rotateBy(secondsPerTurn, FULL_TURN)));
}

void stopSpinning(Ptr<zel::Widget> widget) {
    widget->stopAllActions();
    widget->setRotation(0);
}
