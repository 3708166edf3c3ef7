// A monster that cannot be tapped. While the main player stands by it, the server is told so again and again.
#pragma once

#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/scene_objects/Lookout.h"

class MonsterVo;

class TouchMonsterSo : public ActorSo {
public:
    explicit TouchMonsterSo(Shared<MonsterVo> vo);

    void init() override;
    /// Only tests the reach: it neither moves nor changes its state.
    void update(double dt) override;
    Ptr<MonsterVo> getVo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void destroyRenderObject() override;

private:
    Lookout _lookout;
    double _remainderTriggerTime = 0;
};
