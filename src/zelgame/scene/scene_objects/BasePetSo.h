// What a pet in the scene and a figure of the XP call share: a master, a weapon and a way to be drawn.
#pragma once

#include "zelgame/scene/scene_objects/ActorSo.h"

class BasePetVo;

class BasePetSo : public ActorSo {
public:
    static constexpr int VANISH_EFFECT_ID = 70104;
    static constexpr int APPEAR_EFFECT_ID = 70105;

    explicit BasePetSo(Shared<BasePetVo> vo);

    Ptr<BasePetVo> getVo() const;
    /// Empty while the master is not in the scene.
    Ptr<ActorSo> getMasterSo() const;
    /// Fights with a staff, a gun or a bow.
    bool isRemoteType() const;
    /// Fights with a plain blade.
    bool isWarriorType() const;
    engine::Vec2 getCurFirePoint() const override;

    void doForceIdle() { getStates().changeStateForce(States::Idle); }
    bool getCanChangeToMove() const { return getStates().canChangeTo(States::Move); }

protected:
    void createBodyRenderObject();
    void createSwordLightRenderObject();
    void leaveAfterImage();

private:
    mutable Weak<ActorSo> _masterSo;
};
