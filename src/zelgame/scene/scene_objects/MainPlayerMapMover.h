// Takes the main player to a place in another map, one map's stretch after each entry.
#pragma once

#include <optional>

#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"

class MainPlayerMapMover : public Owner {
public:
    /// Walks from exit to exit. Answers whether the walk has started.
    bool moveTo(int mapId, engine::Vec2 point, double radius, Callback<> onArrival);
    /// Asks the server for a flight, and walks what is left of the way after it.
    void flyTo(int mapId, engine::Vec2 point, double radius, Callback<> onArrival, bool payWithGold = false);
    /// Takes the stretch that lies in the current map. Answers whether a walk has started.
    bool moveToNextPos();
    bool isMapMoving() const { return _destination.has_value(); }
    void clearMove() { _destination.reset(); }

private:
    struct Destination {
        int mapId = 0;
        engine::Vec2 point{};
        double radius = 0;
        Callback<> onArrival{};
    };

    std::optional<Destination> _destination;
};
