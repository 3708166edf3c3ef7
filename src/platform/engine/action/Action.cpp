/*
 * Builds actions as trees of steps and moves them on by the seconds of a frame. Tweens are the
 * leaves: on their first `advance` they call a function that notes the node's state and returns
 * the change, which then gets the progress frame by frame. Sequences and spawns hold further
 * actions and pass the seconds down. A step returns no value while it goes on and its unused
 * seconds once it ends, which the next part of a sequence takes up. To run again from the start, a
 * step needs `rewind`.
 */
#include "platform/engine/action/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/ActionStep.h"
#include "platform/engine/scene/Node.h"

namespace engine {

Action::Action(std::unique_ptr<ActionStep> step) : _step(std::move(step)) {}
// A deep copy, as a step holds its own progress, which two runs must not share. An action that was
// moved from has no step left and must not be copied or asked for its duration.
Action::Action(const Action& other) : _step(other._step->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

Action& Action::operator=(Action other) noexcept {
    _step = std::move(other._step);
    return *this;
}

double Action::getDuration() const {
    return _step->duration();
}

Action Action::eased(const Easing& curve) const {
    Action copy = *this;
    copy._step->setEasing(curve);
    return copy;
}

namespace {

/// Sixty sixtieths of a second must make a second, whichever way their sum is rounded.
constexpr double TIME_TOLERANCE = 1e-7;

class Tween final : public ActionStep {
public:
    using Apply = std::function<void(float progress)>;
    /// Notes where the node starts from and gives the change.
    using Begin = std::function<Apply(Node&)>;

    Tween(double seconds, Begin begin) : _duration(seconds > 0 ? seconds : 0), _begin(std::move(begin)) {}

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Tween>(*this); }
    double duration() const override { return _duration; }
    void setEasing(const Easing& curve) override { _curve = curve; }
    void rewind() override {
        _elapsed = 0;
        _apply = nullptr;
    }

    std::optional<double> advance(const ActionRun& run, double seconds) override {
        // Put off until the first `advance`, so that a later part of a sequence starts from where
        // the earlier parts left the node.
        if (!_apply) _apply = _begin(run.node);
        _elapsed += seconds;
        // A tween of length 0 ends here at its first call, before the division below. The end is
        // exactly 1, whatever the curve gives. The tolerance may end a tween slightly early, so
        // the seconds left are kept from going below 0.
        if (_elapsed >= _duration - TIME_TOLERANCE) {
            _apply(1);
            return std::max(0.0, _elapsed - _duration);
        }
        const auto time = static_cast<float>(_elapsed / _duration);
        _apply(_curve ? _curve(time) : time);
        return std::nullopt;
    }

private:
    double _duration;
    double _elapsed = 0;
    Begin _begin;
    Apply _apply;
    Easing _curve;
};

class Composite : public ActionStep {
public:
    explicit Composite(std::vector<Action> parts) : _parts(std::move(parts)) {}

    void setEasing(const Easing& curve) override {
        for (Action& part : _parts) part.step().setEasing(curve);
    }

protected:
    void rewindParts() {
        for (Action& part : _parts) part.step().rewind();
    }

    std::vector<Action> _parts;
};

/// Runs its parts one after the other, for a number of rounds.
class Sequence final : public Composite {
public:
    static constexpr double FOR_EVER = std::numeric_limits<double>::infinity();

    Sequence(std::vector<Action> parts, double rounds) : Composite(std::move(parts)), _rounds(rounds) {}

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Sequence>(*this); }
    double duration() const override {
        // Asked first, since infinity times a round of length 0 would be NaN.
        if (_rounds == FOR_EVER) return FOR_EVER;
        return _rounds > 0 ? roundDuration() * _rounds : 0;
    }
    void rewind() override {
        _roundsDone = 0;
        _current = 0;
        rewindParts();
    }

    std::optional<double> advance(const ActionRun& run, double seconds) override {
        // Leftover seconds run on into the next part or round: of parts 0.3 and 0.5 long, an
        // advance by 0.4 ends the first and gives the second 0.1. With no rounds to do, all the
        // seconds are handed back.
        while (_roundsDone < _rounds) {
            for (; _current < _parts.size(); ++_current) {
                const auto left = _parts[_current].step().advance(run, seconds);
                // A callback may have stopped the whole action, and then no later part may start.
                if (!left || run.isStopped) return std::nullopt;
                seconds = *left;
            }
            ++_roundsDone;
            _current = 0;
            // Without this the tweens would keep their old start and elapsed time, and would end
            // at once in the next round.
            rewindParts();
            // Endless rounds that take no time run once a frame.
            if (_rounds == FOR_EVER && roundDuration() <= TIME_TOLERANCE) return std::nullopt;
        }
        return seconds;
    }

private:
    double roundDuration() const {
        double sum = 0;
        for (const Action& part : _parts) sum += part.getDuration();
        return sum;
    }

    double _rounds;
    double _roundsDone = 0;
    std::size_t _current = 0;
};

class Spawn final : public Composite {
public:
    explicit Spawn(std::vector<Action> parts) : Composite(std::move(parts)), _hasEnded(_parts.size()) {}

