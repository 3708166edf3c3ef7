/*
 * Builds the world's layers under two nodes taken from the game's scene, moves both nodes together
 * as the camera scrolls, and destroys the layers it added.
 */
#include "zelgame/scene/view/SceneLayerStack.h"

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/ui/UIDefine.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"
#include "zelgame/scene/view/FlyTextUtil.h"

void SceneLayerStack::initSceneLayers() {
    using namespace RenderObjectConsts::SceneZOrders;
    const auto addLayer = [](engine::Node& parent, int zOrder) {
        const auto layer = parent.add<engine::Node>();
        layer->setLocalZOrder(zOrder);
        return layer;
    };
    rootNode = game().scene().sceneLayer.getNode();
    topMostNode = game().scene().sceneTopMostLayer.getNode();
    backEffectLayer = addLayer(*rootNode, BackEffect);
    sceneObjectLayer = addLayer(*rootNode, SceneRenderObjects);
    frontEffectLayer = addLayer(*rootNode, FrontEffect);
    textFlyLayer = addLayer(*frontEffectLayer, FlyTextEffect);
    // Over the figures and their plates, where a hit's number stays readable in a crowd.
    textFlyLayer->setGlobalZOrder(UIDefine::WORLD_LABEL_PASS);
    FlyTextUtil::setLayer(textFlyLayer);
}

// The text layer hangs under the front layer and goes with it, so it is not listed. The root and
// topmost nodes come from the game's scene and stay. A layer that was not built yet is skipped, as
// when no map was entered.
void SceneLayerStack::destroySceneLayers() {
    for (const auto& layer : {backEffectLayer, sceneObjectLayer, frontEffectLayer}) {
        if (layer) layer->destroy();
    }
}

void SceneLayerStack::scrollLayers(engine::Vec2 layerPosition) {
    game().scene().sceneLayer.setPosition(layerPosition.x, layerPosition.y);
    game().scene().sceneTopMostLayer.setPosition(layerPosition.x, layerPosition.y);
}
