// The clouds over the poisoned part of a battle map: one in each cell on the screen whose centre is poisoned.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/scene/view/map/BlockGrid.h"

class EffectAnimationRo;
class SceneView;

class MapPoisonView {
public:
    explicit MapPoisonView(SceneView& view);

    /// The circle has changed.
    void setRangeDirty() { _range.reset(); }
    /// Where the scene's layer lies.
    void setMapPos(engine::Vec2 layerPosition);

private:
    using Cloud = Shared<EffectAnimationRo>;

    void removeCloud(const Cloud& cloud);
    void addCloud(BlockIndex cell, bool isNearEdge);

    SceneView& _view;
    BlockGrid _grid;
    std::map<BlockIndex, Cloud> _mapPoisonEffect;
    std::vector<Cloud> _mapPoisonEffectPool;
    std::optional<BlockRange> _range;
};