    std::unique_ptr<ActionStep> clone() const override { return std::make_unique<Spawn>(*this); }
    double duration() const override {
        double longest = 0;
        for (const Action& part : _parts) longest = std::max(longest, part.getDuration());
        return longest;
    }
    void rewind() override {
        _hasEnded.assign(_parts.size(), false);
        rewindParts();
    }

    std::optional<double> advance(const ActionRun& run, double seconds) override {
        // Parts of 0.3 and 0.5 advanced by 0.4 give 0.1 and no value, so the spawn goes on; a
        // further 0.2 ends the second with 0.1 left, which is the result. A spawn without parts
        // hands back all the seconds.
        std::optional<double> leftOfAll = seconds;
        for (std::size_t index = 0; index < _parts.size(); ++index) {
            // A part that has ended would apply its end state again, and a call would be made
            // twice.
            if (_hasEnded[index]) continue;
            const auto left = _parts[index].step().advance(run, seconds);
            if (run.isStopped) return std::nullopt;
            _hasEnded[index] = left.has_value();
            leftOfAll = std::min(leftOfAll, left);  // No value is less than any.
        }
        return leftOfAll;
    }

private:
    std::vector<bool> _hasEnded;
};

Action timed(double seconds, Tween::Begin begin) {
    return Action(std::make_unique<Tween>(seconds, std::move(begin)));
}

Action instant(std::function<void(Node&)> change) {
    // A tween of length 0 applies its change once per run, at progress 1, and passes on the
    // seconds it was given.
    return timed(0, [change = std::move(change)](Node& node) { return [&node, change](float) { change(node); }; });
}

Action rounds(Action action, double count) {
    std::vector<Action> parts;
    parts.push_back(std::move(action));
    return Action(std::make_unique<Sequence>(std::move(parts), count));
}

/// Leads the node to `goal` in arcs. A shift that something else gives it meanwhile shifts the whole path.
Tween::Apply travel(Node& node, Vec2 goal, float height, int jumps) {
    return [&node, start = node.getPosition(), last = node.getPosition(), goal, height, jumps](float progress) mutable {
        // What the node moved since the last step came from elsewhere. This is how two moves add
        // up: one by 10 and one by 20, run together, end 30 on.
        const Vec2 shift = node.getPosition() - last;
        start += shift;
        goal += shift;
        // The height term is 0 at both ends of an arc and peaks at `height` in its middle, as 4 *
        // 0.5 * 0.5 is 1. At progress 1 `arcs` is a whole number, so the node lands on the goal.
        const float arcs = progress * static_cast<float>(jumps);
        const float inArc = arcs - std::floor(arcs);
        last = {std::lerp(start.x, goal.x, progress),
                std::lerp(start.y, goal.y, progress) + 4 * height * inArc * (1 - inArc)};
        node.setPosition(last);
    };
}

Tween::Apply scaling(Node& node, Vec2 goal) {
    // Start and goal stay fixed, unlike in `travel`: a scale set meanwhile is overwritten at the
    // next step.
    return [&node, start = Vec2(node.getScaleX(), node.getScaleY()), goal](float progress) {
        node.setScale(std::lerp(start.x, goal.x, progress), std::lerp(start.y, goal.y, progress));
    };
}

Tween::Apply turning(Node& node, float degrees) {
    return
        [&node, start = node.getRotation(), degrees](float progress) { node.setRotation(start + degrees * progress); };
}

}  // namespace

