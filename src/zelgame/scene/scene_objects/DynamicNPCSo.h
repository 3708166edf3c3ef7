// A figure that a story scene places. It has a model or an effect for a body, and exists only on the client.
#pragma once

#include "zelgame/scene/scene_objects/ActorSo.h"

class DynamicNPCVo;

class DynamicNPCSo : public ActorSo {
public:
    explicit DynamicNPCSo(Shared<DynamicNPCVo> vo);

    Ptr<DynamicNPCVo> getVo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void destroyRenderObject() override;
    void onTouch(const Event::TouchEvent& event) override;
    /// Remembered while the figure is out of view.
    void setEffectBodyDir(Directions direction);

private:
    void createBodyRenderObject();

    std::optional<Directions> _initDir;
};
