// A monster that the server dresses as a player. It is always drawn riding.
#pragma once

#include "zelgame/scene/scene_objects/HeroSo.h"

class RobotVo;

class RobotSo : public HeroSo {
public:
    explicit RobotSo(Shared<RobotVo> vo);

    void init() override;
    Ptr<RobotVo> getVo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void updateTitleRenderObject() override;
    void updateHpBar() override;
    // Moves the buff effects along with the parts that the base class places, so that they keep to
    // the rider's height.
    void updateRenderPartPositionByMount(const MountPlacement& placement) override;
    void onAddBuff(const BuffVo& buff) override;

    // Asks nothing of the value object, which decides only how high the rider sits, through
    // getMountStandHeight.
    bool getIsRideUp() const override { return true; }
    double getMountStandHeight() const override;

    // The callback may be left out; playBeatFlyAction offers none.
    void playBeatBackAction(engine::Vec2 point, Callback<> onComplete = {}) {
        doBeatBack(point, std::move(onComplete));
    }
    void playBeatFlyAction(engine::Vec2 point) { doBeatFly(point); }

protected:
    const PlayerFigure& getLooks() const override;

private:
    void onHpChange();
};
