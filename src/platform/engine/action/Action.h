// Timed changes to a node: `node->runAction(action::sequence({action::fadeOut(0.3), action::removeSelf()}))`.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/engine/action/Easing.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Geometry.h"

namespace engine {

class ActionStep;

/// A value: it may be copied, kept and run on any number of nodes. Times are in seconds.
class Action {
public:
    explicit Action(std::unique_ptr<ActionStep> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    /// Infinite for one that repeats for ever.
    double getDuration() const;
    /// The same action along a curve. Each part of a sequence, spawn or repeat follows the curve by itself.
    Action eased(const Easing& curve) const;

    ActionStep& step() { return *_step; }

private:
    std::unique_ptr<ActionStep> _step;
};

namespace action {

Action delay(double seconds);
Action call(Callback<void()> callback);
Action show();
Action hide();
/// Takes the node out of its parent.
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// All at once; ends with the longest.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);

/// Moves and jumps add up with each other and with positions set meanwhile.
Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 distance);
Action jumpTo(double seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(double seconds, Vec2 distance, float height, int jumps = 1);
Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float scaleX, float scaleY);
Action scaleBy(double seconds, float factor);
/// Turns the shorter way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
/// Reports its progress every frame, ending with exactly 1.
Action tween(double seconds, Callback<void(float)> onProgress);

}  // namespace action
}  // namespace engine
