// A map's exit: when the main player steps in, it asks the server for the way through.
#pragma once

#include "zelgame/scene/scene_objects/TriggerSo.h"

class ExitVo;

class ExitsSo : public TriggerSo {
public:
    explicit ExitsSo(Shared<ExitVo> vo);

    Ptr<ExitVo> getVo() const;
    void createRenderObject(const SceneLayers& layers) override;
    /// The server has refused the way. The exit stays quiet until the player has stepped out and in again.
    void resetExit() {}

protected:
    bool canTrigger(const MainPlayerSo& player) const override;
    void trigger(MainPlayerSo& player) override;

private:
    void createNameLabel();
};
