// How an offset moves along one axis: dragged, flung, sprung back from beyond an end, snapped, or sent to a place.
#pragma once

#include <vector>

namespace zel {

class Scroller {
public:
    enum class Snap {
        None,
        /// Comes to rest on the multiple of the step nearest to where it would have stopped.
        Nearest,
        /// One gesture turns one step at most.
        Page,
    };

    /// From 0 to the limit, and somewhat beyond either while pulled or bouncing.
    float offset() const { return _offset; }
    float limit() const { return _limit; }
    /// Where it will rest, as far as that is known.
    float destination() const;
    bool isDragged() const { return _motion == Motion::Drag; }
    bool isAutoScrolling() const { return _motion == Motion::Glide || _motion == Motion::Timed; }
    /// Moving on after a fling, which a touch stops.
    bool isGliding() const { return _motion == Motion::Glide && _velocity != 0; }

    void setLimit(float limit);
    void setSnap(Snap snap, float step);
    void setBounces(bool bounces) { _bounces = bounces; }

    void grab();
    void dragBy(float distance);
    void release();
    /// Ends a fling where it is.
    void brake() { _velocity = 0; }

    void jumpTo(float offset);
    void scrollTo(float offset, float seconds);
    /// One turn of a wheel: further by the distance; where it snaps, by one page or by the whole steps nearest to the
    /// distance.
    void nudge(float distance);

    /// True when a movement of its own came to rest in this step.
    bool update(float seconds);

private:
    enum class Motion { Rest, Drag, Glide, Timed };

    struct Sample {
        float time;
        float pull;
    };

    float clamped(float offset) const;
    float snapped(float offset) const;
    float pageAfterRelease(float velocity) const;
    float releaseVelocity() const;
    bool glide(float seconds);
    bool approachTarget();

    Motion _motion = Motion::Rest;
    float _offset = 0;
    float _limit = 0;
    Snap _snap = Snap::None;
    float _step = 0;
    bool _bounces = true;

    /// The offset at which, and the seconds since, the current drag or timed movement began.
    float _start = 0;
    float _elapsed = 0;
    /// Where the finger would have the offset if the ends did not resist.
    float _pull = 0;
    std::vector<Sample> _samples;
    float _velocity = 0;
    float _target = 0;
    float _duration = 0;
};

}  // namespace zel
