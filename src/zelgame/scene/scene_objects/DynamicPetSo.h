// A pet that the XP call brings out for a few seconds. The server knows nothing of it.
#pragma once

#include "zelgame/scene/scene_objects/BasePetSo.h"

class DynamicPetAIComponent;
class DynamicPetVo;

class DynamicPetSo : public BasePetSo {
public:
    explicit DynamicPetSo(Shared<DynamicPetVo> vo);
    ~DynamicPetSo() override;

    void init() override;
    void update(double dt) override;
    Ptr<DynamicPetVo> getVo() const;
    DynamicPetAIComponent& getAI() const { return *_petAIStates; }

    void createRenderObject(const SceneLayers& layers) override;
    /// Comes down from above the windows into the map.
    void switchToNormalParent();
    void doShowGhost() override { leaveAfterImage(); }

    void attackOnce(Ptr<ActorSo> target);
    /// Only an idle figure takes the order.
    void startToFollow();

protected:
    void onDestroy() override;

private:
    void createTitleRenderObject();

    std::unique_ptr<DynamicPetAIComponent> _petAIStates;
    Weak<engine::Node> _normalParent;
    bool _topMostAnim;
};
