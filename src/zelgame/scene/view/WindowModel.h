// A model of the scene that stands in a window.
#pragma once

#include <optional>

#include "core/utils/Directions.h"
#include "platform/base/Callback.h"
#include "platform/engine/scene/Node.h"

/// The parts of a whole player figure; 0 is none.
struct PlayerLook {
    int dress = 0;
    int ride = 0;
    int weapon = 0;
    int wing = 0;
    int title_id = 0;
};

/// The node under which its render objects are drawn, with their owner's place as its origin. They end with it, and
/// its scale, tint and effect reach them.
class WindowModel : public engine::Node {
public:
    static constexpr int STAND = 1;

    /// One body render object, without its own offset.
    static Shared<WindowModel> ofBody(int resId);
    /// A player scene object that is marked as shown in a window: at full health, riding, and otherwise blank.
    static Shared<WindowModel> ofPlayer(const PlayerLook& look);

    /// Starts the action anew, even when it is playing. A factor above 1 holds every frame longer.
    virtual void playInUI(int action, Directions direction, bool repeats = true, Callback<> onEnd = {},
                          double delayFactor = 1) = 0;
    /// Stays on the frame that it shows.
    virtual void holdFrame() {}

    /// From now on the model keeps its own origin, where a player's feet stand, at the place (in its parent's space)
    /// and scales itself as large as all it draws, a mount, wings and title included, stays in the room about that
    /// place, up to the greatest scale. It draws nothing until its pictures have loaded, and fits itself again whenever
    /// what it draws grows or shrinks.
    void fitAt(engine::Vec2 place, const engine::Rect& room, float mostScale);
    /// As `fitAt`, what it draws centred in the room rather than its origin kept at a place: a figure with no feet to
    /// stand on, such as a boss shown in a halo.
    void fitInto(const engine::Rect& room, float mostScale);

protected:
    /// Sets its parts apart, once their pictures are in, before it measures what it draws.
    virtual void arrangeParts() {}
    void update(double seconds) override;
    void drawTree(engine::Renderer& renderer, const engine::DrawState& own,
                  const engine::DrawState& forChildren) override;

private:
    struct Room {
        /// None to centre it.
        std::optional<engine::Vec2> place;
        engine::Rect area;
        float mostScale = 1;
    };

    void refit();

    std::optional<Room> _room;
    /// What it drew, at scale 1, when it last fitted itself; empty before then.
    engine::Rect _fittedBounds;
};
