// A spot from which the main player jumps or rushes to another, and then goes on with what it was doing.
#pragma once

#include "zelgame/scene/scene_objects/TriggerSo.h"

class JumpPointVo;

class JumpPointSo : public TriggerSo {
public:
    explicit JumpPointSo(Shared<JumpPointVo> vo);

    Ptr<JumpPointVo> getVo() const;
    void createRenderObject(const SceneLayers& layers) override;

protected:
    bool noticesPlayer() const override;
    bool canTrigger(const MainPlayerSo& player) const override;
    void trigger(MainPlayerSo& player) override;
};
