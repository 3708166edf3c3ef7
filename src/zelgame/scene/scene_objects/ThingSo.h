// An object that can be smashed. It has a model and no name plate.
#pragma once

#include "zelgame/scene/scene_objects/ActorSo.h"

class MonsterVo;

class ThingSo : public ActorSo {
public:
    explicit ThingSo(Shared<MonsterVo> vo);

    void init() override;
    Ptr<MonsterVo> getVo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void destroyRenderObject() override;
    void onTouch(const Event::TouchEvent& event) override;
    engine::Rect getLocalBoundingBox() const override;
};
