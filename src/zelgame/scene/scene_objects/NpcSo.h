// A map's NPC: its figure, name and task mark, what it says, and the walk to it on a tap.
#pragma once

#include "zelgame/scene/scene_objects/BaseSo.h"

class NPCVo;

/// It needs no updates.
class NpcSo : public BaseSo {
public:
    explicit NpcSo(Shared<NPCVo> vo);

    void init() override;
    Ptr<NPCVo> getVo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void onTouch(const Event::TouchEvent& event) override;
    engine::Rect getLocalBoundingBox() const;

    /// Plays its voice.
    void say() const;

private:
    void createBodyRenderObject();
    void createTitleRenderObject();
    void updateVisibleByAction();
    void upadteQuestionMarkImg();
};
