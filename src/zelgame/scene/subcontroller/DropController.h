// Lays out drops that only this client shows, in a fixed pattern round a point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "platform/engine/math/Geometry.h"

class SceneModel;

struct GainedDrop {
    int tid = 0;
    std::int64_t addNum = 1;
    /// Where it fell.
    engine::Vec2 point{};
};

/// Drops that come within a second of each other go on through the slots; after a pause they begin again.
class DropController : public SubController<DropController, SceneModel> {
public:
    /// Round the first item's point.
    void onAddDropsHandler(const std::vector<GainedDrop>& list);
    /// A currency that came from a drop shows as a coin by the main player's target.
    void onAddAssetsDropsHandler(int source, int tid, std::int64_t num);
    void onRemoveDropHandler(int aoiId);

    /// Slots count from 1; empty beyond the last.
    static std::optional<engine::Vec2> getMapPosition(engine::Vec2 centre, int slot);

private:
    void doAddOneDrop(engine::Vec2 centre, int tid, int dropType, std::int64_t count);
    void addDropIndexTimer();

    int _slot = 1;
    int _madeCount = 0;
    TimerId _resetTimer = 0;
};
