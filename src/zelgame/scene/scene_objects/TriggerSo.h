// A place that acts once each time the main player steps into its circle, whether or not it is in view.
#pragma once

#include "zelgame/scene/scene_objects/BaseSo.h"

class MainPlayerSo;

class TriggerSo : public BaseSo {
public:
    void init() override;
    void update(double dt) override;

protected:
    /// The radius is in grid cells.
    TriggerSo(Shared<ObjectVo> vo, double radius);

    void onDestroy() override;
    /// Asked as the player comes near. With false, this visit is ignored.
    virtual bool noticesPlayer() const { return true; }
    /// Asked for as long as the player stands in the circle.
    virtual bool canTrigger(const MainPlayerSo& player) const = 0;
    virtual void trigger(MainPlayerSo& player) = 0;

    void createEffectBody(int effectId);

private:
    double _radius;
    int _watcherId = 0;
    bool _playerEnter = false;
};
