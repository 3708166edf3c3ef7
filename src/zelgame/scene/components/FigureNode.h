// The node under which one scene object is drawn, with what a touch needs to find it.
#pragma once

#include "platform/engine/scene/Node.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"

class FigureNode : public engine::Node {
public:
    /// The `checkId` of the frontmost visible figure in the layer that is of one of the kinds and whose rectangle has
    /// the point, which is in the layer's space; 0 when there is none.
    static int findTouched(const engine::Node& layer, engine::Vec2 point, ObjectType kinds);

    int checkId = 0;
    ObjectType checkMask = ObjectType::None;
    /// In its own space. An empty one cannot be touched.
    engine::Rect checkRect;
};
