/*
 * Hangs an effect in the scene layer that its value object names. Both constructors copy the
 * effect id and the layer number, so createRenderObject treats map effects and server tiles alike.
 */
#include "zelgame/scene/scene_objects/SceneEffectSo.h"

#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/vo/PlacedVos.h"
#include "zelgame/scene/model/vo/SceneTileVo.h"

namespace {

constexpr int AMONG_OBJECTS = 2;
constexpr int IN_FRONT_OF_OBJECTS = 3;

Ptr<engine::Node> effectLayerOf(const SceneLayers& layers, int layer) {
    if (layer == AMONG_OBJECTS) return layers.parent;
    const Ptr<engine::Node> chosen = layer == IN_FRONT_OF_OBJECTS ? layers.front : layers.back;
    // Layer 3 picks the front, and any number but 2 or 3 the back. If the scene lacks that layer,
    // the effect goes among the objects.
    return chosen ? chosen : layers.parent;
}

}  // namespace

SceneEffectSo::SceneEffectSo(Shared<SceneEffectVo> vo)
    : BaseSo(vo), _effectId(vo->getEffectID()), _layer(vo->getEffectLayer()) {}

SceneEffectSo::SceneEffectSo(Shared<SceneTileVo> vo)
    : BaseSo(vo), _effectId(vo->getEffectID()), _layer(vo->getEffectLayer()) {}

void SceneEffectSo::createRenderObject(const SceneLayers& layers) {
    BaseSo::createRenderObject({.parent = effectLayerOf(layers, _layer)});
    getRo()->createParts<Parts::EffectBody>(_effectId);
}
