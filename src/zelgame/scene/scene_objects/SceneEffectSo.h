// An effect that stands in the map: one of the map's own, or a tile that the server has placed.
#pragma once

#include "zelgame/scene/scene_objects/BaseSo.h"

class SceneEffectVo;
class SceneTileVo;

/// It hangs itself in the layer that its value object names.
class SceneEffectSo : public BaseSo {
public:
    explicit SceneEffectSo(Shared<SceneEffectVo> vo);
    explicit SceneEffectSo(Shared<SceneTileVo> vo);

    void createRenderObject(const SceneLayers& layers) override;

private:
    int _effectId;
    int _layer;
};
