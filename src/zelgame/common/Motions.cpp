/*
 * Builds motions from one swing that goes out and returns to its start, so that repeating it
 * leaves no drift. Turning uses the rotation instead of the offset.
 */
#include "zelgame/common/Motions.h"

#include <cmath>

#include "platform/engine/action/Action.h"
#include "platform/ui/Widget.h"

namespace Motions {
namespace {

/// 0 at both ends and 1 half way.
float thereAndBack(float progress) {
    // For example, progress 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again.
    return 1 - std::abs(2 * progress - 1);
}

/// Moves the widget's offset from where it is along the direction and back, once in the given time.
engine::Action swing(Ptr<zel::Widget> widget, engine::Vec2 direction, double seconds) {
    // Read once, when the action is built; an offset set while it runs is overwritten at the next
    // step.
    const engine::Vec2 start = widget->getBox().offset;
    return engine::action::tween(seconds,
                                 {*widget, [widget, start, direction](float progress) {
                                      const float share = thereAndBack(progress);
                                      widget->setOffset({start.x + direction.x * share, start.y + direction.y * share});
                                  }});
}

}  // namespace

void bob(Ptr<zel::Widget> widget, float distance, double seconds) {
    // A swing covers both ways, hence the doubled time: 0.5 s each way makes a round of 1 s.
    widget->runAction(engine::action::repeatForever(swing(widget, {0, distance}, 2 * seconds)));
}

void shakeSideways(Ptr<zel::Widget> widget, float distance, int times, double seconds) {
    using namespace engine::action;
    // Both swings are built before either runs, so they share one start. By default three rounds
    // of two 0.05 s swings take 0.3 s.
    const engine::Action left = swing(widget, {-distance, 0}, seconds);
    const engine::Action right = swing(widget, {distance, 0}, seconds);
    widget->runAction(repeat(sequence({left, right}), times));
}

void turnForever(Ptr<zel::Widget> widget, double secondsPerTurn) {
    constexpr float WHOLE_TURN = 360;
    widget->runAction(engine::action::repeatForever(engine::action::rotateBy(secondsPerTurn, WHOLE_TURN)));
}

}  // namespace Motions
