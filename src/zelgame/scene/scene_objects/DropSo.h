// An item on the ground. It picks itself up for the main player, and flies to whoever has taken it.
#pragma once

#include <cstdint>

#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/scene_objects/Lookout.h"

class ActorSo;
class DropVo;
class EffectAnimationRo;
class SpriteRo;

class DropSo : public BaseSo {
public:
    explicit DropSo(Shared<DropVo> vo);

    void update(double dt) override;
    Ptr<DropVo> getVo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void destroyRenderObject() override;
    /// Once, after the render object has been made.
    void startAnimation();
    /// On arrival the scene view is asked to remove the drop that it holds under `aoiId`.
    void startFlyToOwnerAnimation(int aoiId, Ptr<ActorSo> owner);
    bool isFlying() const { return _isFlying; }

protected:
    void onDestroy() override;

private:
    void updateOwnerLine();
    void showTitle(bool visible);
    void startDropToGroundAnimation();
    void addButtomEffect();
    void autoPickUp();
    void fly(double dt);
    void removeDrop();
    void testWalkOver(double dt);

    Shared<SpriteRo> _itemPic;
    Shared<EffectAnimationRo> _buttomEff;
    Weak<ActorSo> _owner;
    int _aoiId = 0;
    Lookout _lookout;
    std::int64_t _preTipTime = 0;
    bool _isFlying = false;
    bool _showMasterName = false;
};