namespace action {

Action delay(double seconds) {
    return timed(seconds, [](Node&) { return [](float) {}; });
}

// Copies of the action share the one function too, and with it its state.
Action call(Callback<void()> callback) {
    // Shared, so that a function with state keeps it from one round of a repeat to the next.
    return instant([shared = std::make_shared<Callback<void()>>(std::move(callback))](Node&) { guarded(*shared); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
    return Action(std::make_unique<Sequence>(std::move(actions), 1));
}
Action spawn(std::vector<Action> actions) {
    return Action(std::make_unique<Spawn>(std::move(actions)));
}
// With `times` at 0 or less the action ends at once and its part never runs.
Action repeat(Action action, int times) {
    return rounds(std::move(action), times);
}
Action repeatForever(Action action) {
    return rounds(std::move(action), Sequence::FOR_EVER);
}

Action moveTo(double seconds, Vec2 position) {
    return jumpTo(seconds, position, 0);
}
Action moveBy(double seconds, Vec2 distance) {
    return jumpBy(seconds, distance, 0);
}

Action jumpTo(double seconds, Vec2 position, float height, int jumps) {
    return timed(seconds, [=](Node& node) { return travel(node, position, height, jumps); });
}

Action jumpBy(double seconds, Vec2 distance, float height, int jumps) {
    // The goal is worked out at the start of each round, so a repeated jump goes on from where the
    // last one landed.
    return timed(seconds, [=](Node& node) { return travel(node, node.getPosition() + distance, height, jumps); });
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, float scaleX, float scaleY) {
    return timed(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(double seconds, float factor) {
    return timed(seconds, [=](Node& node) { return scaling(node, Vec2(node.getScaleX(), node.getScaleY()) * factor); });
}

Action rotateTo(double seconds, float degrees) {
    constexpr float FULL_TURN = 360;
    return timed(seconds, [=](Node& node) {
        // The remainder lies from -180 to 180. From 350 to 10 the difference is -340 and the turn
        // 20: the node is set to -10, the same direction, and turned up to 10.
        const float turn = std::remainder(degrees - node.getRotation(), FULL_TURN);
        node.setRotation(degrees - turn);
        return turning(node, turn);
    });
}

Action rotateBy(double seconds, float degrees) {
    return timed(seconds, [=](Node& node) { return turning(node, degrees); });
}

Action fadeTo(double seconds, int opacity) {
    return timed(seconds, [opacity](Node& node) {
        return [&node, start = node.getOpacity(), opacity](float progress) {
            node.setOpacity(toInt(std::round(std::lerp(start, opacity, progress))));
        };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, OPAQUE);
}
Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return timed(seconds, [color](Node& node) {
        return [&node, start = node.getColor(), color](float progress) { node.setColor(start.mixed(color, progress)); };
    });
}

Action tween(double seconds, Callback<void(float)> onProgress) {
    // The callback is itself the change, so it gets the curved progress.
    return timed(seconds, [onProgress = std::move(onProgress)](Node&) { return onProgress; });
}

}  // namespace action
}  // namespace engine
