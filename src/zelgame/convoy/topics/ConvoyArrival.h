// The escort's way to its points: the walk to the current stage's point, and the check every half second that the
// player has reached it, which asks the server to finish the stage.
#pragma once

#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "platform/engine/math/Geometry.h"

class ConvoyModel;

class ConvoyArrival : public Topic<ConvoyArrival, ConvoyModel> {
public:
    /// Inside this distance of a point (its radius and a margin) the stage is done.
    static constexpr float ARRIVAL_DISTANCE = 210;

    void init() override;
    void backLogin() override;

    /// Switches the arrival check on or off.
    void oprState(bool on);
    /// Walks to the stage's point a moment later, once.
    void walkLater();
    void goToConvoy();
    /// Asks the server to finish the stage when the position is inside the point's circle and no request waits.
    void submitConvoy(engine::Vec2 position, engine::Vec2 point, int stage);

private:
    void check();
    void stopTimers();

    engine::Vec2 _firstPoint{};
    engine::Vec2 _secondPoint{};
    TimerId _checkTimer = 0;
    TimerId _lockTimer = 0;
    std::vector<TimerId> _walks;
    bool _disableSubmit = false;
};
