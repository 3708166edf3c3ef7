/*
 * Both effects give the widget an endlessly repeating action and return without waiting for it.
 */
#include "core/ui/UIEffect.h"

#include "platform/engine/action/Action.h"
#include "platform/ui/Widget.h"

void UIEffect::runFlash(Ptr<zel::Widget> widget, double period) {
    using namespace engine::action;
    // Each fade takes half the period: 0.5 out and 0.5 back for a period of 1.
    widget->runAction(repeatForever(sequence({fadeTo(period / 2, 0), fadeTo(period / 2, engine::OPAQUE)})));
}

void UIEffect::runTurn(Ptr<zel::Widget> widget, double period) {
    constexpr float FULL_TURN = 360;
    // The turn is relative, so one left running would add to the new one.
    widget->stopAllActions();
    widget->runAction(engine::action::repeatForever(engine::action::rotateBy(period, FULL_TURN)));
}
