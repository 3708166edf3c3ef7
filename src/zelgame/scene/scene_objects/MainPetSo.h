// The player's own fighting pet, which the client steers.
#pragma once

#include "zelgame/scene/scene_objects/EffectTrail.h"
#include "zelgame/scene/scene_objects/PetSo.h"

class EffectAnimationRo;
class PetAIComponent;

class MainPetSo : public PetSo {
public:
    explicit MainPetSo(Shared<PetVo> vo);
    ~MainPetSo() override;

    void update(double dt) override;
    void createRenderObject(const SceneLayers& layers) override;
    void destroyRenderObject() override;
    PetAIComponent& getAI() const { return *_petAIStates; }

    std::string getRushTargetId() const override;
    void doShowGhost() override { leaveAfterImage(); }
    void updateMoveSceneEffect(MoveType = MoveType::Move) override;

    /// Fades in after the sleep time, half a second unless given. Both do nothing while the master swims.
    void showInScene(std::optional<double> sleepTime = {});
    void showOutScene();

protected:
    void initStates() override;
    void onDestroy() override;
    void onHpChange() override;
    void onUpdatePetGodStep() override;

private:
    void updateGodEffect();

    std::unique_ptr<PetAIComponent> _petAIStates;
    Shared<EffectAnimationRo> _godEffect;
    EffectTrail _ripples;
};
