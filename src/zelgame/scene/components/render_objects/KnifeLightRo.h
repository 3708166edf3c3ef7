// The trail of light that a weapon leaves in a normal attack.
#pragma once

#include <span>

#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/components/render_objects/base/SwitchRo.h"
#include "zelgame/scene/model/consts/StateConsts.h"

class KnifeLightRo : public SwitchRo {
public:
    /// How much higher the fourth swing is drawn.
    static constexpr int Knife4Offset = 120;

    explicit KnifeLightRo(KnifeLightType type);

    /// Shows the swing of an attack action, in place of any other, until it is over.
    void playKnifeLightAnimation(Actions action, Directions direction);
    /// The last swing once more, beside the one that shows.
    void playTempAnimation(Directions direction, double timeScale = 1);
    void setKnifeLightScale(float scale);
    KnifeLightType getType() const { return _type; }
    /// Empty between swings.
    Ptr<EffectAnimationRo> getShownSwing() const { return swing(_currentIndex); }

private:
    std::optional<int> fixedZOrder() const override;
    Ptr<EffectAnimationRo> swing(int index) const;
    void show(int index);
    void aimGun(EffectAnimationRo& flash, Directions drawn) const;

    KnifeLightType _type;
    std::span<const int> _effectList;
    int _currentIndex = NONE;
    Actions _currentAction = Actions::None;
};
