// The stars of the star pulse page as they come in and go out. Each star but the centre one is displaced from its
// home, away from the centre, and steps a fifth of that displacement a frame; while they come in, the steps follow
// a speed factor that all stars share from frame to frame. The page drives it from its frame update.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/math/Geometry.h"

class StarPulseMotion {
public:
    struct Star {
        engine::Vec2 home;
        engine::Vec2 offset;
        engine::Vec2 position;
        float opacity = 1;
    };
    /// What one frame asks of the page.
    struct Frame {
        /// The star whose effect is to be added now; the stars' effects come one a frame, the first star first.
        std::optional<int> effectStar;
        /// The stars have gone out: the level-up view is to open.
        bool hasGoneOut = false;
    };

    /// Places the stars for their entry, transparent, and starts the frame count again. `homes` and `clickParts` are
    /// by star id from 1: where each star stands, and where its clickable part does; the last is the centre star, and
    /// each other star is pushed out along the line from the centre's clickable part to its own.
    void enter(std::vector<engine::Vec2> homes, const std::vector<engine::Vec2>& clickParts);
    /// The stars come back from wherever they are; the frame count goes on, so no effect is added again.
    void reEnter();
    void goOut();
    void stop() { _isRunning = false; }

    Frame step();

    bool isRunning() const { return _isRunning; }
    bool isComingIn() const { return _isComingIn; }
    int getFrame() const { return _frame; }
    double getSpeed() const { return _speed; }
    /// By star id from 1.
    const Star& star(int starId) const { return _stars.at(starId - 1); }
    int starCount() const { return static_cast<int>(_stars.size()); }

private:
    static engine::Vec2 displacement(engine::Vec2 from, engine::Vec2 centre);
    /// Whether it moved.
    bool stepIn(Star& star);
    bool stepOut(Star& star);

    std::vector<Star> _stars;
    int _frame = 0;
    double _speed = 2;
    bool _isComingIn = true;
    bool _isRunning = false;
};
