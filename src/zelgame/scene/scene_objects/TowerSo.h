// A tower of the territory war: it shows its range to a player who comes near, and burns as it is damaged.
#pragma once

#include <array>

#include "zelgame/scene/scene_objects/MonsterSo.h"

class EffectAnimationRo;

class TowerSo : public MonsterSo {
public:
    using MonsterSo::MonsterSo;

    void update(double dt) override;
    void createRenderObject(const SceneLayers& layers) override;
    void destroyRenderObject() override;
    bool isMonsterType() const override { return true; }

    static constexpr int HURT_PHASES = 3;
    int getHurtEffectCount() const;

protected:
    void onHpChange() override;

private:
    void createWarningRenderObject(Ptr<engine::Node> layer);
    void updateWarning();
    void updateHurtEffect();
    void addEffect(int phase);
    void clearEffect() { _effectList = {}; }

    int _frame = 0;
    std::array<Shared<EffectAnimationRo>, HURT_PHASES> _effectList;
};
