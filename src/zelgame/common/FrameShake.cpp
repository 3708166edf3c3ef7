/*
 * Builds short sequences of turns and runs them on a widget. Each entry point stops the widget's
 * other actions first, so two shakes never fight over its rotation.
 */
#include "zelgame/common/FrameShake.h"

#include <vector>

#include "platform/engine/action/Action.h"
#include "platform/ui/Widget.h"

namespace FrameShake {
namespace {

constexpr float TURN_DEGREES = 4;
constexpr double STEP_SECONDS = 0.1;
constexpr double PAUSE_SECONDS = 0.2;

std::vector<engine::Action> fourTurns() {
    using engine::action::rotateTo;
    // The angles are absolute, so the third turn, from -4 to -4, holds still for 0.1 s.
    return {rotateTo(STEP_SECONDS, TURN_DEGREES), rotateTo(STEP_SECONDS, -TURN_DEGREES),
            rotateTo(STEP_SECONDS, -TURN_DEGREES), rotateTo(STEP_SECONDS, TURN_DEGREES)};
}

}  // namespace

void once(Ptr<zel::Widget> widget) {
    using namespace engine::action;
    widget->stopAllActions();
    std::vector<engine::Action> steps = fourTurns();
    steps.push_back(rotateTo(STEP_SECONDS, 0));
    widget->runAction(sequence(std::move(steps)));
}

void repeating(Ptr<zel::Widget> widget) {
    using namespace engine::action;
    widget->stopAllActions();
    std::vector<engine::Action> round = fourTurns();
    // The pause follows the last turn, so the widget waits at +4 degrees; a round lasts 0.6 s.
    round.push_back(delay(PAUSE_SECONDS));
    widget->runAction(repeatForever(sequence(std::move(round))));
}

void stop(Ptr<zel::Widget> widget) {
    widget->stopAllActions();
    widget->setRotation(0);
}

}  // namespace FrameShake
