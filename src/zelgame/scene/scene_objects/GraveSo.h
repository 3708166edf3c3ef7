// The grave of a boss, which counts down the time until the boss comes back.
#pragma once

#include "zelgame/scene/scene_objects/BaseSo.h"

class MonsterVo;

class GraveSo : public BaseSo {
public:
    explicit GraveSo(Shared<MonsterVo> vo);

    void update(double dt) override;
    Ptr<MonsterVo> getVo() const;
    void createRenderObject(const SceneLayers& layers) override;

private:
    void setDownTime();

    double _sinceRefresh = 0;
};
