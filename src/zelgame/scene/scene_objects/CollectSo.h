// Something to gather, such as a herb or a chest. A tap starts the gathering.
#pragma once

#include "zelgame/scene/scene_objects/BaseSo.h"

class MonsterVo;

class CollectSo : public BaseSo {
public:
    explicit CollectSo(Shared<MonsterVo> vo);

    void init() override;
    Ptr<MonsterVo> getVo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void onTouch(const Event::TouchEvent& event) override;
};
