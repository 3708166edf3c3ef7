// The statue of a player, with its mount, wings, weapon and newest title.
#pragma once

#include "zelgame/scene/scene_objects/BaseSo.h"

class StatueVo;

class StatueSo : public BaseSo {
public:
    explicit StatueSo(Shared<StatueVo> vo);

    Ptr<StatueVo> getVo() const;
    void createRenderObject(const SceneLayers& layers) override;

private:
    void createFigure();
    void createTitleRenderObject();
};
