// The layers that the world is drawn in. They stay from the first map to the end of the run.
#pragma once

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "platform/engine/scene/Node.h"

/// All are empty before the first map is entered. Their space is the scene's.
class SceneLayerStack {
public:
    Weak<engine::Node> rootNode;
    /// Above the windows.
    Weak<engine::Node> topMostNode;
    Weak<engine::Node> backEffectLayer;
    Weak<engine::Node> sceneObjectLayer;
    Weak<engine::Node> frontEffectLayer;
    Weak<engine::Node> textFlyLayer;

protected:
    void initSceneLayers();
    void destroySceneLayers();
    static void scrollLayers(engine::Vec2 layerPosition);
};
